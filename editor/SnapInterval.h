#pragma once

#include <array>
#include <cmath>

// The LFO's tempo snap. The slot keeps the "LFO Snap Interval" parameter's
// value v; the box item it shows, trunc(5 v), and the divisions X of a beat
// follow from v through one table, and the frequency moves in steps of
// (tempo / 60) / X.
namespace gatevox::snapInterval
{
struct Choice
{
    const char* name;
    float divisions;
};

// Box items 1-5, as a musician reads them: "1/8" is eight divisions of a beat.
inline constexpr std::array<Choice, 5> choices{
    {{"1/2", 2.0f}, {"1/2(3)", 3.0f}, {"1/4", 4.0f}, {"1/4(3)", 6.0f}, {"1/8", 8.0f}}};
inline constexpr int numChoices = static_cast<int> (choices.size());
inline constexpr int shownWhenNoChoice = 3; // the box then reads "1/4"

// What the snap-interval box sends for item id (1-5).
[[nodiscard]] constexpr float parameterOfChoice (int id) noexcept
{
    return static_cast<float> (id) / static_cast<float> (numChoices);
}

// The box item a stored value shows; 0 (nothing chosen) below 1/5.
[[nodiscard]] inline int choiceOfParameter (float v) noexcept
{
    return v >= 0.0f && v <= 1.0f ? static_cast<int> (static_cast<float> (numChoices) * v) : 0;
}

// Snap divisions of a beat for a stored value, those of "1/4" when the box
// shows nothing chosen.
[[nodiscard]] inline float divisions (float v) noexcept
{
    const int id = choiceOfParameter (v);
    return choices[static_cast<std::size_t> ((id == 0 ? shownWhenNoChoice : id) - 1)].divisions;
}

// The frequency step in hertz for a tempo and a stored value.
[[nodiscard]] inline float step (float tempo, float v) noexcept
{
    return tempo / 60.0f / divisions (v);
}
} // namespace gatevox::snapInterval
