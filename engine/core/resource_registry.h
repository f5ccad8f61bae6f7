#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"

namespace engine::detail {

// The resources of one Runtime: registered templates and assets, and the data files of the
// resources folder (listed on first use). Each is made on its first load and kept.
class ResourceRegistry {
 public:
  void RegisterTemplate(std::string path, std::function<void(SceneObject& root)> builder);
  void RegisterAsset(std::string path, std::function<std::shared_ptr<DataAsset>()> make);
  void SetFolder(std::filesystem::path folder);

  const Resource* Find(std::string_view path);
  std::vector<const Resource*> In(std::string_view folder);
  // The data file the resource at `path` is read from; empty for a registered one or none.
  std::filesystem::path FileOf(std::string_view path);
  const std::filesystem::path& folder() const { return folder_; }
  // Forgets what was made (at tear-down, before the objects go).
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Resource resource;
    std::function<void(SceneObject& root)> builder;
    std::function<std::shared_ptr<DataAsset>()> make;
    std::filesystem::path file;
    bool made = false;
  };
  Entry& Add(std::string path);
  void ListFiles();
  const Resource* Made(Entry& entry);

  std::map<std::string, Entry, std::less<>> entries_;
  std::filesystem::path folder_ = "content/resources";
  bool filesListed_ = false;
};

}  // namespace engine::detail
