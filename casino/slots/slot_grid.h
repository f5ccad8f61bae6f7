#pragma once

#include <vector>

// Symbol indices by [reel key][row], row 0 the top row of the evaluated window.
using SlotGrid = std::vector<std::vector<int>>;
