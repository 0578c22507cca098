/*
 * Copies step rows out of a StepStore. It copies either one layer into row 0, or each layer into
 * the row of its own number. It remembers which mode made the copy, so that rowFor can choose row
 * 0 or the target layer's row for a paste.
 */
#include "editor/PatternClipboard.h"

#include <algorithm>

namespace gatevox
{

// Leaves copyMode as it was, so rowFor keeps answering by the last copy's mode.
void PatternClipboard::holdInEveryRow (const StepStore& steps, int pattern, int layer) noexcept
{
    for (int r = 0; r < numLayers; ++r)
        copyRow (steps, pattern, layer, r);
}

void PatternClipboard::copy (const StepStore& steps, int pattern, int layer, Mode mode) noexcept
{
    copyMode = mode;
    if (mode == Mode::oneLayer)
    {
        copyRow (steps, pattern, layer, 0);
        return;
    }
    for (int r = 0; r < numLayers; ++r)
        copyRow (steps, pattern, r, r);
}

const StepRow& PatternClipboard::rowFor (int target) const noexcept
{
    const int r = copyMode == Mode::oneLayer ? 0 : target;
    return rows[static_cast<std::size_t> (std::clamp (r, 0, numLayers - 1))];
}

void PatternClipboard::copyRow (const StepStore& steps, int pattern, int layer, int r) noexcept
{
    auto& target = rows[static_cast<std::size_t> (std::clamp (r, 0, numLayers - 1))];
    for (int step = 0; step < numSteps; ++step)
        target[static_cast<std::size_t> (step)] = steps.read (pattern, layer, step);
}

} // namespace gatevox
