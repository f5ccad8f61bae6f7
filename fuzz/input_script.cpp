// Any bytes given as an input script are parsed into lines and errors without a crash, and
// playing the parsed lines keeps the input model sound.
#include "engine/input/input_script.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/input_script_player.h"
#include "engine/input/input_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::InputScript script = engine::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& error : script.errors) (void)error.Describe();
  engine::InputScriptPlayer player(std::move(script));
  engine::InputFeed feed;
  engine::InputState state;
  for (int frame = 0; frame < 8 && !player.finished(); ++frame) {
    player.Feed(feed, 1.0f / 60.0f);
    state.Snapshot(feed.pending(), 1.0f / 60.0f);
    feed.Clear();
  }
  return 0;
}
