#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_of.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/reset/static_reset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// A panel's registry of its direct children by name, indexed when the component is created (or
// by cacheGui). A name that is not indexed is logged as "key not found = <name>" and answers
// none; the panel operations then do nothing.
class GUIMgr : public engine::Behaviour {
  ENGINE_COMPONENT(GUIMgr)

 public:
  std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> elements;

  // The kept registry: when none is live, the first GUIMgr of the scene (none when there is none).
  static engine::Ref<GUIMgr> ins();

  void Awake() override { cacheGui(); }
  void OnApplicationQuit() override { s_Instance = engine::Ref<GUIMgr>(); }

  // Indexes the direct children in sibling order; a repeated name stops the indexing with an error.
  void cacheGui();
  engine::Ref<engine::SceneObject> getUI(std::string_view name) const;
  engine::Ref<engine::Text> getText(std::string_view name) const { return get<engine::Text>(name); }
  engine::Ref<engine::InputField> getInputField(std::string_view name) const { return get<engine::InputField>(name); }
  engine::Ref<engine::Slider> getSlider(std::string_view name) const { return get<engine::Slider>(name); }
  engine::Ref<engine::Image> getImage(std::string_view name) const { return get<engine::Image>(name); }
  engine::Ref<engine::Button> getButton(std::string_view name) const { return get<engine::Button>(name); }
  // Activates the panel and draws it above its siblings; the fade time is not applied.
  void activatePanel(std::string_view panelName, float fadeInTime);
  // Makes the panel's canvas group not interactable; it stays active and visible.
  void deactivatePanel(std::string_view panelName);

 private:
  template <class T>
  engine::Ref<T> get(std::string_view name) const {
    const engine::Ref<engine::SceneObject> object = getUI(name);
    return engine::ComponentOf<T>(object);
  }

  static inline engine::Resettable<engine::Ref<GUIMgr>> s_Instance;
};
