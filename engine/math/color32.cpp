/*
 * Scales a float channel to a byte; 0.5 becomes 127.5, then 128.
 */
#include "engine/math/color32.h"

#include "engine/math/rounding.h"
#include "engine/math/scalar_math.h"

namespace engine {

std::uint8_t ChannelToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); }

}  // namespace engine
