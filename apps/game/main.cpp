// The game executable: boots the build list from scene 0 and plays the frames it is asked for.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "content/build_list.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace {

struct Options {
  int frames = 1;
  double frameStep = 1.0 / 60.0;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const std::optional<std::string_view> value =
        i + 1 < argc ? std::optional<std::string_view>(argv[i + 1]) : std::nullopt;
    if (flag == "--frames" && value) {
      auto frames = ParseNumber<int>(*value);
      if (!frames || *frames < 0) return std::nullopt;
      options.frames = *frames;
    } else if (flag == "--frame-step" && value) {
      auto step = ParseNumber<double>(*value);
      if (!step || !(*step > 0.0)) return std::nullopt;
      options.frameStep = *step;
    } else {
      return std::nullopt;
    }
    ++i;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: game [--frames N] [--frame-step SECONDS]\n");
    return 2;
  }
  engine::Runtime runtime;
  runtime.SetFrameStep(options->frameStep);
  content::RegisterBuildList();
  if (engine::SceneManager::sceneCountInBuildSettings() > 0) engine::SceneManager::LoadScene(0);
  for (int frame = 0; frame < options->frames && !runtime.hasQuit(); ++frame) runtime.Step();
  return 0;
}
