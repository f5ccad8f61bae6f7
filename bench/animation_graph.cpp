// One frame of animators each driven by a graph of 20 nodes (a controller and nine clips layered
// by a chain of two-input mixers under a one-input output, as characters layer their moves),
// against the plain loop that sums the same nodes' weights down the same tree.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/per_item.h"
#include "engine/anim/animator.h"
#include "engine/core/core.h"

namespace {

using bench::PerItem;

constexpr int kAnimators = 100;
constexpr int kLayeredClips = 9;
constexpr int kNodes = 2 + 2 * kLayeredClips;  // output, controller, and a mixer and a clip per layer
constexpr float kFrame = 1.0f / 60.0f;

// The weight of clip i's input, and of the input that carries what lies below it.
float ClipWeight(int i) { return 0.1f + 0.05f * static_cast<float>(i); }
float BelowWeight(int i) { return 1.0f - 0.02f * static_cast<float>(i); }

std::shared_ptr<engine::AnimatorController> Locomotion() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState walk;
  walk.name = "Walk";
  walk.motion = std::make_shared<engine::AnimationClip>("walk", 1.0f, true);
  controller->layers.push_back(engine::AnimatorControllerLayer{"Base Layer", 1.0f, {walk}, "", {}});
  return controller;
}

engine::AnimationGraphPtr LayeredGraph(const engine::AnimatorControllerPtr& controller,
                                       const std::vector<engine::AnimationClipPtr>& clips) {
  auto graph = std::make_shared<engine::AnimationGraph>("Character Graph");
  engine::AnimationNodeId below = graph->AddController(controller);
  for (int i = 0; i < kLayeredClips; ++i) {
    const engine::AnimationNodeId mixer = graph->AddMixer(2);
    graph->Connect(below, mixer, 0, BelowWeight(i));
    graph->Connect(graph->AddClip(clips[static_cast<std::size_t>(i)]), mixer, 1, ClipWeight(i));
    below = mixer;
  }
  const engine::AnimationNodeId output = graph->AddMixer(1);
  graph->Connect(below, output, 0);
  graph->SetOutput(output);
  graph->Play();
  return graph;
}

void GraphFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  engine::Runtime runtime;
  runtime.SetFrameStep(kFrame);
  engine::Time::SetFixedDeltaTime(0.0f);
  const auto controller = Locomotion();
  std::vector<engine::AnimationClipPtr> clips;
  for (int i = 0; i < kLayeredClips; ++i) clips.push_back(std::make_shared<engine::AnimationClip>("move", 1.5f, true));
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < kAnimators; ++i) {
    engine::Animator& animator = engine::CreateObject("Character").AddComponent<engine::Animator>();
    animator.SetGraph(LayeredGraph(controller, clips));
    animators.push_back(&animator);
  }
  float sum = 0.0f;
  for (auto _ : state) {
    runtime.Step();
    for (const engine::Animator* animator : animators) sum += animator->playingClips().front().weight;
  }
  benchmark::DoNotOptimize(sum);
  PerItem(state, kAnimators);
}
BENCHMARK(GraphFrame);

// The same tree as arrays, parents before children: each node's effective weight is its input's
// weight times its parent's, and the clips' weights are summed.
struct PlainTree {
  std::array<int, kNodes> parent{};
  std::array<float, kNodes> weight{};
  std::array<bool, kNodes> isClip{};
};

PlainTree LayeredTree() {
  PlainTree tree;
  tree.parent[0] = -1;
  tree.weight[0] = 1.0f;
  int above = 0;  // the output, then each layer's mixer from the top down
  for (int i = kLayeredClips - 1; i >= 0; --i) {
    const int mixer = 1 + 2 * (kLayeredClips - 1 - i);
    tree.parent[static_cast<std::size_t>(mixer)] = above;
    tree.weight[static_cast<std::size_t>(mixer)] = i == kLayeredClips - 1 ? 1.0f : BelowWeight(i + 1);
    tree.parent[static_cast<std::size_t>(mixer + 1)] = mixer;
    tree.weight[static_cast<std::size_t>(mixer + 1)] = ClipWeight(i);
    tree.isClip[static_cast<std::size_t>(mixer + 1)] = true;
    above = mixer;
  }
  tree.parent[kNodes - 1] = above;  // the controller, whose one clip counts too
  tree.weight[kNodes - 1] = BelowWeight(0);
  tree.isClip[kNodes - 1] = true;
  return tree;
}

void PlainWeightSum(benchmark::State& state) {
  const PlainTree tree = LayeredTree();
  std::vector<std::array<float, kNodes>> effective(kAnimators);
  float sum = 0.0f;
  for (auto _ : state) {
    for (std::array<float, kNodes>& weights : effective) {
      benchmark::DoNotOptimize(weights.data());
      weights[0] = tree.weight[0];
      for (std::size_t node = 1; node < kNodes; ++node) {
        weights[node] = tree.weight[node] * weights[static_cast<std::size_t>(tree.parent[node])];
        if (tree.isClip[node]) sum += weights[node];
      }
    }
  }
  benchmark::DoNotOptimize(sum);
  PerItem(state, kAnimators);
}
BENCHMARK(PlainWeightSum);

}  // namespace
