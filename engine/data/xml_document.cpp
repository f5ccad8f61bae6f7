/*
 * Loads XML through pugixml from memory or a file and turns a failed load into a DataError. The
 * parsed tree is held by pointer, so moving an XmlDocument does not move the tree. The nodes and
 * attribute text handed out point into that tree and do not keep it alive.
 */
#include "engine/data/xml_document.h"

#include <string>

#include "engine/data/data_error.h"

namespace engine {

namespace {

void ThrowIfFailed(const pugi::xml_parse_result& result, std::string_view source) {
  if (result) return;
  // A file that could not be read has no meaningful parse offset, so its message leaves the offset
  // out.
  if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
    throw DataError("Cannot read XML from " + std::string(source) + ": " + result.description());
  }
  throw DataError("Bad XML in " + std::string(source) + " at offset " + std::to_string(result.offset) + ": " +
                  result.description());
}

class NamedElementCollector : public pugi::xml_tree_walker {
 public:
  explicit NamedElementCollector(std::string_view name) : name_(name) {}

  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element && name_ == node.name()) found_.push_back(node);
    // Returning false would end the whole traversal, so the walk goes on after matches and
    // mismatches alike.
    return true;
  }

  std::vector<pugi::xml_node> TakeFound() { return std::move(found_); }

 private:
  // Borrowed, so the name must outlive the collector.
  std::string_view name_;
  std::vector<pugi::xml_node> found_;
};

}  // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}

XmlDocument XmlDocument::FromText(std::string_view text) {
  XmlDocument xml;
  // load_buffer parses its own copy, so the caller's text need not outlive this call.
  ThrowIfFailed(xml.document_->load_buffer(text.data(), text.size()), "text");
  return xml;
}

XmlDocument XmlDocument::FromFile(const std::filesystem::path& path) {
  XmlDocument xml;
  ThrowIfFailed(xml.document_->load_file(path.c_str()), path.string());
  return xml;
}

std::vector<pugi::xml_node> XmlDocument::ElementsNamed(std::string_view name) const {
  NamedElementCollector collector(name);
  document_->traverse(collector);
  return collector.TakeFound();
}

std::string_view RequiredAttribute(pugi::xml_node element, std::string_view name) {
  // pugixml wants a null-terminated name, which a string_view does not promise.
  const pugi::xml_attribute attribute = element.attribute(std::string(name).c_str());
  if (!attribute) {
    throw DataError("XML element <" + std::string(element.name()) + "> has no attribute \"" + std::string(name) + "\"");
  }
  return attribute.value();
}

}  // namespace engine
