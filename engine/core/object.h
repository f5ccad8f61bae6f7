#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/handle_table.h"
#include "engine/core/ref.h"

namespace engine {

// The base of every engine object that game code holds through a Ref: scene objects and their
// components. A copy (by Instantiate) is a new object with its own id and handle.
class Object {
 public:
  virtual ~Object();

  // Unique and non-zero for the whole process.
  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const = 0;
  virtual void SetName(std::string name) = 0;
  // The registered short kind name ("SceneObject", "Transform", "GameScreen").
  virtual std::string_view kindName() const = 0;

  // True only for an object of exactly this kind, not of a kind derived from it.
  template <class T>
  bool IsExactly() const {
    return typeid(*this) == typeid(T);
  }

 protected:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }

 private:
  friend detail::HandleTable::Handle detail::HandleOf(const Object& object);
  int instanceId_;
  detail::HandleTable::Handle handle_;
};

// Destroys a scene object (with its children and components) or a single component at the end
// of the frame, or `delay` seconds of game time later. Until then it still answers; from then on
// every Ref to it reads as absent. Destroying an absent object does nothing.
void Destroy(const Ref<Object>& object, float delay = 0.0f);

// The log text form of an object: "name (Kind)"; empty for an absent one.
std::string ToText(const Object& object);
std::string ToText(const Ref<Object>& object);

}  // namespace engine
