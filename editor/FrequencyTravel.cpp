/*
 * Computes an exponential mapping for frequency sliders and wraps it in a JUCE NormalisableRange.
 * forRange solves for the ratio that puts a given centre at mid-travel, designedCentre supplies
 * that centre, and travelRange's two conversion lambdas call positionOfTravel and travelOfPosition
 * on a copy of the travel.
 */
#include "editor/FrequencyTravel.h"

#include <algorithm>
#include <cmath>

namespace gatevox
{
namespace
{
constexpr double audioFloor = 20.0; // Hz
constexpr double rateFloor = 0.1;   // Hz
constexpr double audioRangeTop = 200.0;
constexpr double largestRatio = 1.0e12;
} // namespace

// With s = sqrt r, the centre's position is 1 / (s + 1); solved for s.
FrequencyTravel FrequencyTravel::forRange (double low, double high, double centre) noexcept
{
    // For 20-20000 Hz with centre 632.46, s = 19980 / 612.46 - 1 = 31.62, so r is about 1000.
    const double s = (high - low) / (centre - low) - 1.0;
    const double r = s * s;
    // A centre in the upper half (s not above 1), a non-finite result or an excessive ratio gives
    // the straight line, r = 1.
    if (!(s > 1.0) || !std::isfinite (r) || r > largestRatio)
        return {};
    return {r};
}

double FrequencyTravel::designedCentre (double low, double high) noexcept
{
    const double lowest = std::max (low, high > audioRangeTop ? audioFloor : rateFloor);
    return std::sqrt (lowest * high);
}

double FrequencyTravel::positionOfTravel (double t) const noexcept
{
    if (ratio == 1.0)
        return t;
    return (std::pow (ratio, t) - 1.0) / (ratio - 1.0);
}

double FrequencyTravel::travelOfPosition (double v) const noexcept
{
    if (ratio == 1.0)
        return v;
    // Clamping v to 0-1 keeps the argument of log1p at or above 0.
    return std::log1p (std::clamp (v, 0.0, 1.0) * (ratio - 1.0)) / std::log (ratio);
}

juce::NormalisableRange<double> travelRange (double start, double end, FrequencyTravel travel, double interval)
{
    juce::NormalisableRange<double> range (
        start, end, [travel] (double s, double e, double t) { return s + (e - s) * travel.positionOfTravel (t); },
        [travel] (double s, double e, double x) { return travel.travelOfPosition ((x - s) / (e - s)); });
    range.interval = interval;
    return range;
}

} // namespace gatevox
