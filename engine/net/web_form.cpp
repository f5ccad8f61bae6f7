/*
 * Collects form fields in order and encodes them as the body of a URL-encoded post. One field with
 * a file makes the whole form multipart.
 */
#include "engine/net/web_form.h"

#include <algorithm>

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
  fields_.push_back({std::move(name), std::move(value), std::nullopt});
}

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string mimeType) {
  fields_.push_back({std::move(name), {}, FormFile{std::move(fileName), std::move(mimeType), std::move(data)}});
}

bool WebForm::isMultipart() const {
  return std::any_of(fields_.begin(), fields_.end(), [](const FormField& field) { return field.file.has_value(); });
}

std::string WebForm::UrlEncoded() const {
  std::string body;
  for (const FormField& field : fields_) {
    // Even a field with an empty name and value adds "=", so an empty body means that no field has
    // been written yet.
    if (!body.empty()) body += '&';
    body += FormUrlEncode(field.name);
    body += '=';
    body += FormUrlEncode(field.value);
  }
  return body;
}

namespace {

// Plain ASCII tests: the current locale must not change what goes on the wire.
bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string FormUrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and index outside kHex; as
    // unsigned, 0xE9 splits into 14 and 9 and gives "%E9".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace engine
