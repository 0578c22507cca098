/*
 * Tests the step strip's keys through real clicks. Left-clicks cycle a key, right-clicks repeat
 * the last left-click, the delete tool empties steps, and auto-select moves the tab panel. Each
 * click is checked at once, with no tick, in the processor's step, the model's stepMirror and the
 * value sent to the host. Key values run 1 to 6, where 6 is empty, and a stored step is the key
 * minus one.
 */
#include "tests/editor/EditorRig.h"

#include "params/ParameterLayout.h"

using namespace gatevox;
using user::Button;

namespace
{
// An empty key (6) is sent as (6 - 1) / 6, the same formula the first test applies to every key.
constexpr float emptyStepParameter = 5.0f / 6.0f;

void clickTimes (juce::Component& key, int times)
{
    for (int i = 0; i < times; ++i)
        user::click (key);
}
} // namespace

using StepStrip = EditorRig;

TEST_F (StepStrip, LeftClicksCycleTheSlotsAndWriteEachStepAtOnce)
{
    EXPECT_EQ (window->getStrip().getKey (1), 6) << "a blank model shows empty keys";

    std::vector<int> seen;
    // Six clicks from empty give 1 to 5 and then 1 again, so the cycle skips empty on the wrap.
    for (int i = 0; i < 6; ++i)
    {
        user::click (key (1));
        seen.push_back (window->getStrip().getKey (1));
        EXPECT_EQ (step (0, 0, 0), seen.back() - 1) << "click " << i + 1;
        EXPECT_EQ (model().stepMirror.read (0, 0, 0), seen.back() - 1);
        // The host gets the stored step over 6; for example, key 3 goes out as 2/6.
        EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step), static_cast<float> (seen.back() - 1) / 6.0f);
    }
    EXPECT_EQ (seen, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ (host.gestures, 6) << "one gesture a click";
    // Only the clicked key's parameter is sent; key 2's neighbour index never appears.
    EXPECT_EQ (host.received.count (parameterIndex::step + 1), 0u) << "unchanged keys are not sent";
}

// The window's timer only shows the model: what a host writes while the
// window is open stays as written, and a click is never lost to a layer
// change that follows it at once.
TEST_F (StepStrip, HostWritesStayAsWrittenWhileTheWindowTicks)
{
    // Pattern index 3 and layer index 2, shown as pattern 4 and layer 3, are filled with 4, which
    // shows as key 5.
    writeSteps (3, 2, std::vector<std::int32_t> (numSteps, 4));
    user::click (key (1)); // pattern 1, layer 1: Fx 1
    processor.setParameterFromHost (parameterIndex::layer, 0.5f);
    processor.setParameterFromHost (parameterIndex::selectedPattern, 3.0f / 16.0f);
    // 1/6 on step index 7 stores 1, which shows as key 2.
    processor.setParameterFromHost (parameterIndex::step + 7, 1.0f / 6.0f);
    for (int i = 0; i < 3; ++i)
        tick();

    EXPECT_EQ (step (0, 0, 0), 0) << "the click before the layer change";
    // Shown keys are stored steps plus one: 4 shows as 5 and 1 as 2.
    std::vector<int> expected (numSteps, 5);
    expected[7] = 2;
    EXPECT_EQ (shownKeys(), expected) << "the strip shows pattern 4, layer 3 as the host left it";
    for (int s = 0; s < numSteps; ++s)
        EXPECT_EQ (step (3, 2, s), expected[static_cast<std::size_t> (s)] - 1) << "step " << s + 1;
    // Pattern index 0 at layer index 2, step 8, must still be empty.
    EXPECT_EQ (step (0, 2, 7), emptyStep) << "no key was sent into the layer the host chose";
}

TEST_F (StepStrip, RightClickRepeatsTheLastLeftClick)
{
    user::click (key (2), Button::right);
    EXPECT_EQ (window->getStrip().getKey (2), 2) << "before any left-click a right-click draws Fx 2";

    clickTimes (key (5), 3); // empty, Fx 1, Fx 2, Fx 3
    user::click (key (5));
    EXPECT_EQ (window->getStrip().getKey (5), 4);
    // getLastSetting holds the key's value before the left-click: 3 before it became 4. A
    // right-click writes the value after that, so keys 6, 7 and 2 become 4.
    EXPECT_EQ (window->getStrip().getLastSetting(), 3);
    for (int index : {6, 7, 2})
    {
        user::click (key (index), Button::right);
        EXPECT_EQ (window->getStrip().getKey (index), 4) << "key " << index;
    }

    user::click (key (9));
    EXPECT_EQ (window->getStrip().getKey (9), 1) << "an empty key becomes Fx 1";
    // The empty key's prior value was 6, and the value after 6 wraps to 1, which is what the
    // right-click on key 10 then writes.
    EXPECT_EQ (window->getStrip().getLastSetting(), 6);
    user::click (key (10), Button::right);
    EXPECT_EQ (window->getStrip().getKey (10), 1);
}

TEST_F (StepStrip, DeleteToolEmptiesTheEditedStepAtOnce)
{
    writeSteps (4, 1, std::vector<std::int32_t> (numSteps, 2));
    writeSteps (4, 2, std::vector<std::int32_t> (numSteps, 2));
    // The model is pointed at pattern 4, layer 1, the pattern filled above, so the strip edits
    // those steps.
    model().sequencer.ints.skippingWrite (SequencerState::pattern, 4);
    model().sequencer.ints.skippingWrite (SequencerState::layer, 1);

    user::click (button ("toolDelete"));
    EXPECT_TRUE (button ("toolDelete").getToggleState());
    EXPECT_FALSE (button ("toolDraw").getToggleState());

    user::click (key (3));
    // In delete mode a right-click empties the key as well.
    user::click (key (4), Button::right);
    for (int index : {3, 4})
    {
        EXPECT_EQ (window->getStrip().getKey (index), 6);
        EXPECT_EQ (step (4, 1, index - 1), emptyStep);
        // The mirror takes layer before pattern, the reverse of step().
        EXPECT_EQ (model().stepMirror.read (1, 4, index - 1), emptyStep);
        EXPECT_FLOAT_EQ (host.received.at (parameterIndex::step + index - 1), emptyStepParameter);
    }
    // Step index 4 is key 5, which was not clicked.
    EXPECT_EQ (step (4, 1, 4), 2);
    EXPECT_EQ (step (4, 2, 2), 2) << "other layers are untouched";

    user::click (button ("toolDraw"));
    user::click (key (3));
    EXPECT_EQ (window->getStrip().getKey (3), 1) << "back in draw mode";
}

TEST_F (StepStrip, AutoSelectBringsTheDrawnSlotsPageToTheFront)
{
    clickTimes (key (1), 3);
    EXPECT_EQ (window->getTabPanel().getCurrentTabIndex(), 0) << "auto-select is off";

    processor.changeGlobalOption (GlobalOptions::effectAutoSelect, 1.0f);
    user::click (key (2)); // empty to Fx 1
    user::click (key (2));
    // The first click made Fx 1, whose tab 0 was already in front; Fx 2 brings tab 1 forward.
    EXPECT_EQ (window->getTabPanel().getCurrentTabIndex(), 1);
    user::click (key (1), Button::right); // repeats Fx 1 to Fx 2
    EXPECT_EQ (window->getTabPanel().getCurrentTabIndex(), 1);
    // Key 1 goes from Fx 2 to Fx 3, bringing tab 2 forward.
    user::click (key (1));
    EXPECT_EQ (window->getTabPanel().getCurrentTabIndex(), 2);
}

// An empty step shows a dark hollow of its own, not a faded "Fx 1" key; a
// click makes it "Fx 1", light again.
TEST_F (StepStrip, EmptyStepLooksHollowNotLikeAFadedFirstSlot)
{
    const auto face = [&] (int index)
    {
        auto& shown = key (index);
        // The sample pixel sits at the key's horizontal middle, three quarters of the way down.
        return shown.createComponentSnapshot (shown.getLocalBounds())
            .getPixelAt (shown.getWidth() / 2, shown.getHeight() * 3 / 4);
    };
    ASSERT_EQ (window->getStrip().getKey (1), 6);
    EXPECT_LT (face (1).getPerceivedBrightness(), 0.25f);

    user::click (key (1));
    EXPECT_GT (face (1).getPerceivedBrightness(), 0.6f);
}
