/*
 * Turns the command line into game options, or into a reason for refusing it. One table of flags
 * drives the lookup, the parsing and the usage text; each entry's function checks its value and
 * stores it. Arguments are handled from left to right and the first fault ends the parsing. Checks
 * across flags and the defaults that depend on several of them come after the loop, so the order
 * of the flags does not matter to them.
 */
#include "apps/game/game_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/math/numeric_conversion.h"

namespace {

// Why a flag's value or the whole command line was not taken, and whether the fault lies in a
// file or folder it names rather than in the command line itself.
struct Rejection {
  // Implicit, so that a plain reason is a fault of the command line.
  Rejection(std::string why) : reason(std::move(why)) {}
  // Lets a function return a literal directly as a Refusal; going through std::string would take
  // two user-defined conversions, which an implicit conversion does not allow.
  Rejection(const char* why) : reason(why) {}

  std::string reason;
  // Decides the outcome the caller gets: Unusable when set, Refused otherwise.
  bool ofAFile = false;
};

Rejection UnusableFile(std::string reason) {
  Rejection rejection(std::move(reason));
  rejection.ofAFile = true;
  return rejection;
}

// What a flag's value did to the options: nothing when it was taken, else why not.
using Refusal = std::optional<Rejection>;
using Apply = Refusal (*)(GameOptions& options, std::string_view value);

struct Flag {
  std::string_view name;
  std::string_view shortName;  // empty when there is none
  // Also decides whether the parser takes the next argument; a switch's function is called with an
  // empty value.
  std::string_view value;      // what follows the flag; empty for a switch
  std::string_view meaning;
  // A null function makes the parser stop at once and answer with the usage.
  Apply apply;  // none for --help
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x", " 12" and "+12" are refused, as are values out of
  // the type's range and a minus sign for an unsigned type.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The first line of a file, without a trailing carriage return; none when the file cannot be
// read or the line is empty.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string line;
  // An empty file fails in getline, so it counts as having no line.
  if (!file || !std::getline(file, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return std::nullopt;
  return line;
}

// Stores the line only on success. The message names the file and never quotes its content.
Refusal ReadSecret(std::string& secret, std::string_view value, std::string_view what) {
  const std::optional<std::string> line = ReadFirstLine(value);
  if (!line) return UnusableFile("no " + std::string(what) + " on the first line of " + std::string(value));
  secret = *line;
  return std::nullopt;
}

// The data folder is made when missing; the resources folder must be there.
Refusal TakeFolder(std::filesystem::path& folder, std::string_view flag, std::string_view value, bool madeWhenMissing) {
  std::error_code error;
  // A missing folder passes only when it may be made and the lookup itself raised no error; an
  // existing plain file is refused either way. Nothing is created here, the path is only stored.
  const bool usable = std::filesystem::is_directory(value, error) ||
                      (madeWhenMissing && !std::filesystem::exists(value, error) && !error);
  if (!usable) return UnusableFile(std::string(flag) + ": " + std::string(value) + " is not a folder");
  folder = value;
  return std::nullopt;
}

// The usage text and the refusal of --frame-step spell this limit out as 1, so all three change
// together.
constexpr double kLongestFrameStep = 1.0;
// The default frame limit, in seconds of game time: an input script plays a minute; the road
// has five minutes for the login and the menu, and five more for each mode it plays.
constexpr double kInputScriptSeconds = 60.0;
// With all four modes the road gets 300 + 4 * 300 = 1500 seconds, which is 90000 frames at a step
// of 1/60.
constexpr double kRoadSeconds = 5 * 60.0;
constexpr double kSecondsPerMode = 5 * 60.0;

// The usage lists the flags in this order. A flag given twice overwrites its earlier value, except
// --play, which appends. The functions capture nothing, so they convert to plain function
// pointers, and those that return differing types name Refusal as their result.
const Flag kFlags[] = {
    {"--help", "-h", "", "print this usage and exit", nullptr},
    {"--check", "", "", "check the command line and the files it names, then exit without playing",
     [](GameOptions& options, std::string_view) -> Refusal {
       // Only recorded here; parsing goes on, so the remaining arguments are still checked.
       options.checkOnly = true;
       return std::nullopt;
     }},
    {"--backend", "", "URL", "root address of the backend's scripts",
     [](GameOptions& options, std::string_view value) -> Refusal {
       options.backendRoot = value;
       return std::nullopt;
     }},
    {"--guest-password-file", "", "FILE", "the shared guest account's password (the file's first line)",
     [](GameOptions& options, std::string_view value) {
       return ReadSecret(options.guestPassword, value, "guest password");
     }},
    {"--remote-config", "", "URL", "address of the remote settings document",
     [](GameOptions& options, std::string_view value) -> Refusal {
       options.remoteConfig = value;
       return std::nullopt;
     }},
    {"--rewards", "", "URL", "base address of the rewards service, ending with /",
     [](GameOptions& options, std::string_view value) -> Refusal {
       options.rewardsRoot = value;
       return std::nullopt;
     }},
    {"--rng", "", "URL", "base address of the random-number service, without a trailing /",
     [](GameOptions& options, std::string_view value) -> Refusal {
       if (value.ends_with('/'))
         return "--rng takes the base address without a trailing /, not \"" + std::string(value) + "\"";
       options.rngBase = value;
       return std::nullopt;
     }},
    {"--user", "", "NAME", "log in as this registered user, not the guest (with --password-file)",
     [](GameOptions& options, std::string_view value) -> Refusal {
       options.userName = value;
       return std::nullopt;
     }},
    {"--password-file", "", "FILE", "the registered user's password (the file's first line)",
     [](GameOptions& options, std::string_view value) { return ReadSecret(options.password, value, "password"); }},
    {"--register", "", "", "with --user: create the account first, then log in",
     [](GameOptions& options, std::string_view) -> Refusal {
       options.registerFirst = true;
       return std::nullopt;
     }},
    {"--signing-key-file", "", "FILE", "sign backend requests with this key (the file's first line)",
     [](GameOptions& options, std::string_view value) { return ReadSecret(options.signingKey, value, "signing key"); }},
    {"--data", "", "DIR", "keep preferences and credentials in this folder (default: in memory)",
     [](GameOptions& options, std::string_view value) {
       return TakeFolder(options.dataFolder, "--data", value, true);
     }},
    {"--resources", "", "DIR", "read the game's data files from this folder",
     [](GameOptions& options, std::string_view value) {
       return TakeFolder(options.resourcesFolder, "--resources", value, false);
     }},
    {"--input", "", "FILE", "play by this input script until --frames, instead of the login",
     [](GameOptions& options, std::string_view value) -> Refusal {
       // The path is stored without opening the file.
       options.inputScript = value;
       return std::nullopt;
     }},
    {"--frames", "", "N",
     "frames at most (default: a minute of game time with --input, else five minutes and five more a mode)",
     [](GameOptions& options, std::string_view value) -> Refusal {
       const std::optional<int> frames = ParseNumber<int>(value);
       if (!frames || *frames <= 0) return "--frames takes a whole number above 0, not \"" + std::string(value) + "\"";
       options.maxFrames = *frames;
       return std::nullopt;
     }},
    {"--frame-step", "", "SECONDS", "length of a frame, above 0 and at most 1 (default 1/60)",
     [](GameOptions& options, std::string_view value) -> Refusal {
       const std::optional<double> step = ParseNumber<double>(value);
       // The number parser accepts "inf" and "nan". NaN would slip through both comparisons, as
       // each is false for it, so the finite test is needed.
       if (!step || !std::isfinite(*step) || *step <= 0.0 || *step > kLongestFrameStep) {
         return "--frame-step takes a number of seconds above 0 and at most 1, not \"" + std::string(value) + "\"";
       }
       options.frameStep = *step;
       return std::nullopt;
     }},
    {"--seed", "", "N", "replay a session: seeded entropy, requests done in the next frame, a fixed clock",
     [](GameOptions& options, std::string_view value) -> Refusal {
       const std::optional<std::uint32_t> seed = ParseNumber<std::uint32_t>(value);
       if (!seed) return "--seed takes a whole number from 0 to 4294967295, not \"" + std::string(value) + "\"";
       options.seed = *seed;
       return std::nullopt;
     }},
    {"--play", "", "NAME[,NAME...]", "after the login, play these bundled modes in turn (default: all of them)",
     [](GameOptions& options, std::string_view value) -> Refusal {
       const std::vector<std::string> known = KnownPlayModes();
       std::size_t start = 0;
       // The end position counts as a start too, so an empty last name is examined and refused:
       // "slots," fails on "". For "slots,poker" the starts are 0 and 6, then 12 ends the loop. A
       // name given twice is kept twice.
       while (start <= value.size()) {
         const std::size_t comma = std::min(value.find(',', start), value.size());
         const std::string name(value.substr(start, comma - start));
         if (std::find(known.begin(), known.end(), name) == known.end()) {
           std::string listed;
           for (const std::string& mode : known) listed += (listed.empty() ? "" : ", ") + mode;
           return "--play: no mode \"" + name + "\"; the known ones: " + (listed.empty() ? "none yet" : listed);
         }
         options.playModes.push_back(name);
         start = comma + 1;
       }
       return std::nullopt;
     }},
    {"--fast", "", "", "run frames unpaced, but in real time while a request is in flight",
     [](GameOptions& options, std::string_view) -> Refusal {
       options.realTime = false;
       return std::nullopt;
     }},
};

const Flag* FindFlag(std::string_view text) {
  const auto found = std::find_if(std::begin(kFlags), std::end(kFlags), [text](const Flag& flag) {
    // The emptiness check keeps an empty argument from matching the flags that have no short name.
    return text == flag.name || (!flag.shortName.empty() && text == flag.shortName);
  });
  return found == std::end(kFlags) ? nullptr : found;
}

// The answer carries fresh options, so values taken before a refusal or a help request do not
// reach the caller.
ParsedOptions Answer(ParsedOptions::Outcome outcome, std::string error = {}, bool withUsage = false) {
  ParsedOptions parsed;
  parsed.outcome = outcome;
  parsed.error = std::move(error);
  parsed.withUsage = withUsage;
  return parsed;
}

ParsedOptions Refuse(std::string error, bool withUsage = false) {
  return Answer(ParsedOptions::Outcome::Refused, std::move(error), withUsage);
}

// Faults in a flag's value or in the combination come without the usage text; the string overload
// can ask for it.
ParsedOptions Refuse(Rejection rejection) {
  return Answer(rejection.ofAFile ? ParsedOptions::Outcome::Unusable : ParsedOptions::Outcome::Refused,
                std::move(rejection.reason));
}

// Checks that only the whole command line can make.
Refusal CombinationProblem(const GameOptions& options) {
  // An empty string stands for "not given". A password read from a file cannot be empty, since an
  // empty first line is refused earlier.
  if (options.userName.empty() != options.password.empty()) return "--user and --password-file go together";
  if (options.registerFirst && options.userName.empty()) return "--register needs --user";
  if (!options.inputScript.empty() && !options.playModes.empty()) {
    return "--input and --play do not go together: the input script plays instead of the modes";
  }
  return std::nullopt;
}

// Rounding guards against a quotient just below a whole number: 60 seconds at 1/60 must give 3600
// frames, not 3599.
int FramesOf(double seconds, double frameStep) { return engine::FloatToInt(std::round(seconds / frameStep)); }

}  // namespace

ParsedOptions ParseGameOptions(int argc, const char* const* argv) {
  ParsedOptions parsed;
  bool framesGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view text = argv[i];
    const Flag* flag = FindFlag(text);
    if (!flag) {
      return Refuse((text.starts_with('-') ? "unknown flag " : "unexpected argument ") + std::string(text), true);
    }
    // Remembered apart from the value, because the default can be worked out only once the step,
    // the script and the modes are known.
    framesGiven = framesGiven || flag->name == "--frames";
    // Help wins over whatever follows it, but a fault before it has already been refused.
    if (!flag->apply) return Answer(ParsedOptions::Outcome::ShowUsage);
    std::string_view value;
    if (!flag->value.empty()) {
      // A flag of ours where the value should be means the value was left out.
      if (i + 1 >= argc || FindFlag(argv[i + 1])) return Refuse(std::string(text) + " needs a value", true);
      // Moves the loop past the value, so it is not read as an argument of its own.
      value = argv[++i];
    }
    if (Refusal refusal = flag->apply(parsed.options, value)) return Refuse(std::move(*refusal));
  }
  if (Refusal problem = CombinationProblem(parsed.options)) return Refuse(std::move(*problem));
  // Without a script or a choice of modes the game plays the whole road.
  if (parsed.options.inputScript.empty() && parsed.options.playModes.empty()) {
    // Must precede the frame limit below, which counts these modes.
    parsed.options.playModes = KnownPlayModes();
  }
  if (!framesGiven) {
    const double seconds = parsed.options.inputScript.empty()
                               ? kRoadSeconds + kSecondsPerMode * static_cast<double>(parsed.options.playModes.size())
                               : kInputScriptSeconds;
    parsed.options.maxFrames = FramesOf(seconds, parsed.options.frameStep);
  }
  return parsed;
}

// Serves as the list of accepted names and as the default playing order.
std::vector<std::string> KnownPlayModes() { return {"action", "runner", "poker", "slots"}; }

std::string GameUsage() {
  std::string usage = "usage: game [flags]\n";
  for (const Flag& flag : kFlags) {
    std::string names = flag.shortName.empty() ? std::string() : std::string(flag.shortName) + ", ";
    names += flag.name;
    if (!flag.value.empty()) names += " " + std::string(flag.value);
    // Pads the names to 30 columns but leaves at least two spaces: 26 characters get four, while
    // 29 would get two and push the meaning one column right.
    names.resize(std::max<std::size_t>(names.size() + 2, 30), ' ');
    usage += "  " + names + std::string(flag.meaning) + "\n";
  }
  return usage;
}
