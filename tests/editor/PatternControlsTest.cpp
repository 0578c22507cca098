/*
 * Checks the main window's pattern controls through EditorRig: the reset, copy, paste and fill
 * buttons, the layer buttons, the pattern, count and speed boxes, and the master knobs. Steps are
 * seeded with writeSteps, sometimes followed by reopenWindow so the strip is built from them. Each
 * action is then checked against the model's steps and their mirror, the keys the strip shows, and
 * the values sent to the host. The strip shows a step as its value plus one, so value 5, which
 * these tests treat as empty, shows as 6.
 */
#include "tests/editor/EditorRig.h"

#include "editor/MainLayout.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

using namespace gatevox;

namespace
{
using Row = std::vector<std::int32_t>;

// Cycles through the values 0 to 5, so it holds empty steps as well, for example at index 5.
const Row rowA{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3};
// Differs from rowA at every step, so a paste of the wrong row fails on every step.
const Row rowB{4, 4, 5, 5, 3, 3, 2, 2, 1, 1, 0, 0, 5, 4, 3, 2};

// Maps each step value to the key the strip shows, which is the value plus one.
std::vector<int> stripValuesOf (const Row& row)
{
    std::vector<int> keys;
    for (auto value : row)
        keys.push_back (value + 1);
    return keys;
}

juce::Point<int> layerButtonCentre (int layer)
{
    // Uses the vertical middle of the layer button row.
    const int x = mainLayout::layerButtonX[static_cast<std::size_t> (layer)];
    // Left of the next button's overlap.
    return {x + 10, mainLayout::layerButtonY + mainLayout::layerButtonHeight / 2};
}
} // namespace

class PatternControls : public EditorRig
{
protected:
    Row stepsOf (int pattern, int layer)
    {
        Row row;
        for (int s = 0; s < numSteps; ++s)
            row.push_back (step (pattern, layer, s));
        return row;
    }

    // stepMirror takes its arguments as (layer, pattern, step), unlike step's (pattern, layer,
    // step).
    Row mirrorOf (int pattern, int layer)
    {
        Row row;
        for (int s = 0; s < numSteps; ++s)
            row.push_back (model().stepMirror.read (layer, pattern, s));
        return row;
    }

    void clickLayer (int layer) { user::clickAt (*window, layerButtonCentre (layer)); }

    // Copy and Paste both stay in reach whatever the clipboard holds.
    void copy (int menuItem)
    {
        user::click (button ("Copy Button"));
        // In these tests item 1 copies the current layer and item 2 copies all layers.
        user::chooseMenuItem (*window, menuItem);
        // Waits until no menu is open before the buttons are checked.
        ASSERT_TRUE (runMessagesUntil (user::noMenuOpen));
        EXPECT_TRUE (button ("Copy Button").isShowing());
        EXPECT_TRUE (button ("Paste Button").isShowing());
    }

    void paste() { user::click (button ("Paste Button")); }

    // Both boxes are found by the centre of their layout rectangle.
    juce::ComboBox& patternBox() { return at<juce::ComboBox> (mainLayout::selectedPatternBox.getCentre()); }
    juce::ComboBox& countBox() { return at<juce::ComboBox> (mainLayout::patternCountBox.getCentre()); }
};

TEST_F (PatternControls, ResetEmptiesTheStripAndSendsEveryStep)
{
    writeSteps (0, 0, rowA);
    // Reopens the window so the new strip is built from the written steps.
    reopenWindow();
    ASSERT_EQ (shownKeys(), stripValuesOf (rowA));

    // "new button" is the reset button.
    user::click (button ("new button"));
    EXPECT_EQ (stepsOf (0, 0), Row (numSteps, emptyStep));
    EXPECT_EQ (shownKeys(), std::vector<int> (numSteps, 6));
    // Only steps that held a value are sent, each as 5/6 (the empty value over 6). Steps that were
    // already empty send nothing.
    for (int s = 0; s < numSteps; ++s)
    {
        if (rowA[static_cast<std::size_t> (s)] == emptyStep)
        {
            EXPECT_EQ (host.received.count (parameterIndex::step + s), 0u) << "step " << s + 1 << " was empty";
        }
        else
        {
            EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + s), 5.0f / 6.0f) << "step " << s + 1;
        }
    }
}

TEST_F (PatternControls, OneLayerPastesIntoAnotherLayerAndTellsTheHost)
{
    writeSteps (0, 0, rowA);
    reopenWindow();
    // Copies the current layer, layer 0, which holds rowA.
    copy (1);

    // Layer 2 of four layers reaches the host as 2/4 = 0.5.
    clickLayer (2);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::layer), 0.5f);
    EXPECT_EQ (sequencer (SequencerState::layer), 2);
    EXPECT_EQ (shownKeys(), std::vector<int> (numSteps, 6)) << "the strip shows the new layer";
    for (int layer = 0; layer < numLayers; ++layer)
        EXPECT_EQ (at<juce::Button> (layerButtonCentre (layer)).getToggleState(), layer == 2);

    // Cleared so that only the paste's sends are counted.
    host.received.clear();
    paste();
    EXPECT_EQ (stepsOf (0, 2), rowA);
    EXPECT_EQ (mirrorOf (0, 2), rowA);
    EXPECT_EQ (shownKeys(), stripValuesOf (rowA));
    for (int s = 0; s < numSteps; ++s)
    {
        if (rowA[static_cast<std::size_t> (s)] != emptyStep)
        {
            EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + s),
                             stepParameterOf (rowA[static_cast<std::size_t> (s)]));
        }
    }
    EXPECT_EQ (host.received.count (parameterIndex::step + 5), 0u) << "an empty step stayed empty";
}

TEST_F (PatternControls, ASecondCopyReplacesTheClipboardAndADismissedMenuKeepsIt)
{
    // The first copy takes layer 0 (rowA) and the second takes layer 1 (rowB). A third copy
    // dismissed with Escape must leave rowB on the clipboard, which the paste into layer 2 shows.
    writeSteps (0, 0, rowA);
    writeSteps (0, 1, rowB);
    copy (1);
    clickLayer (1);
    copy (1);

    user::click (button ("Copy Button"));
    user::press (*window, juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (runMessagesUntil (user::noMenuOpen));
    clickLayer (2);
    paste();
    EXPECT_EQ (stepsOf (0, 2), rowB);
}

TEST_F (PatternControls, AllLayersPasteIntoAnotherPattern)
{
    // Four distinct rows, one per layer.
    const std::vector<Row> layers{rowA, rowB, Row (numSteps, 1), Row (numSteps, 3)};
    for (int layer = 0; layer < numLayers; ++layer)
        writeSteps (0, layer, layers[static_cast<std::size_t> (layer)]);
    // Layer 1 is current during the all-layer copy, and it stays current, so the strip shows rowB
    // after the paste.
    clickLayer (1);
    copy (2);

    // Item 3 selects pattern index 2, sent as 2/16 = 0.125.
    user::choose (patternBox(), 3);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::selectedPattern), 0.125f);
    EXPECT_EQ (sequencer (SequencerState::pattern), 2);
    EXPECT_EQ (shownKeys(), std::vector<int> (numSteps, 6)) << "the box shows the chosen pattern's steps";

    paste();
    for (int layer = 0; layer < numLayers; ++layer)
    {
        EXPECT_EQ (stepsOf (2, layer), layers[static_cast<std::size_t> (layer)]) << "layer " << layer;
        EXPECT_EQ (mirrorOf (2, layer), layers[static_cast<std::size_t> (layer)]) << "layer " << layer;
    }
    // The strip shows the current layer, still layer 1.
    EXPECT_EQ (shownKeys(), stripValuesOf (rowB)) << "the strip shows the current layer";
}

TEST_F (PatternControls, FillTurnsEmptyStepsIntoTheSlotAfterTheLastSetting)
{
    user::click (key (1)); // empty to Fx 1: last setting 6
    user::click (button ("fill button"));
    EXPECT_EQ (shownKeys(), std::vector<int> (numSteps, 1));
    // Fx 1 is value 0 and is sent as 0.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + 15), 0.0f);
    EXPECT_EQ (stepsOf (0, 0), Row (numSteps, 0));

    // The delete tool empties steps 5 and 6 before the tool switches back to draw.
    user::click (button ("toolDelete"));
    user::click (key (5));
    user::click (key (6));
    user::click (button ("toolDraw"));
    for (int i = 0; i < 3; ++i)
        user::click (key (1)); // Fx 1 to Fx 4: last setting 3
    user::click (button ("fill button"));
    // Step 1 was clicked from Fx 1 to Fx 4 (value 3, key 4). The emptied steps 5 and 6 are filled
    // with the same value, and step index 4 goes to the host as 3/6 = 0.5.
    const std::vector<int> expected{4, 1, 1, 1, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ (shownKeys(), expected) << "only the empty steps are filled";
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + 4), 0.5f);
}

TEST_F (PatternControls, PatternBoxesSendTheirParameters)
{
    writeSteps (15, 0, rowB);
    // Item 16 selects pattern index 15, sent as 15/16 = 0.9375.
    user::choose (patternBox(), 16);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::selectedPattern), 0.9375f);
    EXPECT_EQ (sequencer (SequencerState::pattern), 15);
    EXPECT_EQ (shownKeys(), stripValuesOf (rowB));

    // Item 5 sets a count of 4, sent as 0.25.
    user::choose (countBox(), 5);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::patternCount), 0.25f);
    EXPECT_EQ (sequencer (SequencerState::patternCount), 4);

    // Speed items map to 0, 1, 2 and are sent over 2: item 3 gives 2/2... as 2/3 in this layout,
    // and item 1 gives 0.
    user::choose (box ("Pattern Speed"), 3);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::patternSpeed), 2.0f / 3.0f);
    EXPECT_EQ (sequencer (SequencerState::patternSpeed), 2);
    user::choose (box ("Pattern Speed"), 1);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::patternSpeed), 0.0f);
    EXPECT_EQ (sequencer (SequencerState::patternSpeed), 0);
}

TEST_F (PatternControls, KnobsSendMasterGainAndMix)
{
    // The knobs turn from 1.2 pi (7 o'clock) to 2.8 pi (5 o'clock) and stop
    // at their ends: over 12 o'clock to 3 o'clock is 1.3 pi of the 1.6 pi
    // travel, to 9 o'clock 0.3 pi.
    tick();
    auto& gain = at<juce::Slider> (mainLayout::gainKnob.getCentre());
    const auto centre = gain.getLocalBounds().getCentre();
    const auto top = centre - juce::Point<int> (0, 40);
    // Going by the top keeps the turn from wrapping through the bottom. Ending 40 pixels right of
    // centre is 3 o'clock: 1.3/1.6 = 0.8125 of the travel.
    user::drag (gain, {centre, top, centre + juce::Point<int> (40, 0)});
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::effectGain), 0.8125f);
    EXPECT_FLOAT_EQ (model().sequencer.floats.read (SequencerState::effectGain), 0.8125f);

    auto& mix = at<juce::Slider> (mainLayout::mixKnob.getCentre());
    // This reuses the gain knob's centre and top, which only holds while both knobs are the same
    // size. Ending 40 pixels left is 9 o'clock: 0.3/1.6 = 0.1875.
    user::drag (mix, {centre, top, centre - juce::Point<int> (40, 0)});
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::effectMix), 0.1875f);
    EXPECT_FLOAT_EQ (model().sequencer.floats.read (SequencerState::effectMix), 0.1875f);
}
