/*
 * Counts a displayed number up from zero with an optional sound. GetNumber takes the target from
 * the text, Count arms the animation, and Update advances it each frame until End. Calling Count
 * with no target set ends at 0 on the first update.
 */
#include "game/rewards/count_animation.h"

#include "engine/math/scalar_math.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "game/rewards/slide_animation.h"

namespace {
constexpr float kCountPerSecond = 1000.0f;
constexpr float kCloseEnough = 0.05f;
}  // namespace

void CountAnimation::Awake() {
  if (!text) text = GetComponent<engine::TextGraphic>();
}

void CountAnimation::GetNumber() {
  if (!text) return;
  originalValue = static_cast<float>(engine::TryParseDecimal(text->text).value_or(0.0));
  // Moved in: GCC 12 misreads a literal assigned to a string here (-Wrestrict).
  text->text = std::string("0");
}

void CountAnimation::Count() {
  if (countingAudioSource) {
    countingAudioSource->ignoreListenerPause = true;
    countingAudioSource->ignoreListenerVolume = true;
  }
  actNow = true;
}

void CountAnimation::Update() {
  if (!counting()) return;
  if (countingAudioSource && !countingAudioSource->isPlaying()) countingAudioSource->Play();
  // At 60 frames a second each step is about 16.7, so 2500 takes 2.5 seconds.
  targetValue = engine::MoveTowards(targetValue, originalValue, kCountPerSecond * engine::Time::unscaledDeltaTime());
  Show(targetValue);
  if (originalValue - targetValue <= kCloseEnough) End();
}

void CountAnimation::End() {
  if (countingAudioSource && countingAudioSource->isPlaying()) countingAudioSource->Stop();
  // The count may stop up to 0.05 short, so the exact target is written last.
  Show(originalValue);
  if (const engine::Ref<SlideAnimation> slide = GetComponentInParent<SlideAnimation>()) slide->endedAnimation = true;
  // This flag also keeps counting() false if Count is called again.
  endedAnimation = true;
  SetEnabled(false);
}

void CountAnimation::Show(float value) {
  if (text) text->text = engine::ToText(value, "F0");
}
