/*
 * Resolves a reference in three steps: both addresses are split into views, the target's parts are
 * picked from one or the other, and the result is joined into a new string. The views point into
 * the caller's text, so nothing in between owns memory except the rebuilt path.
 */
#include "engine/net/uri_reference.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// An unset part differs from an empty one: "a?" has an empty query and keeps its "?" when
// composed, while "a" has none.
struct UriParts {
  std::optional<std::string_view> scheme;
  std::optional<std::string_view> authority;
  std::string_view path;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

// The component split of RFC 3986 appendix B, without a regular expression.
UriParts Split(std::string_view text) {
  UriParts parts;
  const auto schemeEnd = text.find_first_of(":/?#");
  // The first delimiter must be the colon, so "a/b:c" has no scheme: the search stops at the
  // slash.
  if (schemeEnd != std::string_view::npos && schemeEnd > 0 && text[schemeEnd] == ':') {
    parts.scheme = text.substr(0, schemeEnd);
    text.remove_prefix(schemeEnd + 1);
  }
  if (text.starts_with("//")) {
    text.remove_prefix(2);
    const auto end = std::min(text.find_first_of("/?#"), text.size());
    parts.authority = text.substr(0, end);
    text.remove_prefix(end);
  }
  const auto pathEnd = std::min(text.find_first_of("?#"), text.size());
  parts.path = text.substr(0, pathEnd);
  text.remove_prefix(pathEnd);
  if (text.starts_with('?')) {
    const auto end = std::min(text.find('#'), text.size());
    parts.query = text.substr(1, end - 1);
    text.remove_prefix(end);
  }
  if (text.starts_with('#')) parts.fragment = text.substr(1);
  return parts;
}

// Cuts the slash along with the segment, so "/a/b" becomes "/a"; without a slash everything goes.
void RemoveLastSegment(std::string& output) {
  const auto slash = output.rfind('/');
  output.erase(slash == std::string::npos ? 0 : slash);
}

// Moves segments from input to output, dropping the last one for each "..". For "/a/b/../c" the
// output grows to "/a/b", "/../c" cuts it to "/a" and leaves "/c", and the result is "/a/c".
std::string RemoveDotSegments(std::string_view input) {
  std::string output;
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./")) {
      input.remove_prefix(2);
    } else if (input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../")) {
      input.remove_prefix(3);
      RemoveLastSegment(output);
    } else if (input == "/..") {
      input = "/";
      RemoveLastSegment(output);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      // Searching from index 1 keeps the leading slash with its segment.
      const auto end = std::min(input.find('/', 1), input.size());
      output.append(input.substr(0, end));
      input.remove_prefix(end);
    }
  }
  return output;
}

// Replaces what follows the base's last slash: "/a/b" with "c" gives "/a/c". A base with an
// authority but no path needs the slash added, or the host and the path would run together.
std::string Merge(const UriParts& base, std::string_view referencePath) {
  if (base.authority && base.path.empty()) return "/" + std::string(referencePath);
  const auto slash = base.path.rfind('/');
  if (slash == std::string_view::npos) return std::string(referencePath);
  return std::string(base.path.substr(0, slash + 1)) + std::string(referencePath);
}

std::string Compose(const UriParts& parts, std::string_view path) {
  std::string result;
  if (parts.scheme) result.append(*parts.scheme).append(":");
  if (parts.authority) result.append("//").append(*parts.authority);
  result.append(path);
  if (parts.query) result.append("?").append(*parts.query);
  if (parts.fragment) result.append("#").append(*parts.fragment);
  return result;
}

}  // namespace

std::string ResolveUriReference(std::string_view base, std::string_view reference) {
  const UriParts baseParts = Split(base);
  const UriParts ref = Split(reference);
  UriParts target;
  std::string path;
  target.fragment = ref.fragment;
  if (ref.scheme || ref.authority) {
    target.scheme = ref.scheme ? ref.scheme : baseParts.scheme;
    target.authority = ref.authority;
    target.query = ref.query;
    path = RemoveDotSegments(ref.path);
  } else {
    target.scheme = baseParts.scheme;
    target.authority = baseParts.authority;
    if (ref.path.empty()) {
      path = baseParts.path;
      // An empty reference keeps the base's query, while "?" alone replaces it with an empty one.
      target.query = ref.query ? ref.query : baseParts.query;
    } else {
      path = RemoveDotSegments(ref.path.starts_with('/') ? std::string(ref.path) : Merge(baseParts, ref.path));
      target.query = ref.query;
    }
  }
  return Compose(target, path);
}

}  // namespace engine
