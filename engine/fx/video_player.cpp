/*
 * Pausing is the one transition that checks the current state first.
 */
#include "engine/fx/video_player.h"

namespace engine {

void VideoPlayer::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

}  // namespace engine
