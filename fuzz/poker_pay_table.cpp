// Arbitrary text as the video poker's pay table: what does not read is a DataError naming the
// problem; a table that reads answers a payout for each of its rows at every bet level.
#include <cstddef>
#include <cstdint>

#include "casino/videopoker/pay_table.h"
#include "engine/data/data_error.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const Game::Scripts::XML::XMLManager table(Game::Scripts::Poker::ReadPayTable(fuzz::TextOf(data, size)));
    for (const auto& [hand, row] : table.PokerHandTable()) {
      for (int level = 0; level <= 6; ++level) (void)table.Units(hand, level);
    }
  } catch (const engine::DataError&) {
  }
  return 0;
}
