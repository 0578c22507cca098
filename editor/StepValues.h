#pragma once

#include <cstdint>

namespace gatevox
{

// How the strip shows a step: its strip value, one above its step value: 1-5
// for the slots "Fx 1" to "Fx 5" and 6 for an empty step.
inline constexpr int emptyStripValue = 6;

[[nodiscard]] constexpr int stripValueOfStep (std::int32_t stepValue) noexcept
{
    return static_cast<int> (stepValue) + 1;
}

[[nodiscard]] constexpr std::int32_t stepOfStripValue (int stripValue) noexcept
{
    return static_cast<std::int32_t> (stripValue - 1);
}

// The strip value that follows a value in draw mode: the next slot after
// "Fx 1" to "Fx 4", "Fx 1" after "Fx 5" and after an empty step.
[[nodiscard]] constexpr int nextStripValue (int stripValue) noexcept
{
    return stripValue >= 1 && stripValue <= 4 ? stripValue + 1 : 1;
}

} // namespace gatevox
