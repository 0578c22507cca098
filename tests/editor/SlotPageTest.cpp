/*
 * Checks a slot's settings page against the processor and the host. Controls are found by exact
 * bounds or by name and driven through the user:: helpers. tick() lets the window's timer pull the
 * model back into the controls, and host.received records what was sent. Most tests send a value
 * through a control, read it back from the host and model(), then overwrite the control silently
 * and tick to show that the page redraws from the model. SlotPageAfterLoad changes the third slot
 * through the processor, restores it by host state or by preset, and checks that page's controls.
 */
#include "tests/editor/SlotPageRig.h"
#include "tests/editor/Snapshot.h"

#include "editor/SnapInterval.h"
#include "kernels/KernelCatalogue.h"
#include "params/ParameterLayout.h"
#include "persistence/PresetFolder.h"

using namespace gatevox;

class SlotPage : public SlotPageRig
{
protected:
    // These bounds must equal the boxes' layout exactly; if a box moves, control<> throws.
    juce::ComboBox& waveformBox (int slot) { return control<juce::ComboBox> (page (slot), {200, 42, 142, 24}); }
    juce::ComboBox& snapIntervalBox (int slot) { return control<juce::ComboBox> (page (slot), {200, 180, 142, 24}); }
    juce::Slider& slider (int slot, const juce::String& name) { return findNamed<juce::Slider> (page (slot), name); }
    juce::Button& snap (int slot) { return findNamed<juce::Button> (page (slot), "snap frequency"); }
    juce::ComboBox& kernelBox (int slot)
    {
        return findNamed<juce::ComboBox> (page (slot).getEffectPanel(), "new combo box");
    }

    // Which of duty and floor the page shows.
    std::pair<bool, bool> shapeControls (int slot)
    {
        // The pair is duty first, then floor, as the table below lists them.
        return {slider (slot, "DutyCycle").isVisible(), slider (slot, "Floor").isVisible()};
    }
};

TEST_F (SlotPage, EachWaveformShowsTheShapeControlsItTakes)
{
    // Each entry pairs a waveform id with whether duty and floor are visible; for example, id 5
    // shows both and id 2 shows neither.
    const std::vector<std::pair<int, std::pair<bool, bool>>> shown{
        {2, {false, false}}, {1, {true, false}}, {5, {true, true}}, {8, {false, false}}};
    for (const auto& [id, controls] : shown)
    {
        user::choose (waveformBox (0), id);
        // The check follows a tick, so it also covers what the timer leaves shown.
        tick();
        EXPECT_EQ (shapeControls (0), controls) << waveformBox (0).getText();
    }
}

TEST_F (SlotPage, WaveformEightIsSentAndShownAgainAfterATick)
{
    user::choose (waveformBox (0), 13);
    // Id 13 goes out normalised as 12/13, one less than the id over 13.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::lfoWave), 12.0f / 13.0f);
    // The box is set wrong without notifying anyone, so only the timer's read of the model can
    // bring the text back.
    waveformBox (0).setSelectedId (1, juce::dontSendNotification);
    tick();
    EXPECT_EQ (waveformBox (0).getText(), "Waveform #8");
}

TEST_F (SlotPage, PhaseTypedInDegreesIsSentAndComesBack)
{
    auto& phase = slider (0, "PhaseControl");
    auto* box = dynamic_cast<juce::Label*> (phase.getChildComponent (0));
    ASSERT_NE (box, nullptr);
    auto* peer = window->getPeer();
    // The label receives typed keys only while the peer holds focus, hence the wait before
    // clicking.
    peer->grabFocus();
    ASSERT_TRUE (runMessagesUntil ([peer] { return peer->isFocused(); })) << "the window takes the keyboard";
    user::click (*box);
    ASSERT_TRUE (box->isBeingEdited());
    // Each character goes in as a key press that carries its text, as typing would.
    for (auto c : juce::String ("180"))
        user::press (*window, juce::KeyPress (c, juce::ModifierKeys(), c));
    user::press (*window, juce::KeyPress (juce::KeyPress::returnKey));
    // The editor tells the box from the message loop.
    ASSERT_TRUE (runMessagesUntil ([this] { return host.receivedAny (parameterIndex::lfoPhase, 1); }));

    // 180 degrees is half a turn: the model stores 0.5 and the host receives 0.75, the same
    // pairing the preview test uses.
    EXPECT_NEAR (host.received.at (parameterIndex::lfoPhase), 0.75f, 1e-3f);
    EXPECT_NEAR (model().slot (0).floats.read (SlotSettings::phase), 0.5f, 1e-3f);
    // The slider is zeroed silently so the tick has to restore it: 0.5 turn times 2π gives about
    // 3.1416.
    phase.setValue (0.0, juce::dontSendNotification);
    tick();
    EXPECT_NEAR (phase.getValue(), 3.1416, 2e-3) << "the slider holds radians (6.28 reads as a full turn)";
    EXPECT_EQ (box->getText(), juce::String (juce::CharPointer_UTF8 ("180\xc2\xb0")));
}

// At 120 bpm (two beats a second) each item divides the beat as it reads:
// Snap on moves the frequency onto that grid and sends it, and the timer
// keeps the same grid.
TEST_F (SlotPage, SnapDividesTheBeatAsEachItemReads)
{
    // The tempo is written straight into the model; at 120 bpm a second holds two beats.
    model().transport.tempo = 120.0f;
    auto& frequency = slider (0, "FrequencyControl");
    const std::array<double, snapInterval::numChoices> divisions{2.0, 3.0, 4.0, 6.0, 8.0};
    for (int id = 1; id <= snapInterval::numChoices; ++id)
    {
        // Worked case: id 2 divides the beat in 3, so step = 2/3 Hz; 1.3 / 0.667 = 1.95 rounds to
        // 2, and the snapped value is 1.3333 Hz.
        const double step = 2.0 / divisions[static_cast<std::size_t> (id - 1)];
        // Each round starts from 1.3 Hz, normalised by the 20 Hz maximum checked below, so every
        // id snaps from the same point.
        processor.setParameterFromHost (parameterIndex::lfoFrequency, 1.3f / 20.0f);
        tick();
        user::choose (snapIntervalBox (0), id);
        user::click (snap (0));
        ASSERT_TRUE (snap (0).getToggleState());
        EXPECT_FLOAT_EQ (host.received.at (parameterIndex::snapOn), 1.0f);
        const double snapped = std::round (1.3 / step) * step;
        // The host value is normalised, so it is scaled by 20 back to hertz.
        EXPECT_NEAR (20.0 * static_cast<double> (host.received.at (parameterIndex::lfoFrequency)), snapped, 1e-5) << id;
        EXPECT_NEAR (model().slot (0).floats.read (SlotSettings::lfoFrequency), snapped, 1e-5) << id;
        tick();
        EXPECT_EQ (snapIntervalBox (0).getSelectedId(), id) << "the box shows the value it sent";
        EXPECT_DOUBLE_EQ (page (0).snapStep(), static_cast<float> (step)) << snapIntervalBox (0).getText();
        EXPECT_NEAR (frequency.getValue(), snapped, 1e-5) << "the slider shows what plays";
        // Snap goes off so the next round's click turns it on again and snaps afresh.
        user::click (snap (0));
        EXPECT_FLOAT_EQ (host.received.at (parameterIndex::snapOn), 0.0f);
    }

    // Snapped, a drag stays on the grid and inside the parameter's range.
    user::choose (snapIntervalBox (0), 4); // "1/4(3)": a third of a hertz
    user::click (snap (0));
    EXPECT_DOUBLE_EQ (frequency.getMaximum(), 20.0);
    // The drag runs well to the right, so the value reaches the top. 20 Hz is sixty steps of a
    // third, so the grid and the range end meet.
    user::drag (frequency, {{90, 12}, {131, 12}, {400, 12}});
    const double hz = 20.0 * static_cast<double> (host.received.at (parameterIndex::lfoFrequency));
    EXPECT_NEAR (hz, 20.0, 1e-4) << "sixty thirds of a hertz end where the range does";
}

TEST_F (SlotPage, PreviewTracesOneCycleFromThePhase)
{
    // Phase 0 and phase -1 both put trace point 0 on table entry 0.
    EXPECT_EQ (WaveformPreview::entryOfPoint (0.0f, 0), 0);
    EXPECT_EQ (WaveformPreview::entryOfPoint (-1.0f, 0), 0);
    EXPECT_EQ (WaveformPreview::entryOfPoint (0.5f, 81), 102400 + 102399);
    EXPECT_EQ (WaveformPreview::entryOfPoint (-0.25f, 1), 204800 - 51200 + 1264);

    processor.setParameterFromHost (parameterIndex::lfoPhase, 0.75f); // phase 0.5
    tick();
    const auto& preview = page (0).getPreview();
    EXPECT_FLOAT_EQ (preview.shown.phase, 0.5f);
    // At phase 0.5 the first trace point reads entry 102400, the same offset that phase 0.5 adds
    // in the third check above.
    EXPECT_FLOAT_EQ (preview.traceValue (0), model().lfo (0).entry (102400));
}

TEST_F (SlotPage, DutyAndFloorReachThePreviewAtOnce)
{
    user::choose (waveformBox (0), 5); // "Square"
    tick();
    // Point 100 is sampled before the drag so a changed table shows as a different value.
    const float before = page (0).getPreview().traceValue (100);
    user::drag (slider (0, "DutyCycle"), {{20, 5}, {80, 5}});
    // No tick comes between the drag and these checks, so the preview must follow the slider
    // directly.
    EXPECT_NEAR (page (0).getPreview().shown.duty, host.received.at (parameterIndex::lfoDuty), 1e-6f);
    EXPECT_NE (page (0).getPreview().traceValue (100), before) << "the new table is published";
}

// What a load brings shows on every page within one tick, in front or not.
class SlotPageAfterLoad : public SlotPage
{
protected:
    // Offsets of 2 address slot index 2, the page shown as the third slot.
    void changeSlot3()
    {
        // 4/14 is the value that expectSlot3Shown reads back as "Square".
        processor.setParameterFromHost (parameterIndex::lfoWave + 2, 4.0f / 14.0f);
        // 0.25 of the 20 Hz range is the 5 Hz checked below.
        processor.setParameterFromHost (parameterIndex::lfoFrequency + 2, 0.25f);
        processor.chooseKernel (2, kernelIdOfName ("RESONATOR"));
        processor.setParameterFromHost (parameterIndex::slotGainPan + 4, 0.25f);
        processor.setParameterFromHost (parameterIndex::routeType + 2, 0.75f);
        processor.setParameterFromHost (parameterIndex::envelopeOn + 2, 1.0f);
        processor.setParameterFromHost (parameterIndex::envelopeKnob + 24 + 5, 0.125f); // knob 2, segment 2
    }

    void expectSlot3Shown()
    {
        EXPECT_EQ (waveformBox (2).getText(), "Square");
        EXPECT_DOUBLE_EQ (slider (2, "FrequencyControl").getValue(), 5.0);
        EXPECT_EQ (kernelBox (2).getText(), "RESONATOR");
        auto& effect = page (2).getEffectPanel();
        auto& envelope = page (2).getEnvelopeTab();
        EXPECT_NEAR (control<juce::Slider> (effect, {198, 4, 40, 40}).getValue(), 0.25, 1e-3);
        EXPECT_EQ (findNamed<juce::ComboBox> (effect, "LayeringMethod").getText(), "Series B");
        EXPECT_TRUE (findNamed<juce::Button> (envelope, "EnableEnvelope").getToggleState());
        EXPECT_NEAR (control<juce::Slider> (envelope, {131, 101, 25, 25}).getValue(), 0.125, 1e-6);
        EXPECT_TRUE (findNamed<juce::Slider> (page (2), "Floor").isVisible());
        // The load is also expected to leave the model's reload hold counter at zero.
        EXPECT_EQ (model().reload.resyncHold.load(), 0);
    }
};

TEST_F (SlotPageAfterLoad, HostStateRestore)
{
    changeSlot3();
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // The processor is blanked between save and restore, so every checked value has to come from
    // the saved state.
    processor.resetToBlank();

    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    tick();
    expectSlot3Shown();
}

TEST_F (SlotPageAfterLoad, PresetLoad)
{
    changeSlot3();
    ASSERT_EQ (savePreset (model(), presetFolder, "Pages", 48000.0), PresetResult::done);
    processor.resetToBlank();
    tick();
    // The list is refreshed after the save so the new preset is in it before Load Preset is
    // clicked.
    window->refreshPresetList ("Pages");
    user::click (button ("Load Preset"));
    tick();
    expectSlot3Shown();
}

TEST_F (SlotPage, LooksAsReviewedInEverySlotColour)
{
    processor.setParameterFromHost (parameterIndex::lfoWave + 1, 2.0f / 14.0f);
    // The kernel box is clicked open, so its page must be in front first.
    showSlot (2);
    user::chooseGrouped (kernelBox (2), kernelIdOfName ("LPF FUZZ") + 1);
    for (int slot = 0; slot < numSlots; ++slot)
    {
        showSlot (slot);
        tick();
        // Reference names count slots from 1: slot-page-1 to slot-page-5.
        expectLooksLikeReference (window->getTabPanel(), "slot-page-" + juce::String (slot + 1));
    }
}
