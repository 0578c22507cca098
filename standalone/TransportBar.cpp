/*
 * Builds the row of controls under the editor and ties each one to the player. Handlers call the
 * player on the message thread and update their own controls at once. A 50 ms timer polls the
 * position, tempo, export progress and device status, since these also change away from the bar.
 * File choosers and the export callback hold a safe pointer, so a bar deleted in the meantime is
 * skipped. lastSourceId remembers the source in play, so a failed or cancelled choice puts the
 * combo box back.
 */
#include "standalone/TransportBar.h"

namespace gatevox::player
{
namespace
{
// Combo box ids start at 1, because 0 means that nothing is selected.
enum SourceItem
{
    demoItem = 1,
    fileItem = 2,
    liveItem = 3
};

const juce::Colour barColour{0xff1e2024};
const juce::Colour textColour{0xffe6e6e6};
const juce::Colour playColour{0xff3c8c3c};
const juce::Colour stopColour{0xffb03a2e};
constexpr int refreshMs = 50;
const char* const feedbackWarning = "Live input: use headphones, or the speakers feed back into the input.";
} // namespace

TransportBar::TransportBar (StandalonePlayer& p) : player (p)
{
    // The bar is the app's, not the plug-in's: a plain dark look of its own.
    setLookAndFeel (&look);
    playButton.setTooltip ("Play or stop the song from its start (space bar)");
    playButton.onClick = [this] { togglePlay(); };

    tempo.setRange (StandalonePlayer::minTempo, StandalonePlayer::maxTempo, 1.0);
    // Set without notification, so the constructor does not call setTempo back into the player.
    tempo.setValue (player.getTempo(), juce::dontSendNotification);
    tempo.setTextValueSuffix (" bpm");
    tempo.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 70, 24);
    tempo.setTooltip ("Tempo of the song, 20 to 300 beats per minute");
    tempo.onValueChange = [this] { player.setTempo (tempo.getValue()); };

    position.setTooltip ("Song position: bar.beat");
    position.setJustificationType (juce::Justification::centred);
    position.setColour (juce::Label::outlineColourId, textColour.withAlpha (0.4f));

    loop.setTooltip ("Loop the first four bars");
    loop.onClick = [this] { player.setLooping (loop.getToggleState()); };

    source.addItem ("Demo loop", demoItem);
    source.addItem ("Audio file...", fileItem);
    source.addItem ("Live input", liveItem);
    // Starts on the demo item, as the player does, without running chooseSource.
    source.setSelectedId (demoItem, juce::dontSendNotification);
    source.setTooltip ("What plays through Gatevox: the demo loop, a WAV or AIFF file (or drop one on the window), "
                       "or the audio input");
    source.onChange = [this] { chooseSource(); };

    for (int bars : {1, 2, 4, 8, 16, 32})
        exportBars.addItem (juce::String (bars) + (bars == 1 ? " bar" : " bars"), bars);
    exportBars.setSelectedId (4, juce::dontSendNotification);
    exportBars.setTooltip ("How many bars Export renders");
    exportButton.setTooltip ("Render the bars from the start through the current sound to a WAV file");
    exportButton.onClick = [this] { chooseExportFile(); };
    audioButton.setTooltip ("Choose the audio device: ALSA, or JACK (PipeWire's too)");
    audioButton.onClick = [this] { showAudioSettings(); };

    for (auto* label : {&position, &status})
        label->setColour (juce::Label::textColourId, textColour);
    loop.setColour (juce::ToggleButton::textColourId, textColour);
    for (auto* c : std::initializer_list<juce::Component*>{&playButton, &tempo, &position, &loop, &source, &exportBars,
                                                           &exportButton, &audioButton, &status})
        addAndMakeVisible (c);
    // Hidden until an export starts.
    addChildComponent (exportProgress);

    shownDeviceStatus = player.deviceStatus();
    say (shownDeviceStatus);
    showPlaying();
    startTimer (refreshMs);
}

TransportBar::~TransportBar()
{
    // Detached before look, a member, is destroyed.
    stopTimer();
    setLookAndFeel (nullptr);
}

void TransportBar::togglePlay()
{
    if (player.isPlaying())
        player.stop();
    else
        player.play();
    // The button follows the player's state after the call rather than toggling itself.
    showPlaying();
}

void TransportBar::showPlaying()
{
    const bool playing = player.isPlaying();
    playButton.setButtonText (playing ? "Stop" : "Play");
    playButton.setColour (juce::TextButton::buttonColourId, playing ? stopColour : playColour);
}

// The status line shows the first sentence; its tooltip the whole text.
void TransportBar::say (const juce::String& text)
{
    // "No audio device: X. Export still renders..." shows as "No audio device: X".
    status.setText (text.upToFirstOccurrenceOf (". ", false, false), juce::dontSendNotification);
    status.setTooltip (text);
}

void TransportBar::useFile (const juce::File& file)
{
    const auto error = player.useAudioFile (file);
    if (error.isNotEmpty())
    {
        say (error);
        // The combo box goes back to the source still playing, which useAudioFile kept.
        source.setSelectedId (lastSourceId, juce::dontSendNotification);
        return;
    }
    lastSourceId = fileItem;
    source.setSelectedId (fileItem, juce::dontSendNotification);
    say ("Playing " + file.getFileName() + ", looped");
}

void TransportBar::chooseSource()
{
    switch (source.getSelectedId())
    {
    case demoItem:
        player.useDemoLoop();
        lastSourceId = demoItem;
        say (player.deviceStatus());
        break;
    case liveItem:
        player.useLiveInput();
        lastSourceId = liveItem;
        say (feedbackWarning);
        break;
    default:
        // Kept in a member because launchAsync returns at once and the chooser must outlive it; a
        // new one replaces any earlier chooser.
        chooser = std::make_unique<juce::FileChooser> ("Play an audio file", juce::File(), "*.wav;*.aif;*.aiff");
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [safe = juce::Component::SafePointer<TransportBar> (this)] (const juce::FileChooser& fc)
                              {
                                  if (auto* bar = safe.getComponent())
                                      bar->sourceFileChosen (fc.getResult());
                              });
        break;
    }
    // Export is off for the live input, which startExport refuses anyway.
    exportButton.setEnabled (source.getSelectedId() != liveItem);
}

void TransportBar::chooseExportFile()
{
    chooser = std::make_unique<juce::FileChooser> (
        "Export to a WAV file",
        juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("gatevox.wav"), "*.wav");
    chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting,
                          [safe = juce::Component::SafePointer<TransportBar> (this)] (const juce::FileChooser& fc)
                          {
                              // An empty result means cancelled. Whatever name is chosen is forced
                              // to end in .wav.
                              if (auto* bar = safe.getComponent(); bar != nullptr && fc.getResult() != juce::File())
                                  bar->exportTo (fc.getResult().withFileExtension ("wav"));
                          });
}

// A cancelled chooser keeps the source there was.
void TransportBar::sourceFileChosen (const juce::File& file)
{
    if (file == juce::File())
        source.setSelectedId (lastSourceId, juce::dontSendNotification);
    else
        useFile (file);
}

void TransportBar::exportTo (const juce::File& file)
{
    const auto started =
        player.startExport (file, exportBars.getSelectedId(),
                            [safe = juce::Component::SafePointer<TransportBar> (this), file] (const juce::String& error)
                            {
                                if (auto* bar = safe.getComponent())
                                {
                                    bar->exportProgress.setVisible (false);
                                    bar->say (error.isEmpty() ? "Exported " + file.getFullPathName() : error);
                                }
                            });
    // Shown only if the export started, since startExport refuses a running export, the live input
    // or zero bars.
    exportProgress.setVisible (started);
}

// The device chooser is a window of its own, not a modal loop.
void TransportBar::showAudioSettings()
{
    // Zero to two inputs and exactly two outputs, no MIDI, and channels shown as stereo pairs.
    auto selector = std::make_unique<juce::AudioDeviceSelectorComponent> (player.getDeviceManager(), 0, 2, 2, 2, false,
                                                                          false, true, false);
    selector->setSize (500, 360);
    juce::DialogWindow::LaunchOptions options;
    // The dialog owns the selector from here on.
    options.content.setOwned (selector.release());
    options.dialogTitle = "Gatevox audio device";
    options.dialogBackgroundColour = barColour;
    options.resizable = false;
    options.launchAsync();
}

void TransportBar::timerCallback()
{
    // A device chosen, lost or changed says so.
    if (player.deviceStatus() != shownDeviceStatus)
    {
        shownDeviceStatus = player.deviceStatus();
        say (shownDeviceStatus);
    }
    position.setText (player.positionText(), juce::dontSendNotification);
    exportFraction = player.exportProgress();
    // Not while the user is dragging it, or the polled value would fight the drag.
    if (!tempo.isMouseButtonDown())
        tempo.setValue (player.getTempo(), juce::dontSendNotification);
}

void TransportBar::paint (juce::Graphics& g)
{
    g.fillAll (barColour);
    g.setColour (juce::Colours::black);
    g.drawHorizontalLine (0, 0.0f, static_cast<float> (getWidth()));
}

void TransportBar::resized()
{
    // Fixed widths from the left, 6 px apart; the status line and the export progress share what
    // remains.
    auto area = getLocalBounds().reduced (6, 7);
    const auto take = [&area] (int width)
    {
        auto piece = area.removeFromLeft (width);
        area.removeFromLeft (6);
        return piece;
    };
    playButton.setBounds (take (60));
    tempo.setBounds (take (124));
    position.setBounds (take (50));
    loop.setBounds (take (60));
    source.setBounds (take (112));
    exportBars.setBounds (take (76));
    exportButton.setBounds (take (70));
    audioButton.setBounds (take (64));
    status.setBounds (area);
    exportProgress.setBounds (area);
}

} // namespace gatevox::player
