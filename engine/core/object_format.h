#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

// Engine objects and Refs print as "name (Kind)" in formatted texts; an absent Ref prints empty.
template <class T>
struct fmt::formatter<T, char, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> : fmt::formatter<std::string> {
  auto format(const T& object, fmt::format_context& ctx) const {
    return fmt::formatter<std::string>::format(engine::ToText(object), ctx);
  }
};

template <class T>
struct fmt::formatter<engine::Ref<T>> : fmt::formatter<std::string> {
  auto format(const engine::Ref<T>& ref, fmt::format_context& ctx) const {
    return fmt::formatter<std::string>::format(engine::ToText(ref), ctx);
  }
};
