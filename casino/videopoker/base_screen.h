#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/component_of.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Game::Scripts::UI::Screens {

// The base of the video poker's screens: a plain object that owns one scene object made from its
// UI template and finds its elements by name. A screen lives from its construction (which loads
// it) until its close destroys the root; timed steps run on the core, so they end with it.
class BaseScreen : public std::enable_shared_from_this<BaseScreen> {
 public:
  using OnScreenModalResult = std::function<void(const std::any& result, const std::any& cookie)>;

  virtual ~BaseScreen() = default;
  BaseScreen(const BaseScreen&) = delete;
  BaseScreen& operator=(const BaseScreen&) = delete;

  // Constructs the screen, then loads it: its own fields are in place before OnLoaded runs.
  template <class S, class... Args>
  static std::shared_ptr<S> Make(Args&&... args) {
    auto screen = std::shared_ptr<S>(new S(std::forward<Args>(args)...));
    static_cast<BaseScreen&>(*screen).OnLoaded();
    return screen;
  }

  virtual std::string_view ScreenName() const { return {}; }
  virtual std::string_view Layer() const { return "Window"; }
  // Stores the value and removes the screen (unregistered, its root destroyed).
  virtual void Close(std::any modalResult);

  // The indexed object of that name (the first in depth-first order); a missing one is logged.
  engine::Ref<engine::SceneObject> GetElement(std::string_view name) const;
  template <class T>
  engine::Ref<T> GetElement(std::string_view name) const {
    const engine::Ref<engine::SceneObject> element = GetElement(name);
    return engine::ComponentOf<T>(element);
  }

  const engine::Ref<engine::SceneObject>& Root() const { return root_; }
  const engine::Ref<engine::Animator>& ScreenAnimator() const { return screenAnimator_; }
  const engine::Ref<engine::RectTransform>& RectTransform() const { return recTransform_; }
  engine::Ref<engine::Transform> transform() const;
  const std::any& modalResult() const { return modalResult_; }
  const std::set<std::string, std::less<>>& duplicates() const { return duplicates_; }

  // For a caller that wants to hear how a screen closed, with a value of its own handed back;
  // the screens here close without raising them.
  OnScreenModalResult OnModalResult;
  engine::Event<const std::any&, const std::any&> OnModalResultEvent;
  std::any ModalResultCookie;

 protected:
  // Makes the root from the template resource; a missing template is logged and leaves none.
  explicit BaseScreen(std::string_view templateResource);

  // Plays "show" and indexes the elements.
  virtual void OnLoaded();
  // A direct child of the root (or a "/" path of children), none when absent.
  engine::Ref<engine::SceneObject> Child(std::string_view name) const;
  void SetTrigger(std::string_view trigger) const;
  // The base close with no value, `seconds` of game time from now on the core (never without one).
  void CloseLater(float seconds);
  // Calls the method while the screen lives; a callback that outlives it does nothing.
  template <class S>
  std::function<void()> Call(void (S::*method)()) {
    return [screen = std::weak_ptr<S>(std::static_pointer_cast<S>(shared_from_this())), method] {
      if (const auto alive = screen.lock()) (alive.get()->*method)();
    };
  }

 private:
  std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> elements_;
  std::set<std::string, std::less<>> duplicates_;
  engine::Ref<engine::SceneObject> root_;
  engine::Ref<engine::RectTransform> recTransform_;
  engine::Ref<engine::Animator> screenAnimator_;
  std::any modalResult_;
};

}  // namespace Game::Scripts::UI::Screens
