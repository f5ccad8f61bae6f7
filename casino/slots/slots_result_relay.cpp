#include "casino/slots/slots_result_relay.h"

#include <string_view>

#include "casino/slots/integer_grid.h"
#include "casino/slots/slot.h"
#include "casino/slots/solvane_games_rng_provider.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace SolvaneGames {
namespace {

// What the log lines call an address: the text after its last "/".
std::string_view PageName(std::string_view uri) { return uri.substr(uri.rfind('/') + 1); }

}  // namespace

SlotsResultRelay::SlotsResultRelay() : _url(SolvaneGamesRNGProvider::ResultAddress()) {}

void SlotsResultRelay::OnEnable() {
  Slot::OnSpinBegin.Add(*this, &SlotsResultRelay::OnSpinBegin);
  Slot::OnSpinDone.Add(*this, &SlotsResultRelay::OnSpinDone);
  Slot::OnSpinSnap.Add(*this, &SlotsResultRelay::OnSpinSnap);
}

void SlotsResultRelay::OnDisable() {
  Slot::OnSpinBegin.Remove(*this, &SlotsResultRelay::OnSpinBegin);
  Slot::OnSpinDone.Remove(*this, &SlotsResultRelay::OnSpinDone);
  Slot::OnSpinSnap.Remove(*this, &SlotsResultRelay::OnSpinSnap);
}

void SlotsResultRelay::OnSpinBegin(SlotWinDataPtr /*lastWin*/) { OnCondition(ResultCondition::OnSpinBegin); }

void SlotsResultRelay::OnSpinDone(int /*totalWon*/, int /*totalBet*/) { OnCondition(ResultCondition::OnSpinDone); }

void SlotsResultRelay::OnSpinSnap() { OnCondition(ResultCondition::OnSpinSnap); }

void SlotsResultRelay::OnCondition(ResultCondition condition) {
  if (condition == _resultCondition) GetURLResult();
}

void SlotsResultRelay::GetURLResult() {
  // The routine runs up to its first wait first, so a waiting machine's request is already out
  // when the event's listeners run.
  StartRoutine(DownloadURL(_url));
  _onGetResult.Invoke();
}

void SlotsResultRelay::RequestURLDownload(const std::string& url) { StartRoutine(DownloadURL(url)); }

engine::Routine SlotsResultRelay::DownloadURL(std::string uri) {
  if (downloading_) co_return;
  downloading_ = true;
  // Cleared however the routine ends, its owner's deactivation included.
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{downloading_};
  while (_slotGame && !_slotGame->waitingForResult) co_await engine::NextFrame();
  if (!_slotGame) {
    engine::Log::Error("The result relay on {} has no slot machine", sceneObject().name());
    co_return;
  }
  if (_logDebugInfo) engine::Log::Info("Sending URL: {}", uri);
  engine::HttpRequestOptions options;
  options.timeoutSeconds = _replyWaitSeconds;
  const engine::HttpRequest request = co_await engine::HttpClient::Current().Get(uri, {}, options);
  SlotGrid grid;
  switch (request.result()) {
    case engine::HttpResult::Success:
      if (_logDebugInfo) engine::Log::Info("{}:\nReceived: {}", PageName(uri), request.text());
      if (const auto read = ReadIntegerGrid(request.text()); read && HoldsAnyElement(*read)) grid = *read;
      break;
    case engine::HttpResult::ProtocolError:
      if (_logDebugInfo) engine::Log::Error("{}: HTTP Error: {}", PageName(uri), request.error());
      break;
    default:
      if (_logDebugInfo) engine::Log::Error("{}: Error: {}", PageName(uri), request.error());
      break;
  }
  // The machine may have gone, or stopped waiting, while the request was out.
  if (!_slotGame || !_slotGame->waitingForResult) co_return;
  if (!grid.empty()) {
    _slotGame->supplyResultToSpin(grid);
  } else {
    _slotGame->endWaitingForResult();
  }
}

}  // namespace SolvaneGames
