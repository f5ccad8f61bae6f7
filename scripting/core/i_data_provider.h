#pragma once

#include <string>
#include <string_view>

#include "engine/core/data_asset.h"

namespace Velmora::Core {

// The key-value store that saved game state goes to; replaceable (DatabaseGeneral::
// ChangeDataProvider). A provider supplies the five text operations; numbers default to their
// invariant text through them, and a missing or unreadable one reads as the default.
class IDataProvider : public engine::DataAsset {
 public:
  std::string title;
  std::string description;

  virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteAll() = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual bool HasKey(std::string_view key) = 0;

  virtual float GetFloat(std::string_view key, float defaultValue);
  virtual int GetInt(std::string_view key, int defaultValue);
  virtual void SetFloat(std::string_view key, float value);
  virtual void SetInt(std::string_view key, int value);
};

}  // namespace Velmora::Core
