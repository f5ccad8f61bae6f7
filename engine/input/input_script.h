#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// When a script line runs: at a frame number (counted from 0, the first frame played) or once
// a number of real seconds have passed since frame 0.
struct InputScriptTime {
  enum class Unit { Frame, Seconds };
  Unit unit = Unit::Frame;
  std::int64_t frame = 0;
  double seconds = 0.0;
};

struct InputScriptLine {
  int lineNumber = 0;
  InputScriptTime when;
  InputEvent event;
};

struct InputScriptError {
  int lineNumber = 0;  // 0 when the script as a whole could not be read
  std::string message;

  // "line 3: unknown command "jump"".
  std::string Describe() const;
};

struct InputScript {
  std::vector<InputScriptLine> lines;
  std::vector<InputScriptError> errors;  // every bad line, in file order

  bool ok() const { return errors.empty(); }
};

// Parses the line-based input script format (described in the README). Bad lines are
// reported with their line number and left out; parsing never throws on any input.
InputScript ParseInputScript(std::string_view text);
InputScript LoadInputScript(const std::filesystem::path& path);

}  // namespace engine
