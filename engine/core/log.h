#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/object_format.h"
#include "engine/core/ref.h"
#include "engine/core/vector_format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The object a log line is about: an object, a pointer to one (null for none) or a Ref.
class LogContext {
 public:
  LogContext() = default;
  LogContext(const Object& object) : object_(const_cast<Object&>(object)) {}
  LogContext(const Object* object) : object_(const_cast<Object*>(object)) {}
  template <class T>
  LogContext(const Ref<T>& object) : object_(object) {}

  const Ref<Object>& object() const { return object_; }

 private:
  Ref<Object> object_;
};

// The engine's log. Texts are formatted with fmt ("{}" and "{0}" fields); engine objects print as
// "name (Kind)" (empty when absent) and vectors as "(x, y, z)" with two decimals. A line may name
// the object it is about first (its context): the line keeps it, and the printed line ends with
// " (context: name (Kind))" while the object lives.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(const LogContext& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...), context);
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(const LogContext& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...), context);
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(const LogContext& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), context);
  }

  // Info goes to standard output, warnings and errors to standard error, unless a capture
  // that suppresses printing is active.
  static void Write(LogLevel level, std::string text, const LogContext& context = {});
  // From now on every printed line goes to standard error headed by its level ("Info: "
  // included): for a program whose standard output carries lines of its own.
  static void PrintAllToStandardError();
};

struct LogLine {
  LogLevel level;
  std::string text;
  // Absent when the line named none, or once that object is destroyed.
  Ref<Object> context{};
  bool operator==(const LogLine&) const = default;

  // The text as printed (after the level): the text, then " (context: name (Kind))" while the
  // context lives.
  std::string PrintedText() const;
};

// Records every line written while it lives (captures nest: each active one records).
class LogCapture {
 public:
  enum class Printing { Suppressed, Kept };

  explicit LogCapture(Printing printing = Printing::Suppressed);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // The texts of the lines of one level, in order.
  std::vector<std::string> Texts(LogLevel level) const;
  bool HasLine(LogLevel level, std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  Printing printing_;
  std::vector<LogLine> lines_;
  LogCapture* outer_;
};

}  // namespace engine
