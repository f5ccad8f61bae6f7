/*
 * Draws a random entry of the list for the image at whichever of the three lifecycle moments are
 * switched on.
 */
#include "foundation/ui/image_random_sprite.h"

#include "engine/math/random.h"

namespace KORVEX {

void ImageRandomSprite::SetImageSprite() {
  if (sprites.empty() || !image) return;
  // Relies on Range leaving out its upper bound: three sprites give index 0, 1 or 2.
  image->sprite = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
}

void ImageRandomSprite::Awake() {
  image = GetComponent<engine::Image>();
  if (setWhenCreated) SetImageSprite();
}

void ImageRandomSprite::OnEnable() {
  if (setWhenEnabled) SetImageSprite();
}

void ImageRandomSprite::Start() {
  if (setWhenStarted) SetImageSprite();
}

}  // namespace KORVEX
