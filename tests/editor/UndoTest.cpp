/*
 * Checks the processor's edit history through the window: undo and redo by keyboard shortcut and
 * by the history buttons, for a drawn step, a kernel choice, a knob drag and a reset to blank. The
 * tests also check that undo and redo reach the host as parameter values and, for the drag, as a
 * single gesture. The last test shows that a state restore empties the history and that host
 * automation adds no edit.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/SlotPageRig.h"

#include "editor/MainLayout.h"
#include "editor/SettingComponent.h"
#include "kernels/KernelCatalogue.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

using namespace gatevox;

namespace
{
// JUCE's commandModifier is Cmd on macOS and Ctrl elsewhere; two redo shortcuts are covered.
const juce::KeyPress undoKey ('z', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress redoKey ('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0);
const juce::KeyPress redoKeyY ('y', juce::ModifierKeys::commandModifier, 0);
} // namespace

class Undo : public EditorRig
{
protected:
    // The slot 0 kernel selector is found by its component name.
    juce::ComboBox& kernelBox() { return findNamed<juce::ComboBox> (window->getSlotPage (0), "new combo box"); }
    std::int32_t kernelOfSlot (int s) { return model().slot (s).ints.read (SlotSettings::kernelId); }
    float slotValue (std::size_t k) { return model().kernelParams (0).value.read (k); }
};

TEST_F (Undo, AStepDrawIsUndoneAndRedoneByKeysAndTheHostHearsIt)
{
    // Key 3 writes step index 2, since keys count from 1.
    user::click (key (3));
    ASSERT_EQ (step (0, 0, 2), 0);

    user::press (*window, undoKey);
    EXPECT_EQ (step (0, 0, 2), emptyStep);
    EXPECT_EQ (window->getStrip().getKey (3), emptyStep + 1) << "the strip shows the undo at once";
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + 2), 5.0f / 6.0f);

    // Each redo shortcut is followed by an undo, so both start from the same undone state and the
    // step ends empty.
    for (const auto& redo : {redoKey, redoKeyY})
    {
        user::press (*window, redo);
        EXPECT_EQ (step (0, 0, 2), 0);
        EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + 2), 0.0f);
        user::press (*window, undoKey);
    }
    EXPECT_EQ (step (0, 0, 2), emptyStep);
}

TEST_F (Undo, AKernelChoiceComesBackWithTheValuesItHad)
{
    const int filter = kernelIdOfName ("LPF 12dB");
    // Combo item ids are kernel ids plus one, as the check on the selected id confirms.
    user::chooseGrouped (kernelBox(), filter + 1);
    // A turned knob (as the knob sends it), then another kernel.
    processor.getEditHistory().beginEdit();
    processor.setParameterNotifyingHost (parameterIndexOf ({.family = ParameterFamily::kernelValue}), 0.3f);
    const auto turned = model().kernelParams (0).contents();
    // Keeps the kernel parameter value the host received for the filter, so the undo can be
    // checked to send the same value.
    const float kernelValueSent = host.received.at (parameterIndexOf ({.family = ParameterFamily::kernel}));
    user::chooseGrouped (kernelBox(), kernelIdOfName ("STEREO PAN") + 1);
    const auto panDefaults = model().kernelParams (0).contents();

    user::click (window->getHistoryButtons().undoButton());
    EXPECT_EQ (kernelOfSlot (0), filter);
    EXPECT_EQ (model().kernelParams (0).contents().value, turned.value);
    EXPECT_EQ (model().kernelParams (0).contents().maximum, turned.maximum);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndexOf ({.family = ParameterFamily::kernel})), kernelValueSent);
    EXPECT_EQ (kernelBox().getSelectedId(), filter + 1);

    user::click (window->getHistoryButtons().redoButton());
    EXPECT_EQ (kernelOfSlot (0), kernelIdOfName ("STEREO PAN"));
    EXPECT_EQ (model().kernelParams (0).contents().value, panDefaults.value);
}

TEST_F (Undo, AKnobDragIsOneEditAndAnUndoIsOneGesture)
{
    // Ticks first, before reading the starting gain and dragging.
    tick();
    const float before = model().sequencer.floats.read (SequencerState::effectGain);
    auto& gain = at<juce::Slider> (mainLayout::gainKnob.getCentre());
    const auto centre = gain.getLocalBounds().getCentre();
    // One press, a move up 40 pixels, a move right 40 pixels, then release, which the test expects
    // to send 0.8125.
    user::drag (gain, {centre, centre - juce::Point<int> (0, 40), centre + juce::Point<int> (40, 0)});
    ASSERT_FLOAT_EQ (host.received.at (parameterIndex::effectGain), 0.8125f);

    const int gesturesBefore = host.gestures;
    user::press (*window, undoKey);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::effectGain), before);
    EXPECT_FLOAT_EQ (model().sequencer.floats.read (SequencerState::effectGain), before);
    EXPECT_FLOAT_EQ (static_cast<float> (gain.getValue()), before);
    // The undo reaches the host as one gesture more.
    EXPECT_EQ (host.gestures, gesturesBefore + 1);
    EXPECT_FALSE (processor.getEditHistory().canUndo()) << "the whole drag was one edit";

    user::press (*window, redoKey);
    EXPECT_FLOAT_EQ (model().sequencer.floats.read (SequencerState::effectGain), 0.8125f);
}

TEST_F (Undo, BlankIsUndoneAndAStateRestoreForgetsEveryEdit)
{
    // Draws step 0 and then blanks everything; undoing the blank brings the drawn 0 back.
    user::click (key (1));
    processor.resetToBlank();
    ASSERT_EQ (step (0, 0, 0), emptyStep);
    user::press (*window, undoKey);
    EXPECT_EQ (step (0, 0, 0), 0);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // Restores the processor's own saved state, and the tick lets the buttons catch up with the
    // emptied history.
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    tick();
    EXPECT_FALSE (processor.getEditHistory().canUndo());
    EXPECT_FALSE (processor.getEditHistory().canRedo());
    EXPECT_FALSE (window->getHistoryButtons().undoButton().isEnabled());
    // Host automation is not an edit of the window.
    processor.setParameterFromHost (parameterIndex::effectMix, 0.25f);
    EXPECT_FALSE (processor.getEditHistory().canUndo());
}
