/*
 * Loads clips into audio sources kept in two maps, one for sounds and one for music, and plays
 * them by id. Create registers a single manager, and Initialize gives it a container with a child
 * for each kind; AddSound and AddMusic then fill the maps through Add, and the play calls look ids
 * up there. Missing resources and unknown ids end in silence rather than an error, and the mute
 * flag is checked at the moment of playing.
 */
#include "casino/videopoker/audio_manager.h"

#include <memory>

#include "casino/videopoker/audio_mixer_array.h"
#include "casino/videopoker/registered.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/math/rotation.h"
#include "foundation/utils/scene_object_utils.h"

namespace Game::Scripts::Audio {
namespace {

constexpr float kUnmuteSeconds = 0.5f;

}  // namespace

AudioManager* AudioManager::Instance() { return Registered<AudioManager>::Find(); }

AudioManager& AudioManager::Create(std::string_view containerPath) {
  // A later call returns the first manager and ignores its own path.
  if (AudioManager* registered = Instance()) return *registered;
  auto manager = std::make_shared<AudioManager>();
  manager->Initialize(containerPath);
  // Registered only after Initialize, so Instance does not hand out a manager whose containers are
  // still being made.
  Registered<AudioManager>::Register(manager);
  return *manager;
}

void AudioManager::Play(std::string_view soundId) {
  if (AudioManager* manager = Instance()) manager->PlaySound(soundId);
}

void AudioManager::Initialize(std::string_view containerPath) {
  const auto containerTemplate = engine::Resources::Load<engine::SceneObject>(containerPath);
  // The child containers stay null, which makes every later Add return early.
  if (!containerTemplate) return;
  audioManagerContainer_ =
      SceneObjectUtils::CreateGameObject(containerTemplate, engine::Vector3(0.0f), engine::Identity());
  soundContainer_ = SceneObjectUtils::FindChildByName(audioManagerContainer_, "Sounds");
  musicContainer_ = SceneObjectUtils::FindChildByName(audioManagerContainer_, "Music");
  audioMixerArray_ = audioManagerContainer_->GetComponent<Components::AudioMixerArray>();
  // The sources hang below the container, so they survive scene loads along with it.
  SceneObjectUtils::SetDontDestroyOnLoad(audioManagerContainer_);
}

void AudioManager::Add(Sources& sources, const engine::Ref<engine::SceneObject>& container,
                       std::string_view sourceTemplate, std::string_view id, std::string_view assetPath) {
  const auto clip = engine::Resources::Load<engine::AudioClip>(assetPath);
  const auto source = engine::Resources::Load<engine::SceneObject>(sourceTemplate);
  // All three are checked before the object is made, so a failure here leaves no stray object in
  // the scene.
  if (!clip || !source || !container) return;
  engine::SceneObject& object = SceneObjectUtils::CreateGameObject(source, engine::Vector3(0.0f), engine::Identity());
  object.SetName(std::string(id));
  object.transform().SetParent(container->transform());
  const engine::Ref<engine::AudioSource> audio = object.GetComponent<engine::AudioSource>();
  if (!audio) return;
  audio->clip = clip;
  // Adding an id again redirects it to the new source.
  sources.insert_or_assign(std::string(id), audio);
}

void AudioManager::AddSound(std::string_view soundId, std::string_view assetPath) {
  Add(sounds_, soundContainer_, kSourceTemplate, soundId, assetPath);
}

void AudioManager::AddMusic(std::string_view songId, std::string_view assetPath) {
  Add(songs_, musicContainer_, kMusicSourceTemplate, songId, assetPath);
}

engine::Ref<engine::AudioSource> AudioManager::Sound(std::string_view soundId) const {
  const auto found = sounds_.find(soundId);
  return found == sounds_.end() ? engine::Ref<engine::AudioSource>() : found->second;
}

void AudioManager::PlaySound(std::string_view soundId) {
  if (isMuted_) return;
  if (const engine::Ref<engine::AudioSource> source = Sound(soundId)) source->Play();
}

void AudioManager::PlayMusic(std::string_view songId) {
  if (isMuted_) return;
  const auto found = songs_.find(songId);
  if (found != songs_.end() && found->second) found->second->Play();
}

// Works while muted too, unlike PlayMusic, so a song started before the mute can still be stopped.
void AudioManager::StopMusic(std::string_view songId) {
  const auto found = songs_.find(songId);
  if (found != songs_.end() && found->second) found->second->Stop();
}

void AudioManager::SetMuted(bool torf) {
  isMuted_ = torf;
  // The flag is already set by now, so refusing to play does not depend on a mixer component.
  if (!audioMixerArray_) return;
  audioMixerArray_->LoadSnapShot(audioMixerArray_->musicAudioMixer, Components::AudioMixerArray::UNMUTE,
                                 kUnmuteSeconds);
  audioMixerArray_->LoadSnapShot(audioMixerArray_->uiAudioMixer, Components::AudioMixerArray::UNMUTE, kUnmuteSeconds);
}

}  // namespace Game::Scripts::Audio
