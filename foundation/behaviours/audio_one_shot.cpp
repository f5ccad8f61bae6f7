/*
 * Plays a playlist sound whenever the object is enabled, on its own source or a temporary one, and
 * can return the object to its pool afterwards. Both branches store the source in
 * _workingAudioSource, which ReleaseWhenFinished watches.
 */
#include "foundation/behaviours/audio_one_shot.h"

#include "foundation/pooling/pool_manager.h"

void AudioOneShot::OnEnable() {
  if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
  if (_useAudiosourceOneshot) {
    _workingAudioSource = _audioClipPlaylist->PlayRandomOneShot(sceneObject(), *_audioSource, false);
    StartRoutine(_audioClipPlaylist->QueueOneShotRemoval(_workingAudioSource));
  } else {
    _workingAudioSource = _audioSource;
    _audioClipPlaylist->PlayRandomClip(*_audioSource, true, false, false, 0.0f);
  }
  // Has to follow the playback: with a source not yet playing, the wait would end at once and
  // release the object.
  if (_despawnOnFinish) StartRoutine(ReleaseWhenFinished());
}

engine::Routine AudioOneShot::ReleaseWhenFinished() {
  while (_workingAudioSource && _workingAudioSource->isPlaying()) co_await engine::NextFrame();
  // The removal routine ends with the release, which deactivates the object before it runs.
  if (_useAudiosourceOneshot && _workingAudioSource) engine::Destroy(_workingAudioSource);
  KORVEX::ObjectPooling::PoolManager::ReleaseGameObjectToPool(sceneObject());
}
