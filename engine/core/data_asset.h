#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The base of data assets: plain objects shared by reference (std::shared_ptr) by every user, so
// their state is shared for the run. A named copy is a plain copy with another name.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  std::string name;
};

// A data file under the resources folder; its name is the file name without extension.
class TextAsset final : public DataAsset {
 public:
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
  std::vector<std::uint8_t> bytes;
};

}  // namespace engine
