#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace engine {

// A parsed XML document; nodes handed out stay valid while the document lives.
class XmlDocument {
 public:
  // Throw DataError naming the problem and its byte offset when the text is not well formed
  // (or, for a file, when it cannot be read).
  static XmlDocument FromText(std::string_view text);
  static XmlDocument FromFile(const std::filesystem::path& path);

  pugi::xml_node Root() const { return document_->document_element(); }

  // Every element with this name at any depth, in document order.
  std::vector<pugi::xml_node> ElementsNamed(std::string_view name) const;

 private:
  XmlDocument();

  std::unique_ptr<pugi::xml_document> document_;
};

// The attribute's text; throws DataError when the element has no such attribute.
std::string_view RequiredAttribute(pugi::xml_node element, std::string_view name);

}  // namespace engine
