/*
 * Checks how settings databases are found, shared and copied, and how the data provider behind
 * them stores values. An asset is registered under a path as a factory; loads then return one
 * shared object, while a copy is separate from it. The provider tests write through the store's
 * typed methods and look at the raw text in the fixture's in-memory map to see what was kept.
 */
#include "scripting/core/i_database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "scripting/core/database_general.h"
#include "scripting/core/database_quickstart.h"
#include "tests/scripting/scripting_test.h"

namespace {

using Velmora::Core::DatabaseGeneral;
using Velmora::Core::DatabaseQuickstart;
using Velmora::Core::IDatabase;

class IDatabaseTest : public scripting_test::ScriptingTest {};
class IDataProviderTest : public scripting_test::ScriptingTest {};

TEST_F(IDatabaseTest, TheAssetIsNamedAfterTheLastPartOfTheTypesName) {
  EXPECT_EQ(IDatabase::GetAssetFilename("Velmora.Core.DatabaseGeneral", false), "DatabaseGeneral");
  EXPECT_EQ(IDatabase::GetAssetFilename("Velmora.Core.DatabaseGeneral", true), "DatabaseGeneral.asset");
  EXPECT_EQ(IDatabase::GetAssetFilename("Plain", false), "Plain");
}

TEST_F(IDatabaseTest, ARegisteredAssetIsSharedAndACopyLeavesItAlone) {
  engine::Resources::RegisterAsset("Velmora/Databases/DatabaseGeneral", [] {
    auto settings = std::make_shared<DatabaseGeneral>();
    settings->saveScenes = false;
    return settings;
  });

  const std::shared_ptr<DatabaseGeneral> shared = DatabaseGeneral::Load();
  const std::shared_ptr<DatabaseGeneral> copy = IDatabase::LoadDatabaseCopy<DatabaseGeneral>();
  copy->saveScenes = true;

  EXPECT_FALSE(shared->saveScenes);
  EXPECT_EQ(DatabaseGeneral::Load(), shared);
  EXPECT_FALSE(DatabaseGeneral::Load()->saveScenes);
}

TEST_F(IDatabaseTest, AMissingAssetReadsAsOneEmptyInstanceOrNoneWhenOnlyLoading) {
  const std::shared_ptr<DatabaseQuickstart> first = DatabaseQuickstart::Load();

  EXPECT_TRUE(first);
  EXPECT_EQ(DatabaseQuickstart::Load(), first);
  // No asset is registered here, so this is the type's own default, true, which the test above
  // turned off in its factory.
  EXPECT_TRUE(DatabaseGeneral::Load()->saveScenes);
  // With true the call looks for an asset and makes nothing, so it gives null even though Load has
  // already produced an empty instance.
  EXPECT_EQ(IDatabase::LoadDatabase<DatabaseQuickstart>(true), nullptr);
}

TEST_F(IDataProviderTest, NumbersGoThroughTheirTextAndAMissingOrUnreadableOneReadsAsTheDefault) {
  Velmora::Core::IDataProvider& store = *DatabaseGeneral::Load()->GetDataProvider();
  store.SetFloat("ratio", 0.1f);
  // The smallest 32-bit int; 2147483648 does not fit in an int, so the value is reached by
  // subtraction.
  store.SetInt("count", -2147483647 - 1);
  store.SetString("word", "seven");

  EXPECT_EQ(provider->values.at("ratio"), "0.1");
  EXPECT_EQ(store.GetFloat("ratio", 5.0f), 0.1f);
  EXPECT_EQ(store.GetInt("count", 5), -2147483647 - 1);
  // The text "seven" is not a number, so the given default comes back, just as for a missing key.
  EXPECT_EQ(store.GetInt("word", 5), 5);
  EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(IDataProviderTest, TheDefaultProviderIsTheResourceAtItsPathAndAMissingReplacementIsIgnored) {
  auto fallback = std::make_shared<scripting_test::MemoryDataProvider>();
  engine::Resources::RegisterAsset(std::string(DatabaseGeneral::PROVIDER_PATH), [fallback] { return fallback; });
  DatabaseGeneral settings;

  EXPECT_EQ(settings.GetDataProvider(), fallback);
  // A null provider must not replace the fallback, or later reads would have no store.
  settings.ChangeDataProvider(nullptr);
  EXPECT_EQ(settings.GetDataProvider(), fallback);
  settings.ChangeDataProvider(provider);
  EXPECT_EQ(settings.GetDataProvider(), provider);
}

}  // namespace
