#pragma once

#include <string>
#include <string_view>

#include "engine/data/json_record.h"

namespace Velmora::Localization {

// A user-facing text of the framework's data: the main-language text (and fallback), its
// translation key (0: not translated) and the case it is shown in.
struct LocString {
  enum class PostProcess { None = 0, FirstUppercase = 1, TitleCase = 2, AllUppercase = 3, AllLowercase = 4 };

  std::string content;
  PostProcess postProcess = PostProcess::None;
  int translationID = 0;

  LocString() = default;
  explicit LocString(std::string text) : content(std::move(text)) {}

  // The text in the current language (LocalizationManager), post-processed; "" for no content.
  std::string GetText() const;

  static constexpr auto Fields() {
    return engine::JsonFields(engine::Field("content", &LocString::content),
                              engine::Field("postProcess", &LocString::postProcess),
                              engine::Field("translationID", &LocString::translationID));
  }
};

// Backslash-n becomes a line break and backslash-quote a quote, then the case changes (invariant
// rules); an empty text stays empty.
std::string ApplyPostProcess(std::string_view text, LocString::PostProcess postProcess);

}  // namespace Velmora::Localization
