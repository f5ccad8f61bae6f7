/*
 * Checks the labels of a domain name, then lets libidn2 convert it. A refusal from either step
 * becomes a DataError that quotes the name.
 */
#include "engine/data/domain_name.h"

#include <idn2.h>

#include <cstdlib>
#include <memory>

#include "engine/data/data_error.h"

namespace engine {

namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view reason) {
  std::string shown;  // a zero character would cut the message short
  for (const char c : name) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  throw DataError("Invalid domain name \"" + shown + "\": " + std::string(reason));
}

void CheckLabels(std::string_view name) {
  if (name.empty()) Refuse(name, "it is empty");
  // The conversion takes a C string, which would end at the zero: "a\0b" would be converted as
  // "a".
  if (name.find('\0') != name.npos) Refuse(name, "it holds a zero character");
  // Just one dot is taken off, so "a.b." passes while "a.." and "." still leave an empty label to
  // refuse.
  std::string_view labels = name.ends_with('.') ? name.substr(0, name.size() - 1) : name;
  for (std::size_t start = 0;;) {
    const std::size_t end = labels.find('.', start);
    if (labels.substr(start, end - start).empty()) Refuse(name, "it has an empty label");
    if (end == labels.npos) return;
    start = end + 1;
  }
}

}  // namespace

std::string DomainToAscii(std::string_view name) {
  CheckLabels(name);
  char* converted = nullptr;
  const int status = idn2_to_ascii_8z(std::string(name).c_str(), &converted, IDN2_NONTRANSITIONAL);
  // Owned before the status check, so the buffer is freed when Refuse throws too.
  const std::unique_ptr<char, decltype(&std::free)> owned(converted, &std::free);
  if (status != IDN2_OK) Refuse(name, idn2_strerror(status));
  return owned.get();
}

}  // namespace engine
