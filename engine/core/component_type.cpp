/*
 * Derives the names a component type is known by from its C++ run-time type. The constructor
 * demangles that name, decides from the text whether the type may be registered, and stores the
 * dotted form, while cppName demangles afresh on each call.
 */
#include "engine/core/component_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kAnonymous = "(anonymous namespace)::";

std::string Demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  // Falls back to the raw mangled name if demangling fails. The buffer comes from malloc, hence
  // free as its deleter.
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// "engine::Light" reads "engine.Light"; anonymous namespaces are left out.
std::string Dotted(std::string_view name) {
  std::string dotted;
  while (!name.empty()) {
    if (name.starts_with(kAnonymous)) {
      name.remove_prefix(kAnonymous.size());
    } else if (name.starts_with("::")) {
      dotted += '.';
      name.remove_prefix(2);
    } else {
      dotted += name.front();
      name.remove_prefix(1);
    }
  }
  return dotted;
}

}  // namespace

ComponentType::ComponentType(std::string_view kindName, const std::type_info& type, std::string_view declaredDottedName,
                             InstanceTest isInstance, Factory create)
    : kindName_(kindName), type_(&type), isInstance_(isInstance), create_(create) {
  const std::string cpp = Demangled(type);
  // Tested on the demangled text because Dotted drops the marker: engine::(anonymous
  // namespace)::Probe becomes engine.Probe.
  programWide_ = !declaredDottedName.empty() || cpp.find(kAnonymous) == std::string::npos;
  dottedName_ = declaredDottedName.empty() ? Dotted(cpp) : std::string(declaredDottedName);
}

std::string ComponentType::cppName() const { return Demangled(*type_); }

}  // namespace engine
