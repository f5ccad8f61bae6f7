/*
 * Turns script text into timed input events. ParseInputScript cuts the text into lines, SplitWords
 * drops comments and splits on blanks, and ParseLine reads the time and picks a parser from
 * kCommands by verb. A parser answers with either an event or an error, and the line goes into the
 * matching list, so a bad line does not stop the ones after it. Words are views into the text, so
 * names and messages are copied into strings before they are stored.
 */
#include "engine/input/input_script.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

namespace engine {
namespace {

using Arguments = std::span<const std::string_view>;

// The event of one command, or why its arguments do not fit.
struct ParsedCommand {
  // An empty event marks failure, and only then does the error hold a reason.
  std::optional<InputEvent> event;
  std::string error;
};

ParsedCommand Fail(std::string error) { return {std::nullopt, std::move(error)}; }

template <typename Number>
std::optional<Number> ParseNumber(std::string_view token) {
  Number value{};
  const char* end = token.data() + token.size();
  auto [stop, status] = std::from_chars(token.data(), end, value);
  // The whole token must be used up, so "12x" fails, as does a number too large for the type. An
  // empty token fails too.
  if (status != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // std::from_chars accepts "inf" and "nan" for floating-point types, so they are turned away
    // here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Lets names contain spaces without quoting. Words are rejoined with a single space, so a run of
// blanks or tabs inside a name shrinks to one space.
std::string Join(Arguments words) {
  std::string joined;
  for (std::string_view word : words) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

std::optional<Vector2> ParsePoint(std::string_view x, std::string_view y) {
  auto px = ParseNumber<float>(x);
  auto py = ParseNumber<float>(y);
  if (!px || !py) return std::nullopt;
  return Vector2(*px, *py);
}

std::optional<bool> ParseDirection(std::string_view word) {
  if (word == "down") return true;
  if (word == "up") return false;
  return std::nullopt;
}

ParsedCommand ParseButton(Arguments args, bool down, std::string_view verb) {
  if (args.empty()) return Fail(fmt::format("\"{}\" needs a button name", verb));
  return {ButtonChange{Join(args), down}, {}};
}

ParsedCommand ParsePress(Arguments args) { return ParseButton(args, true, "press"); }
ParsedCommand ParseRelease(Arguments args) { return ParseButton(args, false, "release"); }

ParsedCommand ParseAxis(Arguments args) {
  if (args.size() < 2) return Fail("\"axis\" needs a name and a value");
  // The last word is the value and the words before it form the name: "Look X 0.5" sets the axis
  // "Look X" to 0.5.
  auto value = ParseNumber<float>(args.back());
  if (!value) return Fail(fmt::format("\"{}\" is not a number", args.back()));
  return {AxisChange{Join(args.first(args.size() - 1)), *value}, {}};
}

ParsedCommand ParseKey(Arguments args) {
  // A wrong word count leaves this empty as well, so the check below also guards the use of
  // args[1].
  auto down = args.size() == 2 ? ParseDirection(args[0]) : std::nullopt;
  if (!down) return Fail("\"key\" needs \"down\" or \"up\" and a key name");
  auto key = KeyCodeFromName(args[1]);
  if (!key) return Fail(fmt::format("unknown key \"{}\"", args[1]));
  return {KeyChange{*key, *down}, {}};
}

ParsedCommand ParseMouse(Arguments args) {
  auto down = args.size() == 2 ? ParseDirection(args[0]) : std::nullopt;
  auto button = args.size() == 2 ? ParseNumber<int>(args[1]) : std::nullopt;
  if (!down || !button || *button < 0 || *button >= kMouseButtonCount) {
    return Fail(fmt::format("\"mouse\" needs \"down\" or \"up\" and a button from 0 to {}", kMouseButtonCount - 1));
  }
  return {KeyChange{MouseButtonKey(*button), *down}, {}};
}

ParsedCommand ParsePointerAt(Arguments args, std::string_view verb, auto makeEvent) {
  if (args.size() != 2) return Fail(fmt::format("\"{}\" needs x and y", verb));
  auto point = ParsePoint(args[0], args[1]);
  if (!point) return Fail(fmt::format("\"{} {}\" is not a point", args[0], args[1]));
  return {makeEvent(*point), {}};
}

ParsedCommand ParsePointer(Arguments args) {
  return ParsePointerAt(args, "pointer", [](Vector2 at) { return PointerMove{at}; });
}

ParsedCommand ParseClick(Arguments args) {
  return ParsePointerAt(args, "click", [](Vector2 at) { return PointerClick{at}; });
}

ParsedCommand ParseTouch(Arguments args) {
  // If the first word is not a whole number, neither form below matches and the usage message at
  // the end is returned.
  auto finger = args.empty() ? std::nullopt : ParseNumber<int>(args[0]);
  if (finger && args.size() == 2 && args[1] == "end") return {TouchEnd{*finger}, {}};
  if (finger && args.size() == 3) {
    auto point = ParsePoint(args[1], args[2]);
    if (!point) return Fail(fmt::format("\"{} {}\" is not a point", args[1], args[2]));
    return {TouchMove{*finger, *point}, {}};
  }
  return Fail("\"touch\" needs a finger number and x and y, or a finger number and \"end\"");
}

struct Command {
  std::string_view verb;
  ParsedCommand (*parse)(Arguments);
};

// ParseLine compares verbs exactly, including case. A new command needs a parser and an entry
// here.
constexpr std::array kCommands = {
    Command{"press", ParsePress}, Command{"release", ParseRelease}, Command{"axis", ParseAxis},
    Command{"key", ParseKey},     Command{"mouse", ParseMouse},     Command{"pointer", ParsePointer},
    Command{"click", ParseClick}, Command{"touch", ParseTouch},
};

std::optional<InputScriptTime> ParseTime(std::string_view token) {
  // The suffix chooses the unit: "2.5s" is 2.5 seconds and "150" is frame 150, while "2.5" fails
  // because a frame must be a whole number.
  if (token.ends_with('s')) {
    auto seconds = ParseNumber<double>(token.substr(0, token.size() - 1));
    if (!seconds || *seconds < 0) return std::nullopt;
    return InputScriptTime{InputScriptTime::Unit::Seconds, 0, *seconds};
  }
  auto frame = ParseNumber<std::int64_t>(token);
  if (!frame || *frame < 0) return std::nullopt;
  return InputScriptTime{InputScriptTime::Unit::Frame, *frame, 0.0};
}

// Counting '\r' as blank lets files with Windows line endings parse, since lines are cut at '\n'
// only.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> SplitWords(std::string_view line) {
  // Without a '#', find answers npos and substr keeps the whole line. A '#' inside a word starts a
  // comment too.
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    // Trailing blanks leave end equal to at, and no empty word is added.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The line's entry, or the reason it is bad.
ParsedCommand ParseLine(const std::vector<std::string_view>& words, InputScriptTime& when) {
  // Needs at least one word; ParseInputScript skips empty lines before calling.
  auto time = ParseTime(words[0]);
  if (!time) {
    return Fail(fmt::format("\"{}\" is not a frame number or a time in seconds (such as 2.5s)", words[0]));
  }
  when = *time;
  if (words.size() < 2) return Fail("a command must follow the time");
  for (const Command& command : kCommands) {
    // The size check above makes subspan(2) valid. It may be empty, which the parsers check for
    // themselves.
    if (command.verb == words[1]) return command.parse(Arguments(words).subspan(2));
  }
  return Fail(fmt::format("unknown command \"{}\"", words[1]));
}

}  // namespace

std::string InputScriptError::Describe() const {
  return lineNumber > 0 ? fmt::format("line {}: {}", lineNumber, message) : message;
}

InputScript ParseInputScript(std::string_view text) {
  InputScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so error numbers match the file.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline must end the loop here: npos + 1 wraps to 0, and the same text
    // would be parsed forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

    const auto words = SplitWords(line);
    if (words.empty()) continue;
    InputScriptTime when;
    ParsedCommand parsed = ParseLine(words, when);
    if (parsed.event) {
      script.lines.push_back({lineNumber, when, std::move(*parsed.event)});
    } else {
      script.errors.push_back({lineNumber, std::move(parsed.error)});
    }
  }
  return script;
}

InputScript LoadInputScript(const std::filesystem::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // On some platforms a directory opens like a file, so it is checked separately. Passing the
  // error code keeps is_directory from throwing.
  if (!file.is_open() || std::filesystem::is_directory(path, error)) {
    InputScript unreadable;
    // Line number 0 makes Describe give the message without a line prefix.
    unreadable.errors.push_back({0, fmt::format("cannot read input script \"{}\"", path.string())});
    return unreadable;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return ParseInputScript(text.str());
}

}  // namespace engine
