/*
 * Keeps a material's properties in one map per value type, so a name may hold a colour, a float
 * and a texture at once. Setters and getters go through Put and Find, which share the handling of
 * missing names.
 */
#include "engine/fx/material.h"

namespace engine {
namespace {

template <typename Map>
typename Map::mapped_type Find(const Map& map, std::string_view key) {
  // The maps compare with std::less<>, so the view is looked up without building a string.
  auto found = map.find(key);
  // A missing key gives a value-initialized result, such as 0 for a float, and adds nothing to the
  // map.
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <typename Map, typename Value>
void Put(Map& map, std::string_view key, Value&& value) {
  auto found = map.find(key);
  if (found == map.end()) {
    // Only a new property pays for a string key; an existing one has its value replaced.
    map.emplace(std::string(key), std::forward<Value>(value));
  } else {
    found->second = std::forward<Value>(value);
  }
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
  return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::SetColor(std::string_view property, const Color& value) { Put(colors_, property, value); }
Color Material::GetColor(std::string_view property) const { return Find(colors_, property); }
void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
float Material::GetFloat(std::string_view property) const { return Find(floats_, property); }

void Material::SetTexture(std::string_view property, std::string textureName) {
  Put(textures_, property, std::move(textureName));
}

std::string Material::GetTexture(std::string_view property) const { return Find(textures_, property); }

void Material::DisableKeyword(std::string_view keyword) {
  auto found = keywords_.find(keyword);
  if (found != keywords_.end()) keywords_.erase(found);
}

}  // namespace engine
