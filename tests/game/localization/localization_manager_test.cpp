/*
 * Checks how LocalizationManager loads term tables and looks up texts, with fallback to the key,
 * right-to-left fixing and title case. Lookups are static and read the engine's shared tables, so
 * tests either add a table directly or point the resources at a folder and create a manager, which
 * loads it. The resource folder must be set first, because loading happens as the component is
 * added. Log lines are checked too, since they are how load problems are reported.
 */
#include "game/localization/localization_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/localization/localization.h"
#include "engine/localization/term_table.h"
#include "tests/support/engine_test.h"
#include "tests/support/shipped_resources.h"
#include "tests/support/temp_folder.h"

namespace game_test {
namespace {

class LocalizationManagerTest : public test_support::EngineTest {
 protected:
  // The engine's shared term tables outlive a Runtime.
  LocalizationManagerTest() { engine::Localization::ResetShared(); }
  // Clears the terms again so that tests in the same process which expect none do not find these.
  ~LocalizationManagerTest() override { engine::Localization::ResetShared(); }

  // Adds the given English texts and a fixed Hebrew greeting, so that tests can switch between a
  // left-to-right and a right-to-left language. The table is moved into the shared tables and is
  // not used afterwards.
  void AddTerms(std::initializer_list<std::pair<const char*, const char*>> terms) {
    engine::TermTable table({"en", "he"});
    for (const auto& [key, text] : terms) table.SetTerm(key, "en", text);
    // Mixes Hebrew letters with digits, which run in opposite directions, so fixing the order has
    // something to change.
    table.SetTerm("greeting", "he", "שלום 12");
    engine::Localization::Shared().AddTable(std::move(table));
  }
};

TEST_F(LocalizationManagerTest, MissingAndEmptyTermsGiveNoneSilently) {
  AddTerms({{"greeting", "Hello there"}, {"blank", ""}});

  EXPECT_EQ(LocalizationManager::GetLocalizedText("greeting"), "Hello there");
  // An empty text counts as missing, so callers need to handle only one kind of absence.
  EXPECT_EQ(LocalizationManager::GetLocalizedText("blank"), std::nullopt);
  EXPECT_EQ(LocalizationManager::GetLocalizedText("absent"), std::nullopt);
  // Demands no log line of any level: a failed lookup is an ordinary result.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationManagerTest, FallbackIsTheKeyText) {
  AddTerms({{"attention", "Attention"}, {"blank", ""}});

  EXPECT_EQ(LocalizationManager::GetLocalizedTextOrKey("attention"), "Attention");
  // The empty text also falls back to its key, because both lookups treat it as absent.
  EXPECT_EQ(LocalizationManager::GetLocalizedTextOrKey("blank"), "blank");
  EXPECT_EQ(LocalizationManager::GetLocalizedTextOrKey("absent"), "absent");
}

TEST_F(LocalizationManagerTest, RightToLeftFixingAndTitleCaseFollowTheSwitches) {
  AddTerms({{"greeting", "the red balloon"}});
  ASSERT_TRUE(engine::Localization::Shared().SetLanguage("he"));
  // The second argument switches the right-to-left fixing. Off, the text comes back as stored; on,
  // the check asks only that it differs, without fixing the exact order.
  EXPECT_EQ(LocalizationManager::GetLocalizedText("greeting", false), "שלום 12");
  EXPECT_NE(LocalizationManager::GetLocalizedText("greeting", true), "שלום 12");

  ASSERT_TRUE(engine::Localization::Shared().SetLanguage("en"));
  // The third argument asks for title case and the fourth keeps the original case, which wins when
  // both are set. In English the right-to-left switch leaves the text as it is.
  EXPECT_EQ(LocalizationManager::GetLocalizedText("greeting", true, true, false), "the red Balloon");
  EXPECT_EQ(LocalizationManager::GetLocalizedText("greeting", true, true, true), "the red balloon");
}

TEST_F(LocalizationManagerTest, TitleCaseConvertsOnlyLongMixedUnbracketedWords) {
  struct Case {
    const char* value;
    const char* expected;
  };
  // A word needs more than three letters: "red" stays and "lead" becomes "Lead". All capitals
  // stay, but mixed "wORLD" becomes "World". Bracketed text is left alone even with a space
  // inside, as in "[open close]". Double, leading and trailing spaces are kept, and accented
  // letters follow the same rules.
  const Case cases[] = {
      {"the BIG red balloon", "the BIG red Balloon"},
      {"hello  [tag] world", "Hello  [tag] World"},
      {"wORLD [open close] ÉCOLE école", "World [open close] ÉCOLE École"},
      {" lead trail ", " Lead Trail "},
      {"", ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LocalizationManager::ToTitleCase(test.value, false), test.expected) << test.value;
    // Keeping the case returns the input unchanged for the same values.
    EXPECT_EQ(LocalizationManager::ToTitleCase(test.value, true), test.value);
  }
}

TEST_F(LocalizationManagerTest, FirstManagerIsKeptAndLoadsTheTermTablesOnce) {
  const test_support::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "localization");
  // The key appears twice: the first text is kept and the second gives a warning. That warning
  // also serves to count how often the file is loaded.
  std::ofstream(folder.path() / "localization" / "terms.tsv") << "Key\ten\nattention\tLook out\nattention\tAgain\n";
  engine::Resources::SetFolder(folder.path());

  auto& first = engine::CreateObject("Localization").AddComponent<LocalizationManager>();
  // A reference instead of a plain one, because this object is expected to be destroyed and the
  // reference can then be tested for it.
  const engine::Ref<engine::SceneObject> later = engine::CreateObject("Localization");
  later->AddComponent<LocalizationManager>();
  runtime.Step();

  // The second manager gives way and its whole object goes, while the first remains the instance.
  EXPECT_EQ(LocalizationManager::Instance(), engine::Ref<LocalizationManager>(first));
  EXPECT_FALSE(later);
  EXPECT_EQ(LocalizationManager::GetLocalizedText("attention"), "Look out");
  // One warning for two managers shows that the later one did not load the table again.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

// Without a readable table every term is missing and its text empty, so the warnings must say
// which file and line to mend.
TEST_F(LocalizationManagerTest, AMissingOrDamagedTermTableIsNamedWithItsLine) {
  const struct {
    const char* name;
    const char* table;    // none: no term file at all
    std::string warning;  // FOLDER stands for the term tables' folder
  } cases[] = {
      {"no table", nullptr, "No term table in FOLDER: the game's texts stay empty"},
      {"a header that is not UTF-8", "# terms\nKey\xff\ten\nattention\tLook out\n",
       "FOLDER/terms.tsv:2: the line is not valid UTF-8"},
      {"a header without languages", "Key\nattention\tLook out\n", "FOLDER/terms.tsv:1: the header names no language"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case a run of its own: the first manager of a run is kept.
    RestartRuntime();
    engine::Localization::ResetShared();
    const test_support::TempFolder folder;
    const std::filesystem::path terms = folder.path() / "localization";
    std::filesystem::create_directories(terms);
    // A null table leaves the folder existing but empty, which is the case of no table at all.
    if (c.table) std::ofstream(terms / "terms.tsv") << c.table;
    engine::Resources::SetFolder(folder.path());
    // Drops anything logged during the setup, so the list compared below holds only what creating
    // the manager writes.
    log.Clear();

    engine::CreateObject("Localization").AddComponent<LocalizationManager>();

    std::string warning = c.warning;
    // The folder's path is known only at run time, so it is put in here. Each expected text must
    // contain FOLDER: if it were not found, replace would throw. The 6 is the length of that word.
    warning.replace(warning.find("FOLDER"), 6, terms.string());
    // Compares the whole list, so a second warning about the same table would fail as well. No
    // frame is stepped: the load is done once the component has been added.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{warning});
    EXPECT_EQ(LocalizationManager::GetLocalizedText("attention"), std::nullopt);
    // A damaged table does not stop lookups; they behave as for an unknown term and fall back to
    // the key.
    EXPECT_EQ(LocalizationManager::GetLocalizedTextOrKey("attention"), "attention");
  }
}

TEST_F(LocalizationManagerTest, ShippedTableHoldsEveryTermTheGameAsksFor) {
  // Reads the game's own resource folder, so this fails when a term is removed or renamed there.
  engine::Resources::SetFolder(test_support::ShippedResources());
  engine::CreateObject("Localization").AddComponent<LocalizationManager>();

  // A key that the game starts to look up has to be added here by hand, or its absence from the
  // table goes unnoticed.
  for (const char* key : {"attention",
                          "Checkpoint",
                          "hint_loginMessage",
                          "hint_registerMessage",
                          "hint_passwordNormal",
                          "hint_loginAuthPending",
                          "hint_loginTimeout",
                          "hint_loginLoadingPlayerData",
                          "hint_registerIncomplete",
                          "hint_loginComplete",
                          "hint_loginRejected",
                          "hint_loginNoServer",
                          "hint_registerNoUser",
                          "hint_registerNoPass",
                          "hint_registerBadEmail",
                          "hint_userBadPass",
                          "hint_registerCreatingAccount",
                          "hint_registerAccountCreated",
                          "hint_registerFail",
                          "hint_passwordResetComplete",
                          "msg_logout",
                          "msg_register_badUsername",
                          "msg_register_badPass",
                          "msg_register_badEmail",
                          "msg_register_matchPass",
                          "msg_gameExitConfirm"}) {
    // An empty text gives none as well, so each key needs a text with content in the current
    // language. The key is printed to show which one failed.
    EXPECT_NE(LocalizationManager::GetLocalizedText(key), std::nullopt) << key;
  }
  EXPECT_EQ(LocalizationManager::GetLocalizedText("hint_loginRejected"), "Login failed");
  // Warnings are how repeated keys and unreadable lines show up, so the shipped table must have
  // neither.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace game_test
