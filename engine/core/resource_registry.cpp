/*
 * Keeps a map from path to a recipe (builder, maker function or data file) that turns into an
 * object or asset when a lookup first reaches it. Lookups list the folder's files if that is still
 * to be done; Find and In then pass their matches through Made, which fills an entry once. The
 * Resource pointers handed out point into map nodes, so adding other paths leaves them valid,
 * while removing their entry does not.
 */
#include "engine/core/resource_registry.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"

namespace engine::detail {
namespace {

std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Registering a path again resets its entry, so an earlier recipe, file or made result goes and
// the next load starts anew.
ResourceRegistry::Entry& ResourceRegistry::Add(std::string path) {
  Entry& entry = entries_[path];
  entry = Entry{};
  entry.resource.path = std::move(path);
  return entry;
}

void ResourceRegistry::RegisterTemplate(std::string path, std::function<void(SceneObject& root)> builder) {
  Add(std::move(path)).builder = std::move(builder);
}

void ResourceRegistry::RegisterAsset(std::string path, std::function<std::shared_ptr<DataAsset>()> make) {
  Add(std::move(path)).make = std::move(make);
}

void ResourceRegistry::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // Only entries from files have a file set, so registered ones stay, along with what they have
  // made.
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.file.empty(); });
  filesListed_ = false;
}

void ResourceRegistry::ListFiles() {
  // Set first, so a missing folder is tried once and not at every lookup.
  filesListed_ = true;
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) return;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder_, error)) {
    if (!file.is_regular_file()) continue;
    std::filesystem::path relative = std::filesystem::relative(file.path(), folder_, error);
    // Only the last extension goes: "menu.en.json" becomes "menu.en". Of files that then share a
    // path, the first one listed stays.
    relative.replace_extension();
    std::string path = relative.generic_string();
    // Registered templates and assets win over files of the same path.
    if (entries_.contains(path)) continue;
    Add(path).file = file.path();
  }
}

const Resource* ResourceRegistry::Made(Entry& entry) {
  if (entry.made) return &entry.resource;
  // Marked before the work: a builder that loads its own path gets the still empty resource
  // instead of recursing, and an unreadable file is logged once.
  entry.made = true;
  const std::string name(NameOf(entry.resource.path));
  if (entry.builder) {
    entry.resource.object = CreateTemplate(name, entry.builder);
  } else if (entry.make) {
    entry.resource.asset = entry.make();
    if (entry.resource.asset) entry.resource.asset->name = name;
  } else {
    std::ifstream stream(entry.file, std::ios::binary);
    if (!stream) {
      Log::Error("The resource file {} could not be read", entry.file.string());
      return &entry.resource;
    }
    auto text = std::make_shared<TextAsset>();
    text->name = name;
    text->bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    entry.resource.asset = std::move(text);
  }
  return &entry.resource;
}

const Resource* ResourceRegistry::Find(std::string_view path) {
  if (!filesListed_) ListFiles();
  auto found = entries_.find(path);
  return found == entries_.end() ? nullptr : Made(found->second);
}

std::filesystem::path ResourceRegistry::FileOf(std::string_view path) {
  if (!filesListed_) ListFiles();
  const auto found = entries_.find(path);
  return found == entries_.end() ? std::filesystem::path() : found->second.file;
}

std::vector<const Resource*> ResourceRegistry::In(std::string_view folder) {
  if (!filesListed_) ListFiles();
  std::vector<Entry*> matches;
  for (auto& [path, entry] : entries_) {
    // The slash test lets "Data" match "Data/Audio/Hit" but not "Database/Items".
    const bool inside =
        folder.empty() || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
    if (inside) matches.push_back(&entry);
  }
  // Comparing folders first puts "a/z" before "a/b/c", the reverse of the map's plain string
  // order.
  std::sort(matches.begin(), matches.end(), [](const Entry* a, const Entry* b) {
    const std::string_view pathA = a->resource.path;
    const std::string_view pathB = b->resource.path;
    return std::tuple(FolderOf(pathA), NameOf(pathA)) < std::tuple(FolderOf(pathB), NameOf(pathB));
  });
  std::vector<const Resource*> resources;
  // Made after the walk over the map, as a builder may register further resources.
  for (Entry* entry : matches) resources.push_back(Made(*entry));
  return resources;
}

}  // namespace engine::detail
