// The window's 200 ms timer: it shows the processor's state in the controls,
// without notification, and sends nothing the host would record.
#include "editor/MainGUI.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/SettingComponent.h"
#include "editor/SnapInterval.h"

namespace gatevox
{

void MainGUI::timerCallback()
{
    auto& model = audioProcessor.getModel();
    // A load is rewriting the model: wait for the next tick.
    if (model.reload.inProgress.load() > 0)
        return;

    // A load that lands during this tick is shown by the next one.
    const ResyncSnapshot resync (model.reload);
    const int currentTab = tabs.getCurrentTabIndex();
    refreshSlotPages (currentTab, resync.resyncing());
    showSequencerState();
    passSnapStep (currentTab, model.transport.knownTempo());

    const int shownPattern = followPlayingPattern (stepEditing.selectedPattern());
    stepEditing.showSteps (shownPattern, stepEditing.currentLayer());
    showPlayingStep (shownPattern);
    model.sequencer.ints.skippingWrite (SequencerState::selectedEffect, currentTab);
    historyButtons.refresh();
    rememberScale();
}

void MainGUI::refreshSlotPages (int currentTab, bool resyncing)
{
    for (int slot = 0; slot < numSlots; ++slot)
        getSlotPage (slot).refresh (currentTab, resyncing);
}

void MainGUI::showSequencerState()
{
    const auto& ints = audioProcessor.getModel().sequencer.ints;
    selectedPatternBox.setSelectedId (ints.read (SequencerState::pattern) + 1, juce::dontSendNotification);
    patternCountBox.setSelectedId (ints.read (SequencerState::patternCount) + 1, juce::dontSendNotification);
    patternSpeedBox.setSelectedId (ints.read (SequencerState::patternSpeed) + 1, juce::dontSendNotification);
    currentPatternLabel.setText ("Current Pattern: " + juce::String (ints.read (SequencerState::playPattern) + 1),
                                 juce::dontSendNotification);

    const auto& floats = audioProcessor.getModel().sequencer.floats;
    gainKnob.setValue (floats.read (SequencerState::effectGain), juce::dontSendNotification);
    mixKnob.setValue (floats.read (SequencerState::effectMix), juce::dontSendNotification);

    const auto layer = ints.read (SequencerState::layer);
    for (std::size_t k = 0; k < layerButtons.size(); ++k)
        layerButtons[k].setToggleState (static_cast<int> (k) == layer, juce::dontSendNotification);
}

void MainGUI::passSnapStep (int currentTab, float tempo)
{
    if (currentTab < 0 || currentTab >= numSlots)
        return;

    const auto& slot = audioProcessor.getModel().slot (currentTab);
    if (slot.ints.read (SlotSettings::snapOn) != 0)
        getSlotPage (currentTab)
            .setSnapStep (snapInterval::step (tempo, slot.floats.read (SlotSettings::snapIntervalNormalised)));
}

// With "Pattern Switches with Song Position" on, the window shows the playing
// pattern: the selected pattern follows it as a host write would, so hosts
// show it but record nothing.
int MainGUI::followPlayingPattern (int selectedPattern)
{
    auto& model = audioProcessor.getModel();
    const int playing = std::clamp (model.sequencer.ints.read (SequencerState::playPattern), 0, numPatterns - 1);
    if (playing == selectedPattern || model.globalOptions.read (GlobalOptions::patternFollowsSongPosition) != 1)
        return selectedPattern;

    audioProcessor.followPattern (playing);
    return playing;
}

// Lit over the playing step while the strip shows the playing pattern.
void MainGUI::showPlayingStep (int shownPattern)
{
    const auto& ints = audioProcessor.getModel().sequencer.ints;
    const bool showsPlayingPattern = ints.read (SequencerState::playPattern) == shownPattern;
    const auto position = ints.read (SequencerState::seqPosition);
    for (int t = 1; t <= numSteps; ++t)
        lights[static_cast<std::size_t> (t - 1)].setLit (showsPlayingPattern && t == position);
}

} // namespace gatevox
