#pragma once

#include <deque>
#include <string>

// Where the remote random-number service answers and how long the game waits on it. One set for
// the run, back to these defaults with each new Runtime.
struct SolvaneGamesRNGSettings {
  // Without a trailing "/".
  std::string baseAddress = "https://rng.solvane-games.example";
  // The longest a refill holds the frame; a reply that takes longer counts as a connection failure.
  double timeoutSeconds = 2.0;
  // Real seconds after a failed refill in which no new one is sent, so an outage cannot stall
  // frame after frame.
  double backOffSeconds = 10.0;
};

// Serves the slot engine's remote source: integers scaled from a queue of random bytes, refilled
// from the service in bulk while the calling frame waits. The queue is shared by every machine.
class SolvaneGamesRNGProvider {
 public:
  // Takes the settings and serves the remote source from now on (until the next Runtime).
  static void Configure(const SolvaneGamesRNGSettings& settings);
  static const SolvaneGamesRNGSettings& settings();
  // The service's whole-result and bulk-byte addresses.
  static std::string ResultAddress();
  static std::string BulkAddress();

  // The next integer from min to max − 1, scaled from the oldest queued byte; 0 when the service
  // gave nothing, which is reported to the slot engine's source selector as a failed draw.
  static int GetResultFromRNG(int min, int max);
  // Bytes received and not yet used, oldest first.
  static std::deque<int>& rngResultQueue();
  // A byte 0-255 scaled to min..max − 1 in single precision: max − 1 only for 255.
  static int Scale(int byte, int min, int max);
};
