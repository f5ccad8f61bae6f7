/*
 * Checks how localised text is chosen, unescaped and cased, and how the current language is
 * changed, saved and restored. In the main language a text shows its own content; in another one
 * its key is looked up in the translation list, and the content is shown with a warning when
 * nothing is found. Tests that need a database register it before they first ask for the manager,
 * and they read refusals from the warning log. A load sets the language without telling the
 * labels.
 */
#include "scripting/core/localization/localization_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "scripting/core/database_general.h"
#include "scripting/core/localization/loc_string.h"
#include "scripting/core/localization/text_localized.h"
#include "scripting/core/save_load_manager.h"
#include "tests/scripting/scripting_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmora::Core::SaveLoadManager;
using Velmora::Localization::DatabaseLocalization;
using Velmora::Localization::LocalizationManager;
using Velmora::Localization::LocString;
using Velmora::Localization::SystemLanguage;
using Velmora::Localization::TextLocalized;
using PostProcess = LocString::PostProcess;

constexpr int kSwordKey = 5;
constexpr int kShieldKey = 6;

// English first (the main language), then French; the sword is translated into French, the
// shield only into German.
void RegisterDatabase(std::vector<SystemLanguage> languages) {
  engine::Resources::RegisterAsset("Velmora/Databases/DatabaseLocalization", [languages] {
    auto database = std::make_shared<DatabaseLocalization>();
    for (const SystemLanguage language : languages) database->languages.push_back({language, "2026-12-28"});
    // Neither key has an English entry, because the main language shows the text's own content.
    database->translationList = {{kSwordKey, "", {{SystemLanguage::French, "épée"}}},
                                 {kShieldKey, "", {{SystemLanguage::German, "Schild"}}}};
    return database;
  });
}

LocString Text(std::string content, int key = 0, PostProcess postProcess = PostProcess::None) {
  LocString text(std::move(content));
  text.translationID = key;
  text.postProcess = postProcess;
  return text;
}

class LocalizationTest : public scripting_test::ScriptingTest {
 protected:
  // The log keeps growing through a test, so a caller that wants just the new warnings has to skip
  // the earlier ones.
  std::vector<std::string> Warnings() const { return log.Texts(engine::LogLevel::Warning); }
};

struct PostProcessCase {
  const char* content;
  PostProcess postProcess;
  const char* shown;
};

TEST_F(LocalizationTest, TheShownTextIsUnescapedAndThenCased) {
  // FirstUppercase passes over leading blanks and digits to raise the first letter, and TitleCase
  // leaves capitals that are already there. Of the escapes, backslash-n and backslash-quote are
  // turned into their characters, while backslash-t and a lone backslash at the end stay as
  // written. Accented letters are cased as well.
  const std::vector<PostProcessCase> cases{
      {"  2 long sword", PostProcess::FirstUppercase, "  2 Long sword"},
      {"12 !", PostProcess::FirstUppercase, "12 !"},
      {"élan vital", PostProcess::FirstUppercase, "Élan vital"},
      {"the GREAT sword of kings", PostProcess::TitleCase, "The GREAT Sword Of Kings"},
      {"Sword", PostProcess::AllUppercase, "SWORD"},
      {"SWORD", PostProcess::AllLowercase, "sword"},
      {"first\\nsecond", PostProcess::None, "first\nsecond"},
      {"say \\\"hi\\\"", PostProcess::AllUppercase, "SAY \"HI\""},
      {"a \\t b\\", PostProcess::None, "a \\t b\\"},
      {"", PostProcess::AllUppercase, ""},
  };
  for (const PostProcessCase& row : cases) {
    SCOPED_TRACE(row.content);
    EXPECT_EQ(Text(row.content, 0, row.postProcess).GetText(), row.shown);
  }
}

TEST_F(LocalizationTest, TheMainLanguageShowsTheContentWithoutAskingTheDatabase) {
  RegisterDatabase({SystemLanguage::English, SystemLanguage::French});

  // English is the current language at first, so even the unknown key 99 gives no warning.
  EXPECT_EQ(Text("Sword", kSwordKey).GetText(), "Sword");
  EXPECT_EQ(Text("Bow", 99).GetText(), "Bow");
  EXPECT_THAT(Warnings(), IsEmpty());

  LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::French);
  // The lookup comes before the casing: "épée" is found and then shown as "Épée".
  EXPECT_EQ(Text("Sword", kSwordKey, PostProcess::FirstUppercase).GetText(), "Épée");
  EXPECT_EQ(Text("Bow", 99).GetText(), "Bow");
  // Key 6 exists but has no French entry, so its warning differs from the one for the missing key
  // 99.
  EXPECT_EQ(Text("Shield", kShieldKey).GetText(), "Shield");
  EXPECT_THAT(Warnings(),
              ElementsAre("Can't find localization key 99", "Can't find localization language French for key 6"));
}

TEST_F(LocalizationTest, ALanguageTheDatabaseDoesNotOfferIsRefused) {
  // The second database offers no language at all, so its main language is Unknown.
  const std::vector<std::vector<SystemLanguage>> databases{{SystemLanguage::English}, {}};
  for (const std::vector<SystemLanguage>& languages : databases) {
    SCOPED_TRACE(languages.size());
    // A fresh runtime for each database, so that the manager is built from the one registered
    // next.
    RestartRuntime();
    RegisterDatabase(languages);
    LocalizationManager& manager = *LocalizationManager::Instance();
    const SystemLanguage main = languages.empty() ? SystemLanguage::Unknown : SystemLanguage::English;
    int changes = 0;
    manager.onChangeLanguage.Add([&] { ++changes; });
    // Warnings that came from making the manager, if there are any, are left out of the comparison
    // below.
    const std::size_t warned = Warnings().size();

    manager.ChangeLanguage(SystemLanguage::German);

    EXPECT_EQ(manager.GetCurrentLanguage(), main);
    EXPECT_EQ(changes, 0);
    const std::vector<std::string> warnings = Warnings();
    EXPECT_THAT(std::vector<std::string>(warnings.begin() + static_cast<std::ptrdiff_t>(warned), warnings.end()),
                ElementsAre("Language German not available"));
  }
}

TEST_F(LocalizationTest, ALoadRestoresTheSavedLanguageAndLeavesLabelsAsTheyWere) {
  // Without scenes in the save, the load leaves the label alive and ends within the call.
  Velmora::Core::DatabaseGeneral::Load()->saveScenes = false;
  RegisterDatabase({SystemLanguage::English, SystemLanguage::French});
  engine::SceneObject& object = engine::CreateObject("Label");
  // Inactive while its text is being set, so that the label wakes with the text in place.
  object.SetActive(false);
  TextLocalized& label = object.AddComponent<TextLocalized>();
  label.locString = Text("sword", kSwordKey, PostProcess::AllUppercase);
  object.SetActive(true);
  LocalizationManager& manager = *LocalizationManager::Instance();
  int changes = 0;
  manager.onChangeLanguage.Add([&] { ++changes; });

  manager.ChangeLanguage(SystemLanguage::French);
  EXPECT_EQ(label.text, "ÉPÉE");
  SaveLoadManager::Instance()->Save(1);
  // The language is stored as its number, 14 for French.
  EXPECT_EQ(provider->values.at("gamedata:01:localization"), R"({"language":14})");
  manager.ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(label.text, "SWORD");

  SaveLoadManager::Instance()->Load(1);

  EXPECT_EQ(manager.GetCurrentLanguage(), SystemLanguage::French);
  // The load raised no change event, so the label keeps the English text until it is told to
  // update; the two changes counted are the ChangeLanguage calls above.
  EXPECT_EQ(label.text, "SWORD");
  EXPECT_EQ(changes, 2);
  label.UpdateText();
  EXPECT_EQ(label.text, "ÉPÉE");
}

TEST_F(LocalizationTest, AStoredLanguageNoLongerOfferedLoadsAsTheMainOne) {
  Velmora::Core::DatabaseGeneral::Load()->saveScenes = false;
  RegisterDatabase({SystemLanguage::English, SystemLanguage::French});
  LocalizationManager& manager = *LocalizationManager::Instance();
  manager.ChangeLanguage(SystemLanguage::French);
  // 15 is German, which this database does not list, so the load warns and falls back to English.
  provider->values["gamedata:01:localization"] = R"({"language":15})";

  SaveLoadManager::Instance()->Load(1);

  EXPECT_EQ(manager.GetCurrentLanguage(), SystemLanguage::English);
  EXPECT_THAT(Warnings(), ElementsAre("Language German not available"));
}

}  // namespace
