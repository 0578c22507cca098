#include "editor/SnapSlider.h"

namespace gatevox
{

double SnapSlider::snapped (double value) const noexcept
{
    if (snapStep <= 0.0)
        return value;
    // A step given in single precision may overshoot the range's end by a
    // hair: a point that close to the end is the end.
    const double points = std::floor (getMaximum() / snapStep + 1.0e-4);
    const double last = std::min (points * snapStep, getMaximum());
    return juce::jlimit (getMinimum(), last, std::round (value / snapStep) * snapStep);
}

} // namespace gatevox
