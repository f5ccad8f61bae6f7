// The backend client's reader and writer against nlohmann json on the same list reply, in one run
// so the ratios hold on a noisy machine.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/json/json_reader.h"
#include "backend/json/json_writer.h"
#include "bench/per_item.h"

namespace {

// A "users.php" search reply: 100 accounts, each with the custom data the game keeps.
std::string UserListReply() {
  Drennic::JsonList results;
  for (int i = 1; i <= 100; ++i) {
    const std::string name = "player" + std::to_string(i);
    const Drennic::JsonTable customData{
        {"Coins", 1500 + i * 37},
        {"screenName", "Lucky " + name},
        {"rewards_zanteq_optIn", i % 3 - 1},
        {"qrelt_payLinesIndex", 14},
        {"qrelt_betAmountIndex", 3},
        {"qrelt_hasOptedToReview", i % 2},
        {"qrelt_dateOfLastFeedBackOption", "2024-3-" + std::to_string(i % 28 + 1)},
        {"qrelt_character", "{\"strength\":12.5, \"level\":" + std::to_string(i % 40) +
                                ", \"serializedInventory\":\"sword;shield\", \"hasSeenHowToPlay\":true}"},
    };
    results.emplace_back(Drennic::JsonTable{
        {"Id", std::to_string(1000 + i)},
        {"Username", name},
        {"Email", name + "@example.org"},
        {"LastSeen", "2024-05-17 13:" + std::to_string(10 + i % 50) + ":07"},
        {"CustomData", customData},
        {"Platforms", Drennic::JsonList{Drennic::JsonTable{{"PlatformKey", "social"}, {"PlatformId", "p" + name}}}},
    });
  }
  const Drennic::JsonTable reply{{"total", 100}, {"pages", 1}, {"results", std::move(results)}};
  return *Drennic::toJson(reply);
}

const std::string& Reply() {
  static const std::string reply = UserListReply();
  return reply;
}

// Each case handles the whole reply once per iteration: its bytes, and one item for the ratios.
void PerReply(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
  bench::PerItem(state, 1);
}

void BackendJsonRead(benchmark::State& state) {
  for (auto _ : state) {
    Drennic::JsonReadResult result = Drennic::ReadJson(Reply());
    benchmark::DoNotOptimize(result);
  }
  PerReply(state);
}
BENCHMARK(BackendJsonRead);

void NlohmannParse(benchmark::State& state) {
  for (auto _ : state) {
    nlohmann::json parsed = nlohmann::json::parse(Reply());
    benchmark::DoNotOptimize(parsed);
  }
  PerReply(state);
}
BENCHMARK(NlohmannParse);

void BackendJsonWrite(benchmark::State& state) {
  const Drennic::JsonValue reply = *Drennic::ReadJson(Reply()).value;
  for (auto _ : state) {
    std::optional<std::string> text = Drennic::toJson(reply);
    benchmark::DoNotOptimize(text);
  }
  PerReply(state);
}
BENCHMARK(BackendJsonWrite);

void NlohmannDump(benchmark::State& state) {
  const nlohmann::json reply = nlohmann::json::parse(Reply());
  for (auto _ : state) {
    std::string text = reply.dump();
    benchmark::DoNotOptimize(text);
  }
  PerReply(state);
}
BENCHMARK(NlohmannDump);

}  // namespace
