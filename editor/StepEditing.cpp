/*
 * Carries the window's step edits between the strip and the processor: each edit copies the
 * model's row for the selected pattern and layer, changes it, hands it to processor.editSteps,
 * then redraws the strip from the model, not from the edited copy.
 */
#include "editor/StepEditing.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/SequencerButtons.h"
#include "editor/StepValues.h"

namespace gatevox
{

StepEditing::StepEditing (SkiptorAudioProcessor& owner, SequencerButtons& stepStrip)
    : processor (owner), strip (stepStrip)
{
    patternClipboard.holdInEveryRow (processor.getModel().steps, selectedPattern(), currentLayer());
}

int StepEditing::selectedPattern() const noexcept
{
    const auto pattern = processor.getModel().sequencer.ints.read (SequencerState::pattern);
    // An out-of-range pattern falls back to 0 rather than being clamped like the layer below.
    return pattern >= 0 && pattern < numPatterns ? pattern : 0;
}

int StepEditing::currentLayer() const noexcept
{
    // A stored layer of 7 reads as numLayers - 1, and -1 as 0.
    return std::clamp (processor.getModel().sequencer.ints.read (SequencerState::layer), 0, numLayers - 1);
}

void StepEditing::showSteps (int pattern, int layer)
{
    const auto row = processor.getModel().stepRow (pattern, layer);
    // Keys count from 1, the row from 0; step value 0 shows as strip value 1.
    for (int index = 1; index <= SequencerButtons::numKeys; ++index)
        strip.setKey (index, stripValueOfStep (row[static_cast<std::size_t> (index - 1)]));
}

void StepEditing::showSelectedSteps()
{
    showSteps (selectedPattern(), currentLayer());
}

void StepEditing::write (int pattern, int layer, const StepRow& row)
{
    processor.editSteps (pattern, layer, row);
    showSteps (pattern, layer);
}

int StepEditing::clickKey (int index, bool rightClick)
{
    // A key outside 1 to numKeys writes nothing and reports 0.
    if (index < 1 || index > SequencerButtons::numKeys)
        return 0;

    const int pattern = selectedPattern();
    const int layer = currentLayer();
    auto row = processor.getModel().stepRow (pattern, layer);
    auto& step = row[static_cast<std::size_t> (index - 1)];

    int drawn = 0;
    if (strip.getTool() == SequencerButtons::Tool::erase)
        step = emptyStep;
    else
    {
        // A right-click repeats the last left-click: it starts from the value
        // that click started from.
        const int before = rightClick ? strip.getLastSetting() : stripValueOfStep (step);
        // Keeping the starting value, not the drawn one, lets repeated right-clicks draw the same
        // slot: from strip value 3 each draws 4.
        strip.setLastSetting (before);
        // Drawing never yields 0, so a 0 return means erased; an empty step (strip value 6) draws
        // 1.
        drawn = nextStripValue (before);
        step = stepOfStripValue (drawn);
    }
    write (pattern, layer, row);
    return drawn;
}

void StepEditing::resetSteps()
{
    StepRow row;
    row.fill (emptyStep);
    write (selectedPattern(), currentLayer(), row);
}

void StepEditing::fillEmptySteps()
{
    const int pattern = selectedPattern();
    const int layer = currentLayer();
    auto row = processor.getModel().stepRow (pattern, layer);
    // Computed once, so every empty step gets the same slot: a last setting of 3 fills them with
    // strip value 4.
    const auto filled = stepOfStripValue (nextStripValue (strip.getLastSetting()));
    for (auto& step : row)
        if (step == emptyStep)
            step = filled;
    write (pattern, layer, row);
}

void StepEditing::copy (PatternClipboard::Mode mode) noexcept
{
    patternClipboard.copy (processor.getModel().steps, selectedPattern(), currentLayer(), mode);
}

void StepEditing::paste()
{
    const int pattern = selectedPattern();
    const int layer = currentLayer();
    // One-layer mode writes only the current layer; otherwise every layer of the selected pattern
    // takes its own clipboard row.
    if (patternClipboard.mode() == PatternClipboard::Mode::oneLayer)
        processor.editSteps (pattern, layer, patternClipboard.rowFor (layer));
    else
        for (int target = 0; target < numLayers; ++target)
            processor.editSteps (pattern, target, patternClipboard.rowFor (target));
    showSteps (pattern, layer);
}

} // namespace gatevox
