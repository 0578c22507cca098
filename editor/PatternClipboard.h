#pragma once

#include "core/StepStore.h"

namespace gatevox
{

// The window's pattern clipboard: the steps of one layer (row 0) or of all
// four layers of a pattern.
class PatternClipboard
{
public:
    enum class Mode
    {
        oneLayer = 1,
        allLayers = 2
    };

    // The window's start: every row holds the steps of this pattern's layer.
    void holdInEveryRow (const StepStore& steps, int pattern, int layer) noexcept;

    // A copy replaces whatever the clipboard held.
    void copy (const StepStore& steps, int pattern, int layer, Mode mode) noexcept;

    [[nodiscard]] Mode mode() const noexcept { return copyMode; }

    // What a paste writes into layer `target`: row 0 when one layer was
    // copied (it goes into the shown layer only), else row `target`.
    [[nodiscard]] const StepRow& rowFor (int target) const noexcept;

private:
    void copyRow (const StepStore& steps, int pattern, int layer, int r) noexcept;

    std::array<StepRow, numLayers> rows{};
    Mode copyMode = Mode::oneLayer;
};

} // namespace gatevox
