#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FormFile {
  std::string fileName;
  std::string mimeType;
  std::vector<std::uint8_t> data;
};

struct FormField {
  std::string name;
  std::string value;             // text fields
  std::optional<FormFile> file;  // binary parts
};

// Fields of a form post, sent in the order they were added. A form with a binary part
// goes out as multipart data; otherwise as a URL-encoded body.
class WebForm {
 public:
  static constexpr std::string_view kDefaultFileName = "file.dat";
  static constexpr std::string_view kDefaultMimeType = "application/octet-stream";

  void AddField(std::string name, std::string value);
  void AddBinaryData(std::string name, std::vector<std::uint8_t> data,
                     std::string fileName = std::string(kDefaultFileName),
                     std::string mimeType = std::string(kDefaultMimeType));

  const std::vector<FormField>& fields() const { return fields_; }
  bool isMultipart() const;
  // The body of a URL-encoded post: "name=value&..." in field order.
  std::string UrlEncoded() const;

 private:
  std::vector<FormField> fields_;
};

// Form encoding of one name or value: unreserved characters stay, a space becomes "+",
// every other byte becomes "%XX" in upper-case hexadecimal.
std::string FormUrlEncode(std::string_view text);

}  // namespace engine
