#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gatevox
{

// A slider whose user moves (drags, the wheel, typed values) land on a grid
// while a snap step is set, and whose value set from the model is shown as it
// is: what the slider shows is always what the model holds. The grid's last
// point is the largest multiple of the step inside the range.
class SnapSlider final : public juce::Slider
{
public:
    using juce::Slider::Slider;

    // 0 (or any step that is not a positive number) snaps nothing.
    void setSnapStep (double step) noexcept { snapStep = step > 0.0 && std::isfinite (step) ? step : 0.0; }
    [[nodiscard]] double getSnapStep() const noexcept { return snapStep; }

    // The grid point nearest a value, inside the range; the value itself
    // without a snap step.
    [[nodiscard]] double snapped (double value) const noexcept;

    double snapValue (double attemptedValue, DragMode) override { return snapped (attemptedValue); }

private:
    double snapStep = 0.0;
};

} // namespace gatevox
