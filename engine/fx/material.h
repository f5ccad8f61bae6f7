#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

enum class MaterialGlobalIlluminationFlags { None, RealtimeEmissive, BakedEmissive, EmissiveIsBlack };

// Named colour, float and texture properties a later renderer would hand to its shader.
// Reading a property the material does not have answers zero (clear black, no texture).
class Material {
 public:
  explicit Material(std::string name = {}, std::string shaderName = "Standard")
      : name(std::move(name)), shaderName(std::move(shaderName)) {}

  std::string name;
  std::string shaderName;
  MaterialGlobalIlluminationFlags globalIlluminationFlags = MaterialGlobalIlluminationFlags::None;
  int renderQueue = 2000;

  bool HasProperty(std::string_view property) const;

  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetTexture(std::string_view property, std::string textureName);
  std::string GetTexture(std::string_view property) const;

  // The conventional main colour ("_Color") and main texture ("_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }
  std::string mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string textureName) { SetTexture("_MainTex", std::move(textureName)); }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
