#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"

// The one place where the game's own code turns a term key into the text of the current
// language. The first manager is kept for the run and loads the game's term tables into the
// engine's localization; later ones remove their whole object.
class LocalizationManager : public engine::Behaviour {
  ENGINE_COMPONENT(LocalizationManager)

 public:
  // The resources folder whose term tables (".tsv" files) the kept manager loads.
  std::string termTablesFolder = "localization";

  static engine::Ref<LocalizationManager> Instance() { return instance_.get(); }

  // The term's text, or none when it has no text in the current language (missing or empty),
  // silently. Every caller in the game passes fixRTL on, doTitleCase off and ignoreAllCaps on.
  static std::optional<std::string> GetLocalizedText(std::string_view termKey, bool fixRTL = true,
                                                     bool doTitleCase = false, bool ignoreAllCaps = true);
  // For titles and labels that must show something: the key itself when the term has no text.
  static std::string GetLocalizedTextOrKey(std::string_view termKey);

  // Words of 4 or more characters that are not all capitals and not bracketed get a capital
  // first letter and lower-case others; spaces are kept as they are. With ignoreAllCaps on the
  // text comes back unchanged.
  static std::string ToTitleCase(std::string_view value, bool ignoreAllCaps);

  void Awake() override;

 private:
  void LoadTermTables() const;

  static inline engine::Resettable<engine::Ref<LocalizationManager>> instance_;
};
