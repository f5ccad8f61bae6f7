// Feeds arbitrary text to the typed JSON record reader and the grid reader. Bad text must
// come back as DataError; text that reads must write back to text that reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/int_grid.h"
#include "engine/data/json_record.h"

namespace {

using engine::Field;
using engine::JsonFields;

// The values leave a gap at 1 and the underlying type is short, so the mode field covers an enum
// that is neither contiguous nor int-sized.
enum class Mode : short { kOff, kOn = 2 };

// Used by EveryKind both as a single nested record and as the element of a list, so one set of
// fields is read at two depths.
struct Inner {
  int value = 1;
  std::vector<double> samples;
  static constexpr auto Fields() {
    return JsonFields(Field("value", &Inner::value), Field("samples", &Inner::samples));
  }
};

// Holds one member for each kind of field put to the reader. A member is read and written only if
// Fields() lists it too, so a new kind needs both.
struct EveryKind {
  int count = 0;
  std::int64_t wide = 0;
  std::uint32_t positive = 0;
  float ratio = 0;
  double precise = 0;
  bool on = false;
  std::string name;
  Mode mode = Mode::kOff;
  Inner inner;
  std::vector<Inner> inners;
  std::vector<std::string> names;
  std::vector<bool> flags;
  engine::IntGrid grid;
  // An int like count, but described by ReferenceField instead of Field.
  int owner = 0;
  static constexpr auto Fields() {
    return JsonFields(
        Field("count", &EveryKind::count), Field("wide", &EveryKind::wide), Field("positive", &EveryKind::positive),
        Field("ratio", &EveryKind::ratio), Field("precise", &EveryKind::precise), Field("on", &EveryKind::on),
        Field("name", &EveryKind::name), Field("mode", &EveryKind::mode), Field("inner", &EveryKind::inner),
        Field("inners", &EveryKind::inners), Field("names", &EveryKind::names), Field("flags", &EveryKind::flags),
        Field("grid", &EveryKind::grid), engine::ReferenceField("owner", &EveryKind::owner));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    // The first written text is the baseline, not the input, which may space its JSON differently
    // and still be valid.
    const std::string written = engine::ToJson(engine::FromJson<EveryKind>(text));
    if (engine::ToJson(engine::FromJson<EveryKind>(written)) != written) std::abort();
  } catch (const engine::DataError&) {
  }
  // A try block of its own, so text refused as a record still reaches the grid reader.
  try {
    engine::ParseIntGrid(text);
  } catch (const engine::DataError&) {
  }
  return 0;
}
