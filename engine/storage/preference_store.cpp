/*
 * Keeps typed values in an SQLite table and mirrors them in a map, so that reads touch only
 * memory. Opening creates the table, prepares the statements and loads the rows into the map. The
 * getters meet in Get, which looks in the map alone, and the setters meet in Set, which writes the
 * row first and the map second. Deletions keep that order too, so a write that throws leaves the
 * map as it was.
 */
#include "engine/storage/preference_store.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/storage/damaged_store.h"

namespace engine {

namespace {

// The kind column holds the index of the value's alternative (int, float, text). It keeps the
// type even where SQLite cannot: a NaN float is stored as NULL.
constexpr std::int64_t kIntKind = 0;
constexpr std::int64_t kFloatKind = 1;
constexpr std::int64_t kTextKind = 2;

// The table must exist before the constructor prepares its statements, because Prepare reports SQL
// that does not fit the file's tables as damage.
SqliteDatabase WithTable(SqliteDatabase database) {
  database.Execute(
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  return database;
}

// Tells Set whether a write can be skipped. Floats are compared by their bits because a stored NaN
// never equals itself under ==, so setting it again would reach the disk on each call.
template <typename Value>
bool SameValue(const Value& stored, const Value& value) {
  if (stored.index() != value.index()) return false;
  if (const float* storedFloat = std::get_if<float>(&stored)) {
    const float valueFloat = std::get<float>(value);
    return std::memcmp(storedFloat, &valueFloat, sizeof valueFloat) == 0;  // NaN is NaN, -0 is not 0
  }
  return stored == value;
}

}  // namespace

PreferenceStore PreferenceStore::Open(const std::filesystem::path& dataFolder, const StorageWarning& warn) {
  const std::filesystem::path file = EnsureDataFolder(dataFolder) / "preferences.db";
  // Load runs inside the callback so that damage met while reading rows is mended too. Unwinding
  // destroys the half-filled store, and with it the connection, before the file is moved.
  return OpenOrMoveAside(file, "an empty store", warn, [&] {
    PreferenceStore store(SqliteDatabase::Open(file));
    store.Load();
    return store;
  });
}

PreferenceStore PreferenceStore::OpenInMemory() { return PreferenceStore(SqliteDatabase::OpenInMemory()); }

PreferenceStore::PreferenceStore(SqliteDatabase database)
    : database_(WithTable(std::move(database))),
      upsert_(database_.Prepare("INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      delete_(database_.Prepare("DELETE FROM preferences WHERE key = ?1")) {}

void PreferenceStore::Load() {
  SqliteStatement select = database_.Prepare("SELECT key, kind, value FROM preferences");
  while (select.Step()) {
    std::string key(select.TextColumn(0));
    switch (select.IntegerColumn(1)) {
      case kIntKind:
        values_.emplace(std::move(key), static_cast<int>(select.IntegerColumn(2)));
        break;
      case kFloatKind:
        // RealColumn would answer 0.0 for NULL, so the column's type has to be asked first.
        values_.emplace(std::move(key), select.ColumnType(2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                            : static_cast<float>(select.RealColumn(2)));
        break;
      case kTextKind:
        values_.emplace(std::move(key), std::string(select.TextColumn(2)));
        break;
      default:
        break;  // a kind this version does not know reads as absent
    }
  }
}

// Ints and floats are not converted into each other: after SetInt("volume", 3), GetFloat("volume",
// 0.5f) answers 0.5.
template <typename T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value == nullptr ? defaultValue : *value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  // Get picks the variant's alternative by the type of its default, so the view has to become a
  // std::string first.
  return Get(key, std::string(defaultValue));
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && SameValue(found->second, value)) return;

  // A statement that has run must be reset before it takes new bindings; doing it here also
  // recovers from an earlier write that threw.
  upsert_.Reset();
  // The variant's index goes to disk, so reordering the alternatives of Value would make existing
  // rows read as the wrong type.
  upsert_.Bind(1, key).Bind(2, static_cast<std::int64_t>(value.index()));
  if (const int* number = std::get_if<int>(&value)) {
    upsert_.Bind(3, std::int64_t{*number});
  } else if (const float* fraction = std::get_if<float>(&value)) {
    upsert_.Bind(3, double{*fraction});
  } else {
    upsert_.Bind(3, std::string_view(std::get<std::string>(value)));
  }
  upsert_.Step();

  // Only what reached the file is remembered.
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  // Rows that Load skipped for their unknown kind are not in the map, so they stay in the file
  // until their key is set or DeleteAll runs.
  if (found == values_.end()) return;
  delete_.Reset();
  delete_.Bind(1, key).Step();
  values_.erase(found);
}

void PreferenceStore::DeleteAll() {
  database_.Execute("DELETE FROM preferences");
  values_.clear();
}

}  // namespace engine
