#pragma once

#include <juce_core/juce_core.h>

namespace gatevox
{

// How a frequency control's travel t (0 at one end, 1 at the other) maps onto
// the position v of its value in the range (0 at the low end, 1 at the top):
// v = (r^t - 1) / (r - 1), so that equal moves change the frequency by
// nearly equal ratios, the ends stay where they are, and the centre of the
// travel lands on the designed centre frequency. r = 1 is a straight line.
struct FrequencyTravel
{
    // The travel for a range low-high (Hz) whose centre of travel is `centre`;
    // a straight line when the centre does not lie in the lower half.
    [[nodiscard]] static FrequencyTravel forRange (double low, double high, double centre) noexcept;

    // The geometric mean of the range, its low end raised to 20 Hz for ranges
    // that reach above 200 Hz (audio) and to 0.1 Hz for slower ones (rates).
    [[nodiscard]] static double designedCentre (double low, double high) noexcept;

    [[nodiscard]] double positionOfTravel (double t) const noexcept;
    [[nodiscard]] double travelOfPosition (double v) const noexcept;

    double ratio = 1.0; // r
};

// A slider range start-end whose travel follows `travel`, with the interval
// (0 for none) its values snap to.
[[nodiscard]] juce::NormalisableRange<double> travelRange (double start, double end, FrequencyTravel travel,
                                                           double interval);

} // namespace gatevox
