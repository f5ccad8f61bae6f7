// The cost of one high-score read, the first page of ten, as the peers serve it over loopback
// HTTP, from a board of 1,000 scores and from one of 400,000: every score ranked, and each
// player's best. The page is selected through an index and the counts are kept per board, so a
// read costs about the same on both boards.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/per_item.h"
#include "tools/peers/server/backend_script.h"
#include "tools/peers/server/loopback_peers.h"

namespace {

constexpr int kPlayers = 1000;

// The peers with one board of `scores` scores, spread over kPlayers accounts.
class Board {
 public:
  explicit Board(std::int64_t scores) : peers_({}) {
    peers::BackendAccounts& accounts = peers_.backend().accounts();
    std::vector<peers::BackendAccount> players;
    for (int player = 0; player < kPlayers; ++player) {
      players.push_back(*accounts.Create("player" + std::to_string(player), "", "", nlohmann::json::object()));
    }
    for (std::int64_t score = 0; score < scores; ++score) {
      peers_.backend().leaderboards().AddScore("bench", players[score % kPlayers], (score * 7919) % 100000);
    }
    peers_.Start();
  }

  int port() { return peers_.server().port(); }

 private:
  peers::LoopbackPeers peers_;
};

// Built once per size: filling the larger board takes seconds.
Board& BoardOf(std::int64_t scores) {
  static std::map<std::int64_t, std::unique_ptr<Board>> boards;
  std::unique_ptr<Board>& board = boards[scores];
  if (!board) board = std::make_unique<Board>(scores);
  return *board;
}

void Read(benchmark::State& state, const std::string& form) {
  httplib::Client client("127.0.0.1", BoardOf(state.range(0)).port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const std::string path = std::string(peers::kBackendBase) + "leaderboards.php";
  for (auto _ : state) {
    const auto reply = client.Post(path, form, "application/x-www-form-urlencoded");
    if (!reply || reply->status != 200) {
      state.SkipWithError("the read failed");
      break;
    }
    benchmark::DoNotOptimize(reply->body.data());
  }
  bench::PerItem(state, 1);
}

void HighScorePage(benchmark::State& state) { Read(state, "action=highscore&IdLeaderboard=bench&Page=1&Limit=10"); }
void HighScorePageBestPerPlayer(benchmark::State& state) {
  Read(state, "action=highscore&IdLeaderboard=bench&Page=1&Limit=10&GroupPlayer=1");
}

// In real time: the peers serve the read on threads of their own.
BENCHMARK(HighScorePage)->Arg(1000)->Arg(400000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HighScorePageBestPerPlayer)->Arg(1000)->Arg(400000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
