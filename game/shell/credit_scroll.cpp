/*
 * Runs the credits from fade to removal and keeps their panel sized to the screen. CreditScroll
 * waits in Update for the fade image, starts one delayed routine that sets `doScroll`, then moves
 * the panel until it is far enough to destroy the canvas. CreditScrollResizer reads that flag
 * through `Instance`, so that a resize does not throw a running roll back to its start.
 */
#include "game/shell/credit_scroll.h"

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/ui/ui_screen.h"
#include "foundation/kit/claim_instance.h"

void CreditScroll::Awake() { KORVEX::ClaimInstance(Instance, *this, KORVEX::Refused::Object); }

void CreditScroll::Start() {
  if (!FadeScreenImage) {
    if (const engine::Ref<engine::SceneObject> panel = engine::Find("_ProductionCreditsCanvas/FadeScreenPanel")) {
      FadeScreenImage = panel->GetComponent<engine::Image>();
    }
  }
  if (ScrollPanel) panel_ = ScrollPanel->GetComponent<engine::RectTransform>();
}

void CreditScroll::Update() {
  if (FadeScreenImage && FadeScreenImage->enabled()) return;
  if (!doScroll) {
    // Update comes here every frame until the delay is over; the flag keeps it from starting a
    // routine each time.
    if (!scrollScheduled_) {
      scrollScheduled_ = true;
      StartRoutine(BeginScrolling());
    }
    return;
  }
  if (!panel_) return;
  // With a sizeDelta.y of 4000 the roll ends at y = 2000; from y = 0 at a ScrollSpeed of 100 that
  // takes 20 seconds.
  if (panel_->anchoredPosition.y < panel_->sizeDelta.y / 2.0f) {
    panel_->anchoredPosition.y += ScrollSpeed * engine::Time::unscaledDeltaTime();
  } else {
    DestroyCreditCanvas();
  }
}

engine::Routine CreditScroll::BeginScrolling() {
  co_await engine::RealSeconds(ScrollDelay);
  doScroll = true;
}

void CreditScroll::ExitCreditsButtonClick(float delay) { StartRoutine(ExitAfter(delay)); }

engine::Routine CreditScroll::ExitAfter(float delay) {
  // This counts level time, unlike the real-time start delay. With a delay of 0 the loop is never
  // entered.
  const float from = engine::Time::timeSinceLevelLoad();
  while (engine::Time::timeSinceLevelLoad() - from < delay) co_await engine::NextFrame();
  DestroyCreditCanvas();
}

void CreditScroll::DestroyCreditCanvas() {
  if (ProductionCreditsCanvas) engine::Destroy(ProductionCreditsCanvas);
}

void CreditScrollResizer::OnUiPass() {
  if (!rect_) return;
  const float width = rect_->rect().width;
  // Remembering the last width stops the panel from being resized in every pass. A width of 800
  // with the multiplier 4 gives a sizeDelta.y of 3200.
  if (width > engine::UiScreen::size().x || width == lastRectWidth) return;
  lastRectWidth = width;
  rect_->sizeDelta = {0.0f, width * static_cast<float>(m_heightMultiplier)};
  const engine::Ref<CreditScroll> roll = CreditScroll::Instance.get();
  if (!updatingY && !(roll && roll->IsScrolling())) Reposition();
}

void CreditScrollResizer::Reposition() { StartRoutine(RepositionNextFrame()); }

engine::Routine CreditScrollResizer::RepositionNextFrame() {
  // Set while a move is pending, so further UI passes do not queue another one. The height is read
  // only after the wait, hence from the panel as it is a frame later.
  updatingY = true;
  co_await engine::NextFrame();
  updatingY = false;
  if (!rect_) co_return;
  // A screen 1080 wide and a panel 4320 high give the position (540, -2160, 0).
  transform().SetPosition({engine::UiScreen::size().x / 2.0f, -rect_->rect().height / 2.0f, 0.0f});
}
