/*
 * Runs the registered functions first, then the live hooks, newest first. Hooks link themselves
 * into a list on construction and out of it on destruction.
 */
#include "engine/reset/static_reset.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Functions() {
  // Built on first use, so static initializers in other source files can register in whatever
  // order they run.
  static std::vector<std::function<void()>> functions;
  return functions;
}

// The live hooks, as an intrusive list so that registering costs no allocation.
ResetHook* firstHook = nullptr;

}  // namespace

void StaticReset::Register(std::function<void()> reset) { Functions().push_back(std::move(reset)); }

void StaticReset::RunAll() {
  for (const auto& reset : Functions()) reset();
  // The next link is read after the reset, so a hook must not destroy itself in it.
  for (ResetHook* hook = firstHook; hook; hook = hook->next_) hook->Reset();
}

ResetHook::ResetHook() : next_(firstHook) {
  if (firstHook) firstHook->previous_ = this;
  firstHook = this;
}

// A copy links itself in as a new hook; taking over the other's links would corrupt the list.
ResetHook::ResetHook(const ResetHook&) : ResetHook() {}

ResetHook::~ResetHook() {
  if (previous_) {
    previous_->next_ = next_;
  } else {
    firstHook = next_;
  }
  if (next_) next_->previous_ = previous_;
}

}  // namespace engine
