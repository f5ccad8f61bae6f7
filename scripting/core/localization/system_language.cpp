/*
 * Gives the readable name of a language, used here in warnings, or its number as text when the
 * value has no name.
 */
#include "scripting/core/localization/system_language.h"

#include <array>
#include <string_view>

namespace Velmora::Localization {

std::string LanguageName(SystemLanguage language) {
  // Indexed by the enum's numeric value, so the order is part of the contract: a name inserted in
  // the middle would shift all later ones.
  static constexpr std::array<std::string_view, 43> kNames{
      "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
      "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
      "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
      "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
      "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
      "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
      "Unknown"};
  const int number = static_cast<int>(language);
  // Number 10 gives "English" and 42 gives "Unknown"; 43 or -1 comes back as its digits.
  if (number < 0 || number >= static_cast<int>(kNames.size())) return std::to_string(number);
  return std::string(kNames[static_cast<std::size_t>(number)]);
}

}  // namespace Velmora::Localization
