/*
 * Tests a slot page's envelope tab, which is inner tab 1. The enable toggle and the destination
 * box send values to the host, and each knob sends only its own parameter. Values the host sets
 * appear after a tick and send nothing back. Other tests check the preview curve's points and
 * where it draws them, and compare the tab's look with a reference image.
 */
#include "tests/editor/SlotPageRig.h"
#include "tests/editor/Snapshot.h"

#include "params/ParameterLayout.h"

using namespace gatevox;

class EnvelopeTabTest : public SlotPageRig
{
protected:
    void showEnvelope (int slot)
    {
        // The slot's page must be showing before one of its inner tabs can be picked.
        showSlot (slot);
        showInnerTab (slot, 1);
    }
    juce::Button& enable (int slot) { return findNamed<juce::Button> (page (slot), "EnableEnvelope"); }
    juce::ComboBox& destination (int slot) { return findNamed<juce::ComboBox> (page (slot), "Envelope Destination"); }
};

TEST_F (EnvelopeTabTest, EnableEnvelopeSendsOnAndOff)
{
    showEnvelope (2);
    user::click (enable (2));
    EXPECT_FLOAT_EQ (host.received.at (79), 1.0f);
    user::click (enable (2));
    EXPECT_FLOAT_EQ (host.received.at (79), 0.0f);
}

TEST_F (EnvelopeTabTest, DestinationIsSentAndShownInBothBoxes)
{
    showEnvelope (1);
    tick();
    EXPECT_EQ (destination (1).getText(), "Gain") << "a destination of 0 acts as \"Gain\"";
    user::choose (destination (1), 5);
    // Item id 5 reaches the host normalised as 5 / 7.
    EXPECT_FLOAT_EQ (host.received.at (128), 5.0f / 7.0f);
    // No notification is sent, so nothing reaches the host; the test then expects both this box
    // and the effect panel's box to show the item's text after a tick.
    destination (1).setSelectedId (1, juce::dontSendNotification);
    tick();
    EXPECT_EQ (destination (1).getText(), "Param2");
    EXPECT_EQ (findNamed<juce::ComboBox> (page (1).getEffectPanel(), "EnvelopeControl").getText(), "Param2");
}

TEST_F (EnvelopeTabTest, KnobsSendTheirOwnParameter)
{
    showEnvelope (1);
    // Knob 2 of segment 3.
    user::drag (control<juce::Slider> (page (1), {223, 101, 25, 25}), {{12, 12}, {12, 4}, {40, -30}});
    ASSERT_TRUE (host.receivedAny (150, 1));
    EXPECT_FLOAT_EQ (model().envelope (1).knobs.read (EnvelopeSettings::knobIndex (2, 1)), host.received.at (150));
    // Exactly one entry means no other parameter was sent along with it.
    EXPECT_EQ (host.received.size(), 1u);
}

TEST_F (EnvelopeTabTest, HostValuesShowAfterATick)
{
    showEnvelope (0);
    processor.setParameterFromHost (parameterIndex::envelopeOn, 0.5f);
    processor.setParameterFromHost (parameterIndex::envelopeKnob + 4 * 2 + 3, 0.25f); // knob 3, segment 4
    tick();
    // 0.5 reads as on and 1e-8 as off.
    EXPECT_TRUE (enable (0).getToggleState());
    EXPECT_DOUBLE_EQ (control<juce::Slider> (page (0), {344, 101, 25, 25}).getValue(), 0.25);
    processor.setParameterFromHost (parameterIndex::envelopeOn, 1e-8f);
    tick();
    EXPECT_FALSE (enable (0).getToggleState());
    // Refreshing from the model reports no parameter changes to the host.
    EXPECT_TRUE (host.received.empty()) << "a refresh sends nothing";
}

TEST_F (EnvelopeTabTest, PreviewCurvesFollowTheKnobs)
{
    ADSRPreview preview (4);
    for (int k = 0; k < 3; ++k)
    {
        preview.setKnob (0, k, k == 1 ? 1.0f : 0.0f);
        preview.setKnob (1, k, 1.0f);
    }
    // Level 0 is drawn at y = 74 and level 1 at y = 10.
    EXPECT_NEAR (preview.point (0, 45), 0.75f, 0.01f);
    // Level 0 is at y = 74 and level 1 at y = 10, so a level of 0.75 lands at 74 - 0.75 * 64 = 26.
    EXPECT_NEAR (ADSRPreview::drawnAt (0, 45, preview.point (0, 45)).y, 26.0f, 0.6f);
    EXPECT_NEAR (preview.point (1, 22), 1.07f, 0.01f);
    // 74 - 1.07 * 64 = 5.5 lies above level 1's line and is still drawn there.
    EXPECT_NEAR (ADSRPreview::drawnAt (1, 22, preview.point (1, 22)).y, 5.5f, 0.6f) << "an overshoot is drawn whole";
    // A level of 2 would give 74 - 128 = -54; the drawing clamps it to y = 2.
    EXPECT_FLOAT_EQ (ADSRPreview::drawnAt (1, 22, 2.0f).y, 2.0f) << "limited at the top";
    EXPECT_FLOAT_EQ (preview.point (1, 0), 0.999f);
    EXPECT_FLOAT_EQ (ADSRPreview::drawnAt (1, 0, 0.0f).x, 94.0f);
    EXPECT_EQ (preview.fillColour(), juce::Colour (0xb3c8cf06));
    EXPECT_EQ (ADSRPreview (1).fillColour(), juce::Colour (0x88848484));
}

TEST_F (EnvelopeTabTest, LooksAsReviewed)
{
    // Slot 3's envelope is set before the tab opens, so the snapshot shows it enabled with a
    // destination chosen.
    processor.setParameterFromHost (parameterIndex::envelopeOn + 3, 1.0f);
    processor.setParameterFromHost (parameterIndex::envelopeDestination + 3, 3.0f / 7.0f);
    showEnvelope (3);
    tick();
    expectLooksLikeReference (*page (3).getInnerTabs().getCurrentContentComponent(), "envelope-tab");
}
