/*
 * Keeps the single engine instance in a file-local pointer and forwards calls to the detail::World
 * it owns. Construction resets static state, builds the world and only then publishes the pointer.
 * Step and AdvanceSeconds both drive World::Step, the first with the stored frame step, the second
 * with a time span cut into frames.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/static_reset.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/math/session_seed.h"
#include "engine/text/culture.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() {
  if (current) throw std::logic_error("Only one Runtime can exist at a time");
  StaticReset::RunAll();
  // The modules below the core cannot register with it, so it resets their state itself.
  SessionSeed::Clear();
  Random::Reset();
  Culture::ResetCurrent();
  world_ = std::make_unique<detail::World>();
  // Set last, so a constructor that throws earlier leaves no instance registered and a later
  // attempt can succeed.
  current = this;
}

Runtime::~Runtime() {
  // The pointer and the world stay in place during teardown, so code that it reaches can still use
  // Current().
  world_->TearDown();
  world_.reset();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("No engine Runtime exists");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

RuntimeModule* Runtime::FindModule(std::type_index type) const { return world_->FindModule(type); }

RuntimeModule& Runtime::AddModule(std::type_index type, std::unique_ptr<RuntimeModule> module) {
  return world_->AddModule(type, std::move(module));
}

void Runtime::Step() { world_->Step(world_->clock.frameStep); }

void Runtime::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Runtime::AdvanceSeconds(double seconds) {
  const double step = world_->clock.frameStep;
  // A remainder this small is rounding, not a frame.
  const double tolerance = step * 1e-6;
  // With a step of 0.25, 0.6 seconds run as 0.25, 0.25 and 0.1. Zero or negative spans run no
  // frame.
  while (seconds > tolerance) {
    const double frame = seconds < step + tolerance ? seconds : step;
    world_->Step(frame);
    seconds -= frame;
  }
}

void Runtime::SetFrameStep(double seconds) {
  // The negated test also refuses NaN, which `seconds <= 0.0` would let through.
  if (!(seconds > 0.0)) throw std::invalid_argument("The frame step must be above 0");
  world_->clock.frameStep = seconds;
}

double Runtime::frameStep() const { return world_->clock.frameStep; }

void Runtime::SetApplicationFocus(bool focused) { world_->SetFocus(focused); }
void Runtime::SetApplicationPause(bool paused) { world_->SetPause(paused); }
void Runtime::SetWallClock(DateTime now) { world_->SetWallClock(now); }
bool Runtime::hasQuit() const { return world_->hasQuit(); }

}  // namespace engine
