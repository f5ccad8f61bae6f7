// Arbitrary text as an XML document: text that is not well formed is a DataError naming its
// offset; a document that reads answers its elements and their attributes.
#include "engine/data/xml_document.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/data_error.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::XmlDocument document = engine::XmlDocument::FromText(fuzz::TextOf(data, size));
    const pugi::xml_node root = document.Root();
    for (const pugi::xml_node element : document.ElementsNamed(root.name())) {
      for (const pugi::xml_attribute attribute : element.attributes()) {
        (void)engine::RequiredAttribute(element, attribute.name());
      }
    }
    (void)document.ElementsNamed("Ability");
  } catch (const engine::DataError&) {
  }
  return 0;
}
