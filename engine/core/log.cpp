/*
 * Sends each log line to the live captures and then, unless one of them suppresses it, to a
 * standard stream. Captures form a stack linked through innermostCapture: construction pushes,
 * destruction pops, and Log::Write walks it from the inside out. Captures must therefore end in
 * the reverse order of their creation, as scoped locals do.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

LogCapture* innermostCapture = nullptr;
bool allToStandardError = false;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return allToStandardError ? "Info: " : "";
    case LogLevel::Warning:
      return "Warning: ";
    case LogLevel::Error:
      return "Error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string text, const LogContext& context) {
  bool print = true;
  for (LogCapture* capture = innermostCapture; capture; capture = capture->outer_) {
    capture->lines_.push_back({level, text, context.object()});
    // No early exit here: outer captures must record the line even when an inner one suppresses
    // printing.
    if (capture->printing_ == LogCapture::Printing::Suppressed) print = false;
  }
  if (!print) return;
  const std::string printed = LogLine{level, std::move(text), context.object()}.PrintedText();
  std::FILE* stream = level == LogLevel::Info && !allToStandardError ? stdout : stderr;
  std::fprintf(stream, "%s%s\n", Prefix(level), printed.c_str());
  // Flushed at once so that lines keep their order when both streams end up in one place.
  std::fflush(stream);
}

std::string LogLine::PrintedText() const {
  if (!context) return text;
  return fmt::format("{} (context: {})", text, context);
}

void Log::PrintAllToStandardError() { allToStandardError = true; }

LogCapture::LogCapture(Printing printing) : printing_(printing), outer_(innermostCapture) { innermostCapture = this; }

LogCapture::~LogCapture() { innermostCapture = outer_; }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> texts;
  for (const LogLine& line : lines_) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}

bool LogCapture::HasLine(LogLevel level, std::string_view text) const {
  for (const LogLine& line : lines_) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

}  // namespace engine
