// The quit question and what "yes" does, against the loopback backend.
#include "game/shell/quit_game_button.h"

#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "game/dialogs/message_dialog.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/dialogs/message_dialog_template.h"
#include "game/localization/localization_manager.h"
#include "tests/game/profile/profile_fixture.h"
#include "tests/support/shipped_resources.h"
#include "tests/support/step_until.h"

namespace game_test {
namespace {

// Clicks a quit button, answers the question it raises and checks what follows: the saves sent,
// the sign-in state and whether the runtime has quit. The fixture supplies the resources, the
// localization and the dialog manager that the question depends on. ClickQuitAndAnswer runs one
// frame between click and answer and leaves the question's text and font size in fields for the
// tests. Each test signs in and notes the number of saves before clicking, so that earlier saves
// do not count.
class QuitGameButtonTest : public ProfileTest {
 protected:
  QuitGameButtonTest() {
    engine::Resources::SetFolder(test_support::ShippedResources());
    engine::CreateObject("_Localization").AddComponent<LocalizationManager>();
    dialogs = &engine::CreateObject("Dialogs").AddComponent<MessageDialogManager>();
    dialogs->messageDialogCanvasPrefab = engine::CreateTemplate("DialogCanvas", BuildMessageDialogTemplate);
  }

  // Clicks the quit button and answers the question it asks, when it asks one.
  void ClickQuitAndAnswer(bool yes) {
    engine::SceneObject& object = engine::CreateObject("QuitButton");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<QuitGameButton>();
    button.onClick.Invoke();
    runtime.Step();
    const engine::Ref<MessageDialog> dialog = engine::FindObjectOfType<MessageDialog>();
    // No dialog is a valid outcome here. The question field then keeps its former value, which is
    // why a test that expects no question clears it first.
    if (!dialog) return;
    question = dialog->MessageTitle() + ": " + dialog->MessageBody();
    engine::Destroy(dialog->sceneObject());
    fontSize = dialog->MessageFontSize;
    if (yes) {
      dialog->YesButtonClick();
    } else {
      dialog->NoButtonClick();
    }
  }

  MessageDialogManager* dialogs = nullptr;
  std::string question;
  int fontSize = 0;
};

TEST_F(QuitGameButtonTest, YesSavesTheProfileLogsOutAndQuits) {
  CreateAccount("Ann", {{"Coins", 500}});
  SignIn("Ann");
  runtime.StepFrames(5);
  // Changed on the profile only. The account was created with 500 coins, so finding 1234 in the
  // stored record shows that quitting wrote it.
  profile->credits = 1234;
  const std::size_t savesBefore = SavesSent();

  ClickQuitAndAnswer(true);
  EXPECT_EQ(question, "ATTENTION: Do you really want to quit the game?\n");
  EXPECT_EQ(fontSize, 64);
  // The save has to be answered before the quit, so the test waits for the quit instead of
  // assuming a number of frames.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return runtime.hasQuit(); }));

  EXPECT_EQ(SavesSent(), savesBefore + 1);
  EXPECT_EQ(StoredRecord("Ann")["Coins"], 1234) << "the save was answered before the quit";
  EXPECT_FALSE(Drennic::DrennicManager::isAuthenticated());
}

TEST_F(QuitGameButtonTest, YesForTheGuestQuitsWithoutASave) {
  SignIn(kGuestName, "guest-pass");
  const std::size_t savesBefore = SavesSent();
  ClickQuitAndAnswer(true);
  // Two frames are enough for the guest, who has no save to wait for.
  runtime.StepFrames(2);
  EXPECT_TRUE(runtime.hasQuit());
  EXPECT_EQ(SavesSent(), savesBefore);
}

TEST_F(QuitGameButtonTest, NoOrNoDialogDoesNothing) {
  CreateAccount("Bo");
  SignIn("Bo");
  const std::size_t savesBefore = SavesSent();
  ClickQuitAndAnswer(false);
  // Gives an unwanted quit or save time to show up, since checks made straight after the click
  // would prove little.
  runtime.StepFrames(30);
  EXPECT_FALSE(runtime.hasQuit());

  engine::Destroy(dialogs->sceneObject());
  // Lets the removal of the dialog manager take effect before the next click looks for one.
  runtime.Step();
  question.clear();
  ClickQuitAndAnswer(true);
  EXPECT_TRUE(question.empty());
  EXPECT_EQ(TakeErrors().size(), 1u) << "no dialog manager to ask with";
  runtime.StepFrames(30);
  EXPECT_FALSE(runtime.hasQuit());
  EXPECT_EQ(SavesSent(), savesBefore);
  EXPECT_TRUE(Drennic::DrennicManager::isAuthenticated());
}

}  // namespace
}  // namespace game_test
