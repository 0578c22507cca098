#pragma once

#include "core/SkiptorEditHistory.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace gatevox
{

// The header's Undo and Redo buttons: two drawn arrows, each shown switched
// off while there is nothing to undo or redo.
class HistoryButtons final : public juce::Component, private juce::ChangeListener
{
public:
    explicit HistoryButtons (EditHistory& history);
    ~HistoryButtons() override;

    // Called after an undo or a redo made from these buttons.
    std::function<void()> onReplayed;

    // Shows whether there is anything to undo or redo now.
    void refresh();

    void resized() override;

    [[nodiscard]] juce::Button& undoButton() noexcept { return undo; }
    [[nodiscard]] juce::Button& redoButton() noexcept { return redo; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    EditHistory& history;
    juce::ShapeButton undo;
    juce::ShapeButton redo;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HistoryButtons)
};

} // namespace gatevox
