// The loading screen the game's scene loader shows over each load that is not silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/scenes/scene_events.h"
#include "foundation/scenes/scene_loader.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

using KORVEX::SceneLoader;

class LoadingScreenTest : public LoginRoadTest {
 protected:
  // What the screen showed in each frame of one load, from its request to its completion.
  struct Frames {
    float highestOpacity = 0.0f;
    std::vector<float> bar;
    std::vector<float> fill;
  };

  Frames Follow(SceneLoader& loader, int buildIndex) {
    Frames seen;
    EXPECT_TRUE(StepUntil([&] {
      seen.highestOpacity = std::max(seen.highestOpacity, loader.canvasGroup()->alpha);
      seen.bar.push_back(loader.progressBar->value());
      seen.fill.push_back(loader.progressImage->fillAmount());
      return !loader.isLoading() && engine::SceneManager::GetActiveScene().buildIndex() == buildIndex;
    }));
    return seen;
  }

  static void ExpectRisesToTheEnd(const std::vector<float>& shown) {
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0.0f);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the display never goes back";
    EXPECT_EQ(shown.back(), 1.0f);
  }
};

TEST_F(LoadingScreenTest, EachShownLoadFadesTheScreenInFillsItsProgressAndHidesItOnceLoaded) {
  content::RegisterBuildList(deployment);
  engine::SceneManager::LoadScene(content::kSplashScene);
  runtime.StepFrames(2);
  const engine::Ref<SceneLoader> loader = SceneLoader::instance();
  ASSERT_TRUE(loader);
  ASSERT_TRUE(loader->loadingCanvas && loader->canvasGroup() && loader->progressBar && loader->progressImage);
  EXPECT_FALSE(loader->loadingCanvas->enabled()) << "hidden until a load asks for it";
  EXPECT_EQ(loader->canvasGroup()->alpha, 0.0f);
  EXPECT_FALSE(loader->canvasGroup()->blocksRaycasts) << "it never catches a press meant for the scene";

  // The splash moves on to the login scene through the loader; the second load comes from the
  // channel every scene change goes through (a logout's, back to the login).
  for (const bool requested : {false, true}) {
    if (requested) KORVEX::SceneEvents::loadSceneByIndex.Raise(content::kLoginScene);
    const Frames seen = Follow(*loader, content::kLoginScene);
    EXPECT_EQ(seen.highestOpacity, 1.0f) << requested;
    ExpectRisesToTheEnd(seen.bar);
    ExpectRisesToTheEnd(seen.fill);
    EXPECT_TRUE(StepUntil([&] { return !loader->loadingCanvas->enabled(); })) << "hidden again";
    EXPECT_EQ(loader->canvasGroup()->alpha, 0.0f);
  }

  KORVEX::SceneEvents::loadSceneByIndexSilent.Raise(content::kLoginScene);
  const Frames silent = Follow(*loader, content::kLoginScene);
  EXPECT_EQ(silent.highestOpacity, 0.0f) << "a silent load shows no screen";
  EXPECT_FALSE(loader->loadingCanvas->enabled());
}

}  // namespace
}  // namespace content_test
