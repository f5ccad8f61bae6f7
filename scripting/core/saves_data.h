#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_record.h"
#include "engine/text/date_time.h"
#include "scripting/core/serializable_dictionary.h"

namespace Velmora::Core {

// The profile index: when each saved profile was last saved, stored under STORE_KEYFMT.
class SavesData {
 public:
  static constexpr std::string_view STORE_KEYFMT = "gamedata:profiles";
  // Dates are written and read in this one invariant form, whatever the device's locale.
  static constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss.fff";

  struct Profile {
    std::string date;
    bool operator==(const Profile&) const = default;
    static constexpr auto Fields() { return engine::JsonFields(engine::Field("date", &Profile::date)); }
  };
  using Profiles = SerializableDictionaryBase<int, Profile>;

  struct Record {
    Profiles profiles;
    static constexpr auto Fields() { return engine::JsonFields(engine::Field("profiles", &Record::profiles)); }
  };

  // Reads the stored index; an empty, missing or unreadable one leaves it empty.
  SavesData();

  // Dates the profile with the wall clock and writes the whole index.
  void OnSave(int profile);
  // Forgets the profile and writes the whole index.
  void Delete(int profile);
  // The profile saved last, -1 when none is; a date that does not read counts as the earliest,
  // and of equal dates the one met first stays.
  int GetLastSave() const;
  int GetSavesCount() const { return static_cast<int>(record_.profiles.Count()); }
  std::optional<Profile> GetProfileInfo(int profile) const;

  // The date of a profile's text, none when it does not read.
  static std::optional<engine::DateTime> ParseDate(std::string_view text);

 private:
  void Write() const;

  Record record_;
};

}  // namespace Velmora::Core
