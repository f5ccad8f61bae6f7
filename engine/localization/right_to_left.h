#pragma once

#include <string>
#include <string_view>

namespace engine {

// Puts right-to-left text into display order for a renderer that lays glyphs out left to right.
// Each line is fixed on its own, with no length limit, in the direction of its first letter.
// A line that starts right to left is laid out from its end, with left-to-right words kept in
// their order; in a left-to-right line, each run from a Hebrew or Arabic letter to the last
// one before the next left-to-right letter is reversed. Either way combining marks stay after
// their letter, numbers ("12", "3.5") read left to right and brackets of reversed text mirror.
// Text without right-to-left letters is returned as it is.
std::string FixRightToLeft(std::string_view text);

}  // namespace engine
