#pragma once

#include <string>

#include "casino/slots/slot_records.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"

class Slot;

namespace SolvaneGames {

// Asks the random-number service for a whole spin result on a chosen machine event and hands it
// to `_slotGame` once that machine waits for one. It hears every machine's events. A request
// that fails, an unusable reply or no reply within `_replyWaitSeconds` ends the machine's waiting
// and its reels draw their own symbols, so every waiting spin lands.
class SlotsResultRelay : public engine::Behaviour {
  ENGINE_COMPONENT(SlotsResultRelay)

 public:
  enum class ResultCondition { OnSpinBegin = 0, OnSpinDone = 1, OnSpinSnap = 2 };

  ResultCondition _resultCondition = ResultCondition::OnSpinBegin;
  bool _logDebugInfo = false;
  // Required.
  engine::Ref<Slot> _slotGame;
  // The service's whole-result address when the relay is made.
  std::string _url;
  engine::SceneEvent<> _onGetResult;
  // Real seconds from sending a request to giving up on its reply.
  float _replyWaitSeconds = 5.0f;

  SlotsResultRelay();

  void OnEnable() override;
  void OnDisable() override;

  void OnSpinBegin(SlotWinDataPtr lastWin);
  void OnSpinDone(int totalWon, int totalBet);
  void OnSpinSnap();

  // Starts a request to `_url`, then raises `_onGetResult`.
  void GetURLResult();
  // For scene bindings: a request to another address, with no event.
  void RequestURLDownload(const std::string& url);

 private:
  void OnCondition(ResultCondition condition);
  engine::Routine DownloadURL(std::string uri);

  // A download looks for a waiting spin and serves it; while one is under way a second would only
  // repeat its request and land its reply on a machine that no longer waits.
  bool downloading_ = false;
};

}  // namespace SolvaneGames
