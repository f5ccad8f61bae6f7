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

void Log::Write(LogLevel level, std::string text) {
  bool print = true;
  for (LogCapture* capture = innermostCapture; capture; capture = capture->outer_) {
    capture->lines_.push_back({level, text});
    if (capture->printing_ == LogCapture::Printing::Suppressed) print = false;
  }
  if (!print) return;
  std::FILE* stream = level == LogLevel::Info && !allToStandardError ? stdout : stderr;
  std::fprintf(stream, "%s%s\n", Prefix(level), text.c_str());
  std::fflush(stream);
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
