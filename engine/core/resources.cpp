/*
 * Forwards each call to the resource registry of the current World, so what is registered, found
 * or located depends on which world is current at the time of the call. Nothing is cached here.
 */
#include "engine/core/resources.h"

#include "engine/core/resource_files.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {
const Resource* FindResource(std::string_view path) { return CurrentWorld().resources.Find(path); }
std::vector<const Resource*> ResourcesIn(std::string_view folder) { return CurrentWorld().resources.In(folder); }
}  // namespace detail

void Resources::RegisterTemplate(std::string path, std::function<void(SceneObject& root)> builder) {
  detail::CurrentWorld().resources.RegisterTemplate(std::move(path), std::move(builder));
}

void Resources::RegisterAsset(std::string path, std::function<std::shared_ptr<DataAsset>()> make) {
  detail::CurrentWorld().resources.RegisterAsset(std::move(path), std::move(make));
}

// Entries from the former folder's files are dropped, so Resource pointers to them must not be
// used afterwards.
void Resources::SetFolder(std::filesystem::path folder) {
  detail::CurrentWorld().resources.SetFolder(std::move(folder));
}

std::filesystem::path ResourcesFolder() { return detail::CurrentWorld().resources.folder(); }

std::filesystem::path ResourceFile(std::string_view path) { return detail::CurrentWorld().resources.FileOf(path); }

}  // namespace engine
