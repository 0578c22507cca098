#pragma once

#include "editor/PatternClipboard.h"

class SkiptorAudioProcessor;

namespace gatevox
{

class SequencerButtons;

// What the window's step tools and pattern controls do between the strip and
// the processor. The processor's steps are the only truth: every edit is
// written there at once (and the host told of the "Step N" values it
// changed), and the strip only ever shows what the processor holds.
class StepEditing
{
public:
    StepEditing (SkiptorAudioProcessor& processor, SequencerButtons& strip);

    // The selected pattern (0-15) and current layer (0-3), read now.
    [[nodiscard]] int selectedPattern() const noexcept;
    [[nodiscard]] int currentLayer() const noexcept;

    // The strip's keys from the processor's steps.
    void showSteps (int pattern, int layer);
    void showSelectedSteps();

    // A click on key 1-16 with the strip's tool: draw moves the step on to
    // the next slot (a right-click repeats the last left-click), delete
    // empties it. Returns the strip value drawn, 0 when the step was emptied.
    int clickKey (int index, bool rightClick);

    // Every step of the shown layer empty.
    void resetSteps();
    // Every empty step of the shown layer becomes the slot that follows the
    // strip's last setting.
    void fillEmptySteps();

    void copy (PatternClipboard::Mode mode) noexcept;
    void paste();

private:
    void write (int pattern, int layer, const StepRow& row);

    SkiptorAudioProcessor& processor;
    SequencerButtons& strip;
    PatternClipboard patternClipboard;
};

} // namespace gatevox
