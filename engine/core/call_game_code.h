#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace engine {

namespace detail {
void LogGameCodeFailure(std::string_view what, const Object* object, std::string_view message);
}

// The failure boundary around game code that the engine or a module calls: an exception is
// logged as the error "<what> of <name (Kind)>: <message>" and swallowed. Answers whether the
// call returned normally.
template <class F>
bool CallGameCode(std::string_view what, const Object* object, F&& call) {
  try {
    std::forward<F>(call)();
    return true;
  } catch (const std::exception& error) {
    detail::LogGameCodeFailure(what, object, error.what());
  } catch (...) {
    detail::LogGameCodeFailure(what, object, "unknown exception");
  }
  return false;
}

}  // namespace engine
