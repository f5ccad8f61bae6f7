/*
 * Implements the engine-object helpers that need the audio, image, camera and renderer headers.
 * The numeric ones widen to double, work there and narrow only the result.
 */
#include "foundation/kit/extension_methods.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/fx/camera.h"
#include "engine/fx/camera_projection.h"
#include "engine/fx/renderer.h"
#include "engine/ui/image.h"

void ExtensionMethods::PlayOneShot(engine::AudioSource& source) {
  if (!source.clip) {
    engine::Log::Error("No AudioClip present for {}", source);
    return;
  }
  source.PlayOneShot(source.clip);
}

float ExtensionMethods::Round(float value, int decimals, engine::MidpointRounding rounding) {
  return static_cast<float>(engine::Round(static_cast<double>(value), decimals, rounding));
}

float ExtensionMethods::Truncate(float value) {
  // 1.239 becomes 123.9, is cut to 123 and divided back to 1.23; in double the multiplication
  // cannot overflow for any finite float.
  return static_cast<float>(std::trunc(static_cast<double>(value) * 100.0) / 100.0);
}

void ExtensionMethods::SetColor(engine::Image& image, const engine::Color& color) { image.color = color; }

bool ExtensionMethods::IsVisibleFrom(const engine::Renderer& renderer, const engine::Ref<engine::Camera>& camera) {
  // The camera is tested first, so a missing one is never dereferenced.
  return camera && engine::TestPlanesAABB(camera->CalculateFrustumPlanes(), renderer.bounds());
}
