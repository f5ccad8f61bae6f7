/*
 * Keeps the wording for a machine's settings in one place, apart from the settings themselves,
 * which are in SlotConfig, SlotCredits and the records they use. The constants are static and
 * constexpr, so they are implicitly inline: the header can be included by many sources, with no
 * separate definition and no instance. A change to how a setting behaves needs its text here
 * changed by hand, as nothing ties the two together.
 */
#pragma once

#include <string_view>

// Help texts of the machine's configuration, one per topic, shown beside the field they explain
// by whatever edits a machine's configuration; nothing at run time reads them.
struct SlotHelp {
  // The indent is taken off twice, at the top and at the bottom: a reel height of 5 with an indent
  // of 1 leaves 5 - 2 = 3 evaluated rows.
  static constexpr std::string_view VERTICAL_INDENT =
      "Specify a top and bottom indent amount.  This indent is ignored by scatter calculations.";
  // The order matters because SlotCredits steps by position in the table, not by value; an
  // unsorted table would make a step up lower the bet. Disabled entries are passed over, and the
  // step wraps at both ends.
  static constexpr std::string_view VALID_BETS =
      "These are the bet amounts that will cycle when the bet is changed. Specify each bet per line that will be "
      "allowed on this machine.  They should be in order of value from least to greatest.";
  static constexpr std::string_view PERSIST =
      "Enabling will save bet per line, lines played and credits between sessions.";
  static constexpr std::string_view INITIAL_REEL_STOP_TIME =
      "This is the time from the moment you spin to the first reel coming to a stop.";
  // Added on top of the first reel's time: with SlotConfig's defaults of 1.0 s and 0.5 s, three
  // reels are timed at 1.0, 1.5 and 2.0 s.
  static constexpr std::string_view STOP_TIME_EACH_REEL =
      "This amount of time will elapse before each remaining reel will stop.";
  static constexpr std::string_view WIN_DISPLAY_TIME =
      "This is the amount of time each win will be shown before moving on to the next.";
  // The number is the time of one step and also divides the spin time into steps. At 0.033 a spin
  // of 1 s has about 30 steps, at 0.066 about 15, so the reel covers less distance in the same
  // time.
  static constexpr std::string_view SPIN_SPEED =
      "Arbitrary number to describe the speed in which the reels spin.  A higher number equates to a slower spin "
      "revolution.";
  static constexpr std::string_view SYMBOL_OCCURENCE =
      "Specify the occurrence rate of your symbols here.  You can also Enable Frequency Per Reel to set occurence "
      "rates for each reel for this symbol.";
  static constexpr std::string_view SYMBOL_CLAMP =
      "Limit the number of appearences of this symbol per reel and optionally total occurences on all reels.  Useful "
      "for Scatters and Bonus type symbols.";
  // SlotErrors::CLAMP_SCATTER is the message for a scatter symbol without this limit.
  static constexpr std::string_view CAP =
      "If you wish to limit the # of occurrences per reel for a symbol, do it below.  Scatter Set symbols require "
      "this be specified.";
  static constexpr std::string_view LINK_NEXT =
      "Specify the next symbol in this chain, starting from the Bottom up to the Top.";
  // Boxes count from 1 match while positions in a list count from 0, so the pay for 3 matches is
  // the third box, at position 2.
  static constexpr std::string_view SET_PAYS =
      "Specify the pays for this set; the first box would be 1 match, then 2 matches, etc.";
  static constexpr std::string_view SET_ANTICIPATION =
      "Check to activate anticipation for subsequent reels following this number of matches.";
  static constexpr std::string_view PAYLINES =
      "Specify the position on each reel that the payline will evaluate.  Add and remove paylines as needed.";
  static constexpr std::string_view ACTIVE_RNG = "Change the Editor RNG in use.  NOTE: They vary in speed.";

  // Set by default in SlotConfig; with it cleared, configuration errors are silent as well as
  // ordinary log lines.
  static constexpr std::string_view DEBUG_MODE = "Write the machine's log lines and configuration errors.";
  // Counts the indent rows too, so widening the indent without raising this leaves fewer rows to
  // evaluate.
  static constexpr std::string_view REEL_HEIGHT = "Symbols per reel, indent rows included.";
  static constexpr std::string_view NUMBER_OF_REELS = "The number of reels of the machine.";
  static constexpr std::string_view HORIZONTAL_PADDING = "Gap between reels, in percent of a symbol's width.";
  static constexpr std::string_view VERTICAL_PADDING = "Gap between symbols, in percent of a symbol's height.";
  static constexpr std::string_view SCATTER_ANTICIPATION_TIME = "Extra spin time kept for scatter anticipation.";
  static constexpr std::string_view EASE_OUT_TIME = "Time of a reel's last step.";
  static constexpr std::string_view REEL_EASE = "Easing curve of a reel's last step.";
  static constexpr std::string_view REEL_CENTER = "Reference point of the symbol layout; empty means the machine.";
  static constexpr std::string_view USE_POOL = "Reuse pooled symbols and win boxes instead of making new ones.";
  static constexpr std::string_view SYMBOL_BACKGROUNDS = "Optional background shown behind each symbol.";
  // Reordering the templates changes which symbol an index means, so any data that stores symbol
  // indices has to be changed with it.
  static constexpr std::string_view SYMBOL_PREFABS = "The symbol templates; their order gives the symbol indices.";
  static constexpr std::string_view SYMBOL_ACTIVE = "Whether the symbol may be drawn at random.";
  static constexpr std::string_view SYMBOL_WILD = "The symbol stands in for any member of a set that allows wilds.";
  static constexpr std::string_view FREQUENCY_PER_REEL = "Give the symbol its own occurrence rate on each reel.";
  static constexpr std::string_view LINKED = "The symbol is a member of a chain.";
  static constexpr std::string_view LINK_NAME = "The name of the chain the symbol belongs to.";
  static constexpr std::string_view LINK_POSITION = "The symbol's place in its chain.";
  // A value of 0 stands for one box per reel: it becomes the number of reels at creation, 3 with
  // the default configuration.
  static constexpr std::string_view DISPLAY_LINE_BOXES = "Line boxes shown per payline.";
  static constexpr std::string_view LINEBOX_PREFAB = "Box shown on the reels of a payline outside the win.";
  static constexpr std::string_view WINBOX_PREFABS = "Box shown over each symbol of a win, per symbol.";
  static constexpr std::string_view SYMBOL_SETS = "The symbol sets that pay.";
  static constexpr std::string_view SET_TYPE = "How the set is matched: normal, scatter or anywhere.";
  static constexpr std::string_view SET_NAME = "The set's name, shown in win texts.";
  static constexpr std::string_view SET_SYMBOLS = "The member symbols of the set.";
  static constexpr std::string_view SET_WILDS = "Whether wild symbols count as members.";
  static constexpr std::string_view SET_EXPLICIT_ORDER = "Each member must stand on its own reel.";
  static constexpr std::string_view SET_PAY_SOUND = "Sound of the set's win.";
  static constexpr std::string_view SET_ANTICIPATION_SOUND = "Sound of the set's anticipation.";
  // Chosen by position in the bet table. When SlotCredits restores saved settings, the saved
  // position comes first, and the default is used if that position lies outside the table.
  static constexpr std::string_view BET_PER_LINE = "The bet per line the machine starts with.";
  // A restored count takes the place of this one and is kept between 1 and the number of paylines.
  static constexpr std::string_view LINES_PLAYED = "The lines played the machine starts with.";
  static constexpr std::string_view WIN_LINES = "How winning paylines are drawn.";
  static constexpr std::string_view RETURN_CALCULATOR = "Estimate the machine's return by simulated spins.";
  static constexpr std::string_view RETURN_ITERATIONS = "Spins simulated by the return calculator.";
  static constexpr std::string_view AUTO_COMPUTE = "Compute the return again after each change.";
  static constexpr std::string_view NOTIFICATIONS = "Problems found in the configuration.";
};

// Text constants of the configuration tool; nothing at run time reads them.
struct SlotGlobals {
  // These are plain texts with no link to the build, so a change of name or version has to be made
  // here by hand.
  static constexpr std::string_view PRODUCT = "Slot Engine";
  static constexpr std::string_view VERSION = "1.0";
  static constexpr std::string_view MAKER = "Solvane Games";
  // Where the return calculator writes its result files.
  static constexpr std::string_view RETURN_FOLDER = "SlotReturns";
};
