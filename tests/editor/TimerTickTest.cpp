/*
 * Drives the editor window's timer tick against the processor's model and checks what the window
 * then shows and what reached the host. Tests change the model, the host side or the window, call
 * tick() and read labels, lights, keys and the host's received values. The play helper writes the
 * playing pattern and position the way the playing side reports them, so a tick can light a step
 * or follow the song position. The restore tests check that a state load raises
 * model().reload.resyncHold and a tick lowers it, even while another thread restores.
 */
#include "tests/editor/EditorRig.h"

#include "editor/SettingComponent.h"
#include "editor/SkiptorFeel.h"
#include "params/ParameterLayout.h"

#include <thread>

using namespace gatevox;

namespace
{
// A host whose play head knows the tempo.
class FakePlayHead final : public juce::AudioPlayHead
{
public:
    // Reports only a tempo of 90 bpm; the snap test installs it and still expects the 120 bpm
    // fallback, so a 90 bpm result would show the window had read the play head.
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setBpm (90.0);
        return position;
    }
};

// Step lights are numbered from 1 to numSteps, so {7} means light 7 alone is lit.
std::vector<int> litLights (const MainGUI& window)
{
    std::vector<int> lit;
    for (int t = 1; t <= numSteps; ++t)
        if (window.getLight (t).isLit())
            lit.push_back (t);
    return lit;
}

const juce::Label& currentPatternLabel (MainGUI& window)
{
    // The label named "Debug" carries the pattern text; it reads "Debugging Text" until a tick
    // fills it in, and "Current Pattern: N" with N one more than the zero-based pattern.
    return findNamed<juce::Label> (window, "Debug");
}
} // namespace

class TimerTick : public EditorRig
{
protected:
    // Both values are zero-based and go in through skippingWrite on the sequencer ints, as the
    // playing side writes them.
    void play (int pattern, int position)
    {
        model().sequencer.ints.skippingWrite (SequencerState::playPattern, pattern);
        model().sequencer.ints.skippingWrite (SequencerState::seqPosition, position);
    }
};

TEST_F (TimerTick, AFreshWindowShowsTheBlankModel)
{
    EXPECT_EQ (window->getTabPanel().getCurrentTabIndex(), 0);
    EXPECT_TRUE (button ("toolDraw").getToggleState());
    EXPECT_TRUE (button ("Paste Button").isVisible());
    EXPECT_TRUE (button ("Copy Button").isVisible());
    EXPECT_NE (findComponentWhere (*window, [] (juce::Component& c)
                                   { return dynamic_cast<juce::TooltipWindow*> (&c) != nullptr; }),
               nullptr)
        << "tooltips can appear";
    EXPECT_EQ (box ("Presets").getText(), "<Blank>");

    // After one tick, pattern index 0 reads as "Current Pattern: 1".
    tick();
    EXPECT_EQ (currentPatternLabel (*window).getText(), "Current Pattern: 1");
    EXPECT_EQ (box ("Pattern Speed").getText(), "1/4");
    EXPECT_TRUE (host.received.empty()) << "a tick alone sends nothing";
}

TEST_F (TimerTick, StandsStillWhileALoadRewritesTheModel)
{
    {
        // While the ReloadScope holds model().reload, a tick leaves the label untouched; once the
        // scope ends, the next tick updates it.
        const ReloadScope reload (model().reload);
        tick();
        EXPECT_EQ (currentPatternLabel (*window).getText(), "Debugging Text");
    }
    tick();
    EXPECT_EQ (currentPatternLabel (*window).getText(), "Current Pattern: 1");
}

TEST_F (TimerTick, AStateRestoreReachesTheStripAndTheTickLowersItsHold)
{
    SkiptorAudioProcessor saved;
    // The saved state sets every step of pattern 0, slot 0 to 3.
    for (int s = 0; s < numSteps; ++s)
        saved.getModel().writeStep (0, 0, s, 3);
    juce::MemoryBlock state;
    saved.getStateInformation (state);

    // The click gives the window an edit of its own for the restore to overwrite; the host log is
    // cleared so the final check sees only what the restore and the tick send.
    user::click (key (1));
    host.received.clear();
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    ASSERT_EQ (model().reload.resyncHold.load(), 1);

    tick();
    EXPECT_EQ (model().reload.resyncHold.load(), 0) << "the tick lowers what it saw";
    // The strip shows a step's value plus one: 3 reads as key 4.
    EXPECT_EQ (shownKeys(), std::vector<int> (numSteps, 4));
    for (int s = 0; s < numSteps; ++s)
        EXPECT_EQ (step (0, 0, s), 3);
    EXPECT_TRUE (host.received.empty()) << "a restore is no performance, and a tick sends nothing";
}

// A restore on a host thread while the window ticks: every restore's hold is
// seen by a tick, and ticks and restores share the model without a race.
TEST_F (TimerTick, RestoresOnAnotherThreadRaceTicks)
{
    SkiptorAudioProcessor saved;
    saved.getModel().writeStep (0, 0, 0, 2);
    juce::MemoryBlock state;
    saved.getStateInformation (state);

    // The main thread keeps ticking until the host thread has finished all 20 restores, so ticks
    // interleave with restores; the extra tick after join sees the last restore's hold.
    std::atomic<bool> done{false};
    std::thread hostThread (
        [&]
        {
            for (int i = 0; i < 20; ++i)
                processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
            done = true;
        });
    while (!done)
        tick();
    hostThread.join();
    tick();
    EXPECT_EQ (model().reload.resyncHold.load(), 0);
    EXPECT_EQ (model().reload.inProgress.load(), 0);
    // The restored step 2 shows as key 3.
    EXPECT_EQ (window->getStrip().getKey (1), 3);
}

TEST_F (TimerTick, LightMarksThePlayingStepOfTheShownPattern)
{
    play (0, 7);
    tick();
    EXPECT_EQ (litLights (*window), std::vector<int>{7});
    play (0, 8);
    tick();
    EXPECT_EQ (litLights (*window), std::vector<int>{8});

    // With following off, a different playing pattern lights nothing, and the shown pattern stays
    // 0.
    play (2, 8);
    tick();
    EXPECT_TRUE (litLights (*window).empty()) << "another pattern plays";
    EXPECT_EQ (sequencer (SequencerState::pattern), 0) << "following the song position is off";
}

TEST_F (TimerTick, PatternFollowsTheSongPositionWhenSwitchedOn)
{
    // Pattern 2's steps are set to 1 so its keys read 2 once the window follows to it.
    writeSteps (2, 0, std::vector<std::int32_t> (numSteps, 1));
    processor.changeGlobalOption (GlobalOptions::patternFollowsSongPosition, 1.0f);
    play (2, 5);
    tick();
    EXPECT_EQ (host.received.count (parameterIndex::selectedPattern), 0u) << "following is no performance";
    EXPECT_EQ (sequencer (SequencerState::pattern), 2);
    EXPECT_EQ (shownKeys(), std::vector<int> (numSteps, 2));
    EXPECT_EQ (litLights (*window), std::vector<int>{5});
    // Pattern index 2 reads as "Current Pattern: 3".
    EXPECT_EQ (currentPatternLabel (*window).getText(), "Current Pattern: 3");
}

TEST_F (TimerTick, SelectedEffectFollowsTheTabInFront)
{
    // Tab "Fx 4" gives selectedEffect 3 and "Global Settings" gives 5.
    user::click (findNamed<juce::Component> (window->getTabPanel(), "Fx 4"));
    tick();
    EXPECT_EQ (sequencer (SequencerState::selectedEffect), 3);
    user::click (findNamed<juce::Component> (window->getTabPanel(), "Global Settings"));
    tick();
    EXPECT_EQ (sequencer (SequencerState::selectedEffect), 5);
}

TEST_F (TimerTick, SlotPagesReceiveTheirSlotsLfoSettings)
{
    // Adding 1 to the index addresses slot 1; the test expects 0.4 to show as 8 Hz and 0.75 as a
    // phase of 0.5, while slot 0 keeps phase 0.
    processor.setParameterFromHost (parameterIndex::lfoFrequency + 1, 0.4f);
    processor.setParameterFromHost (parameterIndex::lfoPhase + 1, 0.75f);
    tick();
    EXPECT_FLOAT_EQ (window->getSlotPage (1).shownLfo().frequencyHz, 8.0f);
    EXPECT_FLOAT_EQ (window->getSlotPage (1).shownLfo().phase, 0.5f);
    EXPECT_FLOAT_EQ (window->getSlotPage (0).shownLfo().phase, 0.0f);
}

TEST_F (TimerTick, SnapStepFromTheProcessorsTempoOr120)
{
    // Snap on in slot 1 with "1/4(3)": six divisions of a beat.
    processor.setParameterFromHost (parameterIndex::snapOn, 1.0f);
    processor.setParameterFromHost (parameterIndex::snapInterval, 0.8f);
    // The expected step grows with the tempo: 60 / 60 / 6 = 1/6, and at 120 bpm 120 / 60 / 6 =
    // 2/6.
    const auto snapStep = [this] { return window->getSlotPage (0).snapStep(); };

    model().transport.tempo = 60.0f;
    tick();
    EXPECT_FLOAT_EQ (snapStep(), 1.0f / 6.0f);

    // The window never reads the host's play head: the audio thread owns it.
    FakePlayHead host90;
    processor.setPlayHead (&host90);
    model().transport.tempo = 0.0f;
    tick();
    EXPECT_FLOAT_EQ (snapStep(), 2.0f / 6.0f) << "no tempo known: 120 bpm";
    // Clears the pointer before host90, a local, goes out of scope.
    processor.setPlayHead (nullptr);
}

TEST_F (TimerTick, TwoWindowsFollowTheirOwnProcessors)
{
    SkiptorAudioProcessor other;
    auto otherWindow = std::make_unique<MainGUI> (other, presetFolder);
    // With its timer stopped, the second window updates only through the explicit timerCallback
    // call below.
    otherWindow->stopTimer();

    play (3, 1);
    writeSteps (0, 0, std::vector<std::int32_t> (numSteps, 4));
    reopenWindow(); // this window now opened last
    tick();
    otherWindow->timerCallback();
    EXPECT_EQ (currentPatternLabel (*window).getText(), "Current Pattern: 4");
    EXPECT_EQ (currentPatternLabel (*otherWindow).getText(), "Current Pattern: 1");
    // The other window's untouched blank model shows key 6, not the 5 that this window's written
    // value of 4 gives.
    EXPECT_EQ (otherWindow->getStrip().getKey (1), 6);

    // Closing the window opened last leaves the other drawing with its own
    // look-and-feel; closing the one opened first leaves the default alone.
    window.reset();
    EXPECT_NE (dynamic_cast<SkiptorFeel*> (&otherWindow->getLookAndFeel()), nullptr);
    EXPECT_EQ (dynamic_cast<SkiptorFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    reopenWindow();
    otherWindow.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &window->getLookAndFeel());
}
