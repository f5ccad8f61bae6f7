/*
 * Follows message dialogs from the factory call to their removal. NewMessageDialog builds a hidden
 * dialog from the manager's canvas template, and the first frame shows its panel, icon and
 * controls, so tests set options before that step and look after it. Destroy hides a dialog at
 * once and removes it on a later step, while QuestionAnswer keeps the reply beyond that.
 * Localization is shared between tests, so the fixture resets it before and after each one.
 */
#include "game/dialogs/message_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/localization/localization.h"
#include "engine/localization/term_table.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/dialogs/basic_message_dialog.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/dialogs/message_dialog_template.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using DialogTypes = MessageDialog::DialogTypes;

class MessageDialogTest : public test_support::EngineTest {
 protected:
  MessageDialogTest() {
    engine::Localization::ResetShared();
    manager = &engine::CreateObject("Dialogs").AddComponent<MessageDialogManager>();
    manager->messageDialogCanvasPrefab = engine::CreateTemplate("DialogCanvas", BuildMessageDialogTemplate);
  }
  ~MessageDialogTest() override { engine::Localization::ResetShared(); }

  // An empty Ref counts as hidden, and so does an object that is active itself but lies under an
  // inactive parent.
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
  // Runs the button's click handlers directly, without pointer input. The path starts at the
  // dialog's root and must lead to an object with a Button.
  static void Press(MessageDialog& dialog, const char* path) {
    dialog.transform().Find(path)->GetComponent<engine::Button>()->onClick.Invoke();
  }
  MessageDialogManager* manager = nullptr;
};

TEST_F(MessageDialogTest, EmptyTitleOrMessageMakesNoDialog) {
  EXPECT_FALSE(MessageDialogManager::NewMessageDialog("", "Body", DialogTypes::Info, ""));
  EXPECT_FALSE(MessageDialogManager::NewMessageDialog("Title", "", DialogTypes::Info, ""));
  EXPECT_FALSE(engine::Find("_DialogMessageCanvas"));
  // Empty text is refused silently, unlike the missing manager in the next test, which logs an
  // error.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MessageDialogTest, WithoutALiveManagerNoDialogIsMadeAndAnErrorLogged) {
  engine::Destroy(manager->sceneObject());
  // The destroyed manager is gone after this step, so the fixture's raw `manager` pointer must not
  // be used from here on.
  runtime.Step();

  EXPECT_FALSE(MessageDialogManager::NewMessageDialog("Notice!", "Body", DialogTypes::Info, ""));
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("No message dialog template to show \"Notice!\""));
}

TEST_F(MessageDialogTest, EachTypeShowsItsIconAndControlsFromTheFirstFrame) {
  struct Case {
    DialogTypes type;
    const char* icon;
    bool question;
  };
  for (const Case& test :
       {Case{DialogTypes::Info, "InfoIcon", false}, Case{DialogTypes::Alert, "AlertIcon", false},
        Case{DialogTypes::Warning, "WarningIcon", false}, Case{DialogTypes::Question, "QuestionIcon", true}}) {
    SCOPED_TRACE(test.icon);
    const engine::Ref<MessageDialog> dialog = MessageDialogManager::NewMessageDialog("T", "M", test.type, "");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->name(), "_DialogMessageCanvas");
    // Before its first frame the dialog exists but is hidden, which gives the caller time to
    // change it without a visible jump.
    EXPECT_FALSE(Shown(dialog->DialogWrapperPanel));
    runtime.Step();

    EXPECT_TRUE(Shown(dialog->DialogWrapperPanel));
    for (const auto& [icon, name] :
         {std::pair{dialog->InfoIcon, "InfoIcon"}, std::pair{dialog->AlertIcon, "AlertIcon"},
          std::pair{dialog->WarningIcon, "WarningIcon"}, std::pair{dialog->QuestionIcon, "QuestionIcon"}}) {
      // Compares two booleans, so the check covers hidden icons too: for Alert, AlertIcon must be
      // shown and the other three must not.
      EXPECT_EQ(Shown(icon), std::string(name) == test.icon) << name;
    }
    EXPECT_EQ(Shown(dialog->QuestionControls), test.question);
    EXPECT_EQ(Shown(dialog->MessageControls), !test.question);
    // -1 stands for no answer yet; the buttons set 1 for yes and 0 for no.
    EXPECT_EQ(dialog->questionResponse(), -1);
    dialog->Destroy(0.0f);
  }
}

TEST_F(MessageDialogTest, HintToggleShowsOnlyWithAHintKey) {
  const engine::Ref<MessageDialog> withKey =
      MessageDialogManager::NewMessageDialog("T", "M", DialogTypes::Info, "hint_dialog");
  const engine::Ref<MessageDialog> withoutKey = MessageDialogManager::NewMessageDialog("T", "M", DialogTypes::Info, "");
  runtime.Step();

  EXPECT_TRUE(withKey->DialogHintToggle->sceneObject().activeInHierarchy());
  EXPECT_EQ(withKey->HintKeyName(), "hint_dialog");
  EXPECT_FALSE(withoutKey->DialogHintToggle->sceneObject().activeInHierarchy());
}

TEST_F(MessageDialogTest, TheTemplatesHintBoxRemembersTheChoiceUnderTheDialogsKey) {
  engine::Preferences::Close();
  const engine::Ref<MessageDialog> dialog =
      MessageDialogManager::NewMessageDialog("T", "M", DialogTypes::Info, "hint_dialog");
  EXPECT_FALSE(engine::Preferences::HasKey("hint_dialog"));
  runtime.Step();
  // Stored as soon as the box shows, then on each change.
  EXPECT_EQ(engine::Preferences::GetString("hint_dialog"), "True");
  // The choice is stored as the words "True" and "False", so code that reads it back has to use
  // GetString.
  dialog->DialogHintToggle->SetIsOn(false);
  EXPECT_EQ(engine::Preferences::GetString("hint_dialog"), "False");
  // The template carries the parts nothing reads too.
  EXPECT_TRUE(dialog->ConfirmationText);
  EXPECT_TRUE(dialog->FullscreenHintToggle);
  engine::Preferences::Close();
}

TEST_F(MessageDialogTest, MessageIsShownWithALineFeedAndItsFontSize) {
  const engine::Ref<MessageDialog> dialog =
      MessageDialogManager::NewMessageDialog("Same", "Same", DialogTypes::Info, "");
  // Set before the first step, because the dialog applies the size when it shows its message.
  dialog->MessageFontSize = 30;
  runtime.Step();

  EXPECT_EQ(dialog->MessageTitle(), "Same");
  // Title and message were given the same text, and the line feed is added to the body alone.
  EXPECT_EQ(dialog->MessageBody(), "Same\n");
  EXPECT_EQ(dialog->messageBody->fontSize, 30);
  // A message that already ends in a line feed gets no second one, so the shown body can be passed
  // back in unchanged.
  dialog->DialogSetMessage("Same\n");
  EXPECT_EQ(dialog->MessageBody(), "Same\n");
}

TEST_F(MessageDialogTest, DestroyHidesAtOnceAndRemovesAtTheEndOfTheFrame) {
  const engine::Ref<MessageDialog> now = MessageDialogManager::NewMessageDialog("T", "M", DialogTypes::Info, "");
  const engine::Ref<MessageDialog> later = MessageDialogManager::NewMessageDialog("T", "M", DialogTypes::Info, "");
  runtime.Step();

  now->Destroy(0.0f);
  later->Destroy(1.0f);
  // Checked before any step: the canvas is off although the object still exists, so nothing is
  // drawn for the rest of the frame.
  EXPECT_FALSE(now->GetComponent<engine::Canvas>()->enabled());
  EXPECT_TRUE(now->doDestruction);
  runtime.Step();
  EXPECT_FALSE(now);
  EXPECT_TRUE(later);
  // One frame was enough for the delay of 0 but not for the delay of 1 second, which runs out
  // here.
  runtime.AdvanceSeconds(1.0);
  EXPECT_FALSE(later);
}

TEST_F(MessageDialogTest, QuestionAnswerOutlivesTheDialog) {
  for (const auto& [button, yes] : {std::pair{"DialogWrapperPanel/QuestionControls/YesButton", true},
                                    std::pair{"DialogWrapperPanel/QuestionControls/NoButton", false}}) {
    SCOPED_TRACE(button);
    const engine::Ref<MessageDialog> dialog =
        MessageDialogManager::NewMessageDialog("Q", "Sure?", DialogTypes::Question, "");
    // Has to be made while the dialog is alive, since it follows that dialog and keeps its answer.
    const QuestionAnswer answer(dialog);
    runtime.Step();
    EXPECT_FALSE(answer.answered());

    Press(*dialog, button);
    // Read before the next step, because pressing a button also removes the dialog and the Ref is
    // empty afterwards.
    EXPECT_EQ(dialog->questionResponse(), yes ? 1 : 0);
    runtime.Step();

    EXPECT_FALSE(dialog);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(answer.yes(), yes);
  }
}

TEST_F(MessageDialogTest, MissingOrVanishedQuestionCountsAsNo) {
  // An empty Ref is also what the factory returns for an empty title. It counts as answered with
  // no, so code waiting for an answer does not wait forever.
  const QuestionAnswer never(engine::Ref<MessageDialog>{});
  EXPECT_TRUE(never.answered());
  EXPECT_FALSE(never.yes());

  const engine::Ref<MessageDialog> dialog =
      MessageDialogManager::NewMessageDialog("Q", "Sure?", DialogTypes::Question, "");
  const QuestionAnswer vanished(dialog);
  // Removes the object directly with no button pressed, as happens when something else takes the
  // dialog away.
  engine::Destroy(dialog->sceneObject());
  runtime.Step();
  EXPECT_TRUE(vanished.answered());
  EXPECT_FALSE(vanished.yes());
}

TEST_F(MessageDialogTest, BasicMessageDialogIsTitledAttentionOrItsKey) {
  auto& basic = engine::CreateObject("Basic").AddComponent<BasicMessageDialog>();
  basic.messageText = "Servers are down";
  basic.fontSize = 28;

  // No table holds the term yet, so the title falls back to the key "attention"; the second call
  // finds the translated "Attention".
  basic.ShowMessage();
  engine::TermTable terms({"en"});
  terms.SetTerm("attention", "en", "Attention");
  engine::Localization::Shared().AddTable(std::move(terms));
  basic.ShowMessage();

  const auto dialogs = engine::FindObjectsOfType<MessageDialog>();
  ASSERT_EQ(dialogs.size(), 2u);
  // Relies on the search listing the older dialog first.
  EXPECT_EQ(dialogs[0]->MessageTitle(), "attention");
  EXPECT_EQ(dialogs[1]->MessageTitle(), "Attention");
  EXPECT_EQ(dialogs[1]->MessageBody(), "Servers are down\n");
  EXPECT_EQ(dialogs[1]->MessageFontSize, 28);
}

}  // namespace
}  // namespace game_test
