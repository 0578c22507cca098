// What the window's buttons, boxes and knobs do.
#include "editor/MainGUI.h"

#include "core/SkiptorAudioProcessor.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

namespace gatevox
{
namespace
{
// Menu item ids start at 1 because showMenuAsync reports 0 when the menu is dismissed.
enum CopyMenuItem
{
    copyPattern = 1,
    copyPatternAllLayers = 2
};
} // namespace

void MainGUI::buttonClicked (juce::Button* button)
{
    // Each control is matched by address; the layer loop below runs after this chain for every
    // button, so a layer button reaches chooseLayer.
    if (button == &resetButton)
        stepEditing.resetSteps();
    else if (button == &copyButton)
        showCopyMenu();
    else if (button == &pasteButton)
        stepEditing.paste();
    else if (button == &fillButton)
        stepEditing.fillEmptySteps();
    else if (button == &drawTool)
        chooseTool (SequencerButtons::Tool::draw);
    else if (button == &deleteTool)
        chooseTool (SequencerButtons::Tool::erase);
    else if (button == &loadButton)
        loadPreset();
    else if (button == &saveButton)
        savePreset();
    else if (button == &patternsButton)
        patternFiles.showMenu (patternsButton);

    for (int layer = 0; layer < numLayers; ++layer)
        if (button == &layerButtons[static_cast<std::size_t> (layer)])
            chooseLayer (layer);
}

void MainGUI::comboBoxChanged (juce::ComboBox* box)
{
    // The editor lock is held across the parameter write and the strip refresh.
    const juce::ScopedLock lock (audioProcessor.getEditorLock());
    const int id = box->getSelectedId();
    if (box == &selectedPatternBox)
    {
        // The box id counts from 1, so id - 1 is the pattern index. With no selection the id is 0,
        // and std::max keeps the strip on pattern 0.
        audioProcessor.setParameterNotifyingHost (parameterIndex::selectedPattern, patternParameterOf (id - 1));
        stepEditing.showSteps (std::max (id - 1, 0), stepEditing.currentLayer());
    }
    else if (box == &patternCountBox)
        audioProcessor.setParameterNotifyingHost (parameterIndex::patternCount, patternParameterOf (id - 1));
    else if (box == &patternSpeedBox)
        audioProcessor.setParameterNotifyingHost (parameterIndex::patternSpeed, patternSpeedParameterOf (id - 1));
}

void MainGUI::sliderValueChanged (juce::Slider* slider)
{
    // The knob values are 0 to 1, as their text functions read them, and are passed on unchanged.
    const auto value = static_cast<float> (slider->getValue());
    if (slider == &gainKnob)
        audioProcessor.setParameterNotifyingHost (parameterIndex::effectGain, value);
    else if (slider == &mixKnob)
        audioProcessor.setParameterNotifyingHost (parameterIndex::effectMix, value);
}

void MainGUI::chooseLayer (int layer)
{
    // The toggles are set without notification, so buttonClicked is not re-entered.
    for (std::size_t k = 0; k < layerButtons.size(); ++k)
        layerButtons[k].setToggleState (static_cast<int> (k) == layer, juce::dontSendNotification);
    audioProcessor.setParameterNotifyingHost (parameterIndex::layer, layerParameterOf (layer));
    stepEditing.showSteps (stepEditing.selectedPattern(), layer);
}

void MainGUI::chooseTool (SequencerButtons::Tool tool)
{
    strip.setTool (tool);
    drawTool.setToggleState (tool == SequencerButtons::Tool::draw, juce::dontSendNotification);
    deleteTool.setToggleState (tool == SequencerButtons::Tool::erase, juce::dontSendNotification);
}

void MainGUI::clickStepKey (int index, bool rightClick)
{
    // A result above 0 is a slot number counting from 1. Example: drawing slot 3 brings tab index
    // 2, "Fx 3", to the front.
    const int drawn = stepEditing.clickKey (index, rightClick);

    // Effect auto-select: the drawn slot's page comes to the front.
    const juce::ScopedLock lock (audioProcessor.getEditorLock());
    if (drawn > 0 && audioProcessor.getModel().globalOptions.read (GlobalOptions::effectAutoSelect) == 1)
        tabs.setCurrentTabIndex (drawn - 1, true);
}

void MainGUI::showCopyMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());
    menu.addItem (copyPattern, "Copy Pattern");
    menu.addItem (copyPatternAllLayers, "Copy Pattern (All Layers)");

    // Dismissing the menu copies nothing; a copy replaces the clipboard.
    const juce::Component::SafePointer<MainGUI> self (this);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&copyButton),
                        [self] (int item)
                        {
                            if (self != nullptr && item != 0)
                                self->stepEditing.copy (item == copyPatternAllLayers
                                                            ? PatternClipboard::Mode::allLayers
                                                            : PatternClipboard::Mode::oneLayer);
                        });
}

void MainGUI::loadPreset()
{
    // The preset is looked up by the box's text, not its id; the strip is then redrawn.
    presets.load (presetBox.getText());
    stepEditing.showSelectedSteps();
}

void MainGUI::mouseDown (const juce::MouseEvent&)
{
    // The window listens to its own children too, so a press anywhere in it starts a new edit.
    audioProcessor.getEditHistory().beginEdit();
}

bool MainGUI::keyPressed (const juce::KeyPress& key)
{
    // commandModifier is Cmd on macOS and Ctrl elsewhere. Z undoes; Shift+Z or Y redoes; any other
    // key returns false so it passes on.
    const auto command = juce::ModifierKeys::commandModifier;
    if (key == juce::KeyPress ('z', command, 0))
        undoEdit();
    else if (key == juce::KeyPress ('z', command | juce::ModifierKeys::shiftModifier, 0) ||
             key == juce::KeyPress ('y', command, 0))
        redoEdit();
    else
        return false;
    return true;
}

void MainGUI::undoEdit()
{
    audioProcessor.getEditHistory().undo();
    showReplayedEdit();
}

void MainGUI::redoEdit()
{
    audioProcessor.getEditHistory().redo();
    showReplayedEdit();
}

// The window shows the model as the replay left it at once, not at the next tick.
void MainGUI::showReplayedEdit()
{
    // If a load is in progress the tick returns early, and only the strip and the history buttons
    // update.
    timerCallback();
    stepEditing.showSelectedSteps();
    historyButtons.refresh();
}

void MainGUI::savePreset()
{
    // After a save the list is rebuilt with the saved name selected, and only if the window still
    // exists.
    const juce::Component::SafePointer<MainGUI> self (this);
    presets.save (
        [self] (const juce::String& name)
        {
            if (self != nullptr)
                self->refreshPresetList (name);
        });
}

} // namespace gatevox
