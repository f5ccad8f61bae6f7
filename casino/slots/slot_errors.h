/*
 * Gathers the message texts in one struct of constants that needs no instance. Each is a view of a
 * string literal, which lives as long as the program, so it can be passed on without a copy.
 */
#pragma once

#include <string_view>

// The machine's configuration errors, written through its configuration-error log.
struct SlotErrors {
  static constexpr std::string_view MISSING_SYMBOL =
      "ERROR: Missing Game Object on Symbol. You must assign a Game Object to all symbols in Symbol Setup.";
  static constexpr std::string_view NO_SYMBOLS = "ERROR: You must specify at least one reel symbol in Symbol Setup.";
  static constexpr std::string_view MISSING_RENDERER =
      "ERROR: A symbol must be drawn by a sprite renderer or a mesh renderer on its object.";
  static constexpr std::string_view NO_LINES = "ERROR: You must define at least 1 payline in Payline Setup";
  static constexpr std::string_view NO_SYMBOLSETS =
      "ERROR: To award pays, you must have at least one symbol set (create in Symbol Sets Setup).";
  // Clamping here means limiting how often a symbol may appear on a reel, as
  // SlotHelp::SYMBOL_CLAMP explains.
  static constexpr std::string_view CLAMP_SCATTER =
      "ERROR: You must clamp scatter symbols.  See notification area for more info.";
};
