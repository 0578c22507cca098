#pragma once

#include "standalone/StandalonePlayer.h"

#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace gatevox::player
{

// The standalone app's transport, beside the plug-in's window: Play/Stop, the
// tempo, the song position as bar.beat, the loop, the source to play and the
// export of a number of bars to a WAV file, with the device's state.
class TransportBar final : public juce::Component, private juce::Timer
{
public:
    static constexpr int height = 40;

    explicit TransportBar (StandalonePlayer& player);
    ~TransportBar() override;

    // Play when stopped, stop when playing (the space bar).
    void togglePlay();

    // A dropped or chosen file becomes the source; a file it cannot play is
    // said in the status line.
    void useFile (const juce::File& file);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override;
    void chooseSource();
    void chooseExportFile();
    void showAudioSettings();
    void sourceFileChosen (const juce::File& file);
    void exportTo (const juce::File& file);
    void showPlaying();
    void say (const juce::String& text);

    StandalonePlayer& player;
    juce::LookAndFeel_V4 look{juce::LookAndFeel_V4::getMidnightColourScheme()};
    juce::TextButton playButton{"Play"};
    juce::Slider tempo{juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft};
    juce::Label position{"position", "1.1"};
    juce::ToggleButton loop{"Loop"};
    juce::ComboBox source{"source"};
    juce::ComboBox exportBars{"export bars"};
    juce::TextButton exportButton{"Export..."};
    juce::TextButton audioButton{"Audio..."};
    double exportFraction = 0.0;
    juce::ProgressBar exportProgress{exportFraction};
    juce::Label status{"status"};
    std::unique_ptr<juce::FileChooser> chooser;
    int lastSourceId = 1;
    juce::String shownDeviceStatus;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportBar)
};

} // namespace gatevox::player
