/*
 * Steps through the machine's computed wins as a small state machine driven by Update, which does
 * nothing unless the slot is in its playingwins state. Each step picks the next index, makes that
 * win current and builds its boxes; once its time is up the boxes go and a gap follows. Boxes have
 * to be released while currentWin still names the win they were made for, because pooled ones find
 * their symbol index through it.
 */
#include "casino/slots/slot_wins.h"

#include "casino/slots/slot.h"
#include "casino/slots/slot_compute.h"
#include "casino/slots/slot_lines.h"
#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_reel.h"
#include "engine/core/assert.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"

namespace {

// Puts a box on a symbol, where the symbol is.
void PlaceOn(engine::SceneObject& box, const engine::Ref<engine::SceneObject>& symbol) {
  box.transform().SetParent(engine::Ref<engine::Transform>(symbol->transform()));
  box.transform().SetPosition(symbol->transform().position());
  box.SetActive(true);
}

}  // namespace

void SlotWins::Start() { slot = GetComponent<Slot>(); }

void SlotWins::Update() {
  if (!slot || slot->state != SlotState::playingwins) return;
  switch (playingstate) {
    case PlayingWinsState::starting:
      showNextWin();
      playingstate = PlayingWinsState::playing;
      break;
    case PlayingWinsState::playing:
      // The time is checked before the frame is added, and strictly: with showWinTime 2 and frames
      // of 0.5 s the sum reaches 2.5 on the fifth frame and the boxes go on the sixth.
      if (winTimeout > showWinTime) {
        winTimeout = 0.0f;
        releaseWinBoxes();
        releaseLineBoxes();
        playingstate = PlayingWinsState::between;
        slot->beginDelayOnWin(currentWin);
      } else {
        winTimeout += engine::Time::deltaTime();
      }
      break;
    case PlayingWinsState::between:
      // Pausing is looked at only in the gap, so a win on show finishes its time first. winTimeout
      // is kept while suspended, and the gap resumes where it stopped.
      if (pause) {
        playingstate = PlayingWinsState::suspended;
      } else if (winTimeout > delayBetweenShowingWins) {
        playingstate = PlayingWinsState::playing;
        showNextWin();
        winTimeout = 0.0f;
      } else {
        winTimeout += engine::Time::deltaTime();
      }
      break;
    case PlayingWinsState::suspended:
      if (!pause) playingstate = PlayingWinsState::between;
      break;
  }
}

void SlotWins::reset() {
  playingstate = PlayingWinsState::starting;
  // Comes before currentWin is cleared: with no current win every pooled box would be returned
  // with index -1.
  releaseWinBoxes();
  releaseLineBoxes();
  currentWin = nullptr;
  winTimeout = 0.0f;
  winLineOffset = -1;
  winDisplayCount = 0;
  cycled = false;
  if (slot && slot->refs.lines) slot->refs.lines->hideLines();
}

int SlotWins::findNextWin() {
  const int next = winLineOffset + 1;
  if (!slot || !slot->refs.compute || slot->refs.compute->lineResultData.empty()) return -1;
  // With three wins, offsets 0 to 2 are returned in turn; 3 is not held, so the loop is counted,
  // the slot is told and 0 comes back. cycled then stays set until reset, which marks later
  // showings as repeats.
  if (SlotHolds(slot->refs.compute->lineResultData, next)) return next;
  cycled = true;
  winLineOffset = 0;
  ++winDisplayCount;
  slot->completedWinDisplayCycle(winDisplayCount);
  return 0;
}

void SlotWins::showNextWin() {
  const int next = findNextWin();
  winLineOffset = next;
  if (next < 0) return;
  ENGINE_ASSERT(SlotHolds(slot->refs.compute->lineResultData, next), "findNextWin answers a listed win or -1");
  winTimeout = 0.0f;
  currentWin = slot->refs.compute->lineResultData[static_cast<std::size_t>(next)];
  slot->displayedWinLine(currentWin, !cycled);
  // Scatter and anywhere wins are walked by their own symbol list, others by reel. A line win with
  // 3 matches on 5 reels gets win boxes for 0 to 2 and line boxes for 3 and 4.
  const bool anyPosition = currentWin->setType == SetsType::scatter || currentWin->setType == SetsType::anywhere;
  const int count = anyPosition ? static_cast<int>(currentWin->symbols.size()) : slot->numberOfReels;
  for (int k = 0; k < count; ++k) {
    if (k < currentWin->matches) {
      if (const auto* symbol = SlotAt(currentWin->symbols, k)) addWinBox(*symbol);
    } else {
      addLineBox(k);
    }
  }
}

void SlotWins::addWinBox(const engine::Ref<engine::SceneObject>& symbol) {
  const int index = SymbolIndexOf(symbol);
  const auto* prefab = SlotAt(slot->winboxPrefabs, index);
  if (!symbol || !prefab || !*prefab) return;
  engine::Ref<engine::SceneObject> box =
      slot->usePool ? slot->getWinboxFromPool(index) : engine::Ref<engine::SceneObject>();
  // Reached without pooling or when the pool gives no box. Only a fresh copy is multiplied by the
  // machine's scale here.
  if (!box) {
    engine::SceneObject& copy = engine::Instantiate(*prefab);
    copy.transform().SetLocalScale(copy.transform().localScale() * slot->transform().localScale());
    box = engine::Ref<engine::SceneObject>(copy);
  }
  PlaceOn(*box, symbol);
  winboxes.push_back(box);
}

void SlotWins::addLineBox(int reelKey) {
  const auto* line = SlotAt(slot->lines, currentWin->lineNumber);
  if (!slot->lineboxPrefab || !line) return;
  const auto reel = slot->reels.find(reelKey);
  const int* position = SlotAt(line->positions, reelKey);
  // A reel key with no row on the line, or no reel behind it, simply gets no line box.
  if (!position || reel == slot->reels.end() || !reel->second) return;
  const auto* symbolAt = SlotAt(reel->second->symbols, *position);
  if (!symbolAt) return;
  const engine::Ref<engine::SceneObject> symbol = *symbolAt;
  if (!symbol) return;
  engine::SceneObject& box = engine::Instantiate(slot->lineboxPrefab);
  box.transform().SetLocalScale(box.transform().localScale() * slot->transform().localScale());
  PlaceOn(box, symbol);
  lineboxes.push_back(engine::Ref<engine::SceneObject>(box));
}

void SlotWins::releaseWinBoxes() {
  for (std::size_t k = 0; k < winboxes.size(); ++k) {
    const engine::Ref<engine::SceneObject>& box = winboxes[k];
    if (!box) continue;
    if (slot && slot->usePool) {
      const int index = currentWin && k < currentWin->symbols.size() ? SymbolIndexOf(currentWin->symbols[k]) : -1;
      slot->returnWinboxToPool(box, index);
    } else {
      engine::Destroy(box);
    }
  }
  winboxes.clear();
}

void SlotWins::releaseLineBoxes() {
  for (const auto& box : lineboxes) {
    if (box) engine::Destroy(box);
  }
  lineboxes.clear();
}
