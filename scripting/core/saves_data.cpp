/*
 * Keeps the profiles' save dates in memory, read once at construction, and rewrites the index as
 * one record after a change.
 */
#include "scripting/core/saves_data.h"

#include "engine/core/wall_clock.h"
#include "engine/text/culture.h"
#include "scripting/core/save_store.h"

namespace Velmora::Core {

SavesData::SavesData() {
  if (const std::optional<SaveRecord> stored = ReadStoredRecord(STORE_KEYFMT, SaveDataType::Of<Record>())) {
    record_ = *stored->As<Record>();
  }
}

void SavesData::OnSave(int profile) {
  record_.profiles.Set(profile, Profile{engine::WallClock::Now().ToText(kDateFormat, engine::Culture::Invariant())});
  Write();
}

void SavesData::Delete(int profile) {
  // An unknown profile removes nothing, so the store is not written.
  if (record_.profiles.Remove(profile)) Write();
}

int SavesData::GetLastSave() const {
  int last = -1;
  engine::DateTime lastDate;
  for (const auto& [profile, info] : record_.profiles) {
    const engine::DateTime date = ParseDate(info.date).value_or(engine::DateTime());
    // The test for -1 lets the first profile in even when its date does not read and counts as the
    // default. After that only a strictly later date wins: 10:00 for profile 1 and 12:00 for
    // profile 2 give 2 in either order.
    if (last == -1 || date > lastDate) {
      last = profile;
      lastDate = date;
    }
  }
  return last;
}

std::optional<SavesData::Profile> SavesData::GetProfileInfo(int profile) const {
  Profile info;
  if (!record_.profiles.TryGetValue(profile, info)) return std::nullopt;
  return info;
}

std::optional<engine::DateTime> SavesData::ParseDate(std::string_view text) {
  return engine::DateTime::TryParseExact(text, kDateFormat, engine::Culture::Invariant());
}

void SavesData::Write() const { SaveStore().SetString(STORE_KEYFMT, engine::ToJson(record_)); }

}  // namespace Velmora::Core
