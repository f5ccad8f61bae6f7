#include "content/scenes/loading_screen.h"

#include "content/scenes/ui_kit.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/scenes/scene_loader.h"

namespace content {
namespace {

// Above the splash (100) and every screen of the game.
constexpr int kLoadingScreenOrder = 1000;

engine::Image& Picture(engine::SceneObject& parent, std::string name, std::string sprite) {
  auto& image = ui::Child(parent, std::move(name)).AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

}  // namespace

void BuildLoadingScreen(engine::SceneObject& loaderRoot, KORVEX::SceneLoader& loader) {
  engine::SceneObject& screen = ui::Child(loaderRoot, "LoadingCanvas");
  auto& canvas = screen.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kLoadingScreenOrder;
  auto& group = screen.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  group.interactable = false;
  group.blocksRaycasts = false;
  canvas.SetEnabled(false);
  Picture(screen, "Backdrop", "LoadingBackdrop");

  engine::Slider& bar = ui::Slider(screen, "ProgressBar", 0.0f, 1.0f);
  bar.SetInteractable(false);
  bar.SetValue(0.0f);
  engine::Image& fill = Picture(screen, "ProgressImage", "LoadingFill");
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);

  loader.loadingCanvas = canvas;
  loader.progressBar = bar;
  loader.progressImage = fill;
  loader.fadeInCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  loader.fadeOutCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // Each load fills the display from empty, not from where the last one left it.
  loader.eventLoadStart.Bind([bar = engine::Ref(bar), fill = engine::Ref(fill)] {
    if (bar) bar->SetValue(0.0f);
    if (fill) fill->SetFillAmount(0.0f);
  });
  // The loader leaves the screen up until told: the new scene is there once the load completes.
  // A silent load never showed it, so there is nothing to fade out.
  loader.eventLoadSuccess.Bind([loader = engine::Ref(loader), canvas = engine::Ref(canvas)] {
    if (loader && canvas && canvas->enabled()) loader->OnHideLoadingScreen();
  });
}

}  // namespace content
