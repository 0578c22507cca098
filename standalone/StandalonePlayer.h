#pragma once

#include "standalone/AudioFiles.h"
#include "standalone/PlayerEngine.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>
#include <functional>
#include <memory>

namespace gatevox::player
{

// What the standalone app adds around the processor: an audio device (ALSA
// or JACK, whichever opens), our own transport, a source to play (the demo
// loop, a looped audio file or the live input) and the export of a number of
// bars to a WAV file. Message thread.
class StandalonePlayer final : private juce::ChangeListener
{
public:
    static constexpr double minTempo = 20.0;
    static constexpr double maxTempo = 300.0;
    static constexpr double loopBeats = 16.0; // four bars

    // `openDevice` false leaves the app without a device, as a machine
    // without a sound card is; `savedSetup` is a device setup from an
    // earlier run (deviceSetup), or nothing for the system's default.
    StandalonePlayer (juce::AudioProcessor& processor, bool openDevice = true,
                      const juce::XmlElement* savedSetup = nullptr);
    ~StandalonePlayer() override;

    void play();
    void stop(); // and back to the start
    [[nodiscard]] bool isPlaying() const noexcept { return transport.isPlaying(); }
    void setTempo (double bpm);
    [[nodiscard]] double getTempo() const noexcept { return transport.getTempo(); }
    void setLooping (bool on);
    // The song position as bar.beat, from 1.1.
    [[nodiscard]] juce::String positionText() const;

    void useDemoLoop();
    void useLiveInput();
    // Loads a WAV or AIFF file and plays it looped; otherwise says why not
    // and keeps the source it had.
    [[nodiscard]] juce::String useAudioFile (const juce::File& file);
    [[nodiscard]] PlayerEngine::Source getSource() const noexcept { return engine.getSource(); }

    // The device in use, or why there is none.
    [[nodiscard]] juce::String deviceStatus() const { return status; }

    // Renders `bars` bars of the source through a copy of the processor's
    // state from the start, offline on a thread of its own, and writes them
    // to the file; `finished` then gets an empty text or what went wrong, on
    // the message thread. One export at a time; not for the live input.
    bool startExport (const juce::File& target, int bars, std::function<void (const juce::String&)> finished);
    [[nodiscard]] double exportProgress() const noexcept { return progress.load(); }
    [[nodiscard]] bool isExporting() const noexcept;

    [[nodiscard]] juce::AudioDeviceManager& getDeviceManager() noexcept { return devices; }
    // The device chosen, to open again in the next run.
    [[nodiscard]] std::unique_ptr<juce::XmlElement> deviceSetup() const;
    [[nodiscard]] PlayerEngine& getEngine() noexcept { return engine; }

private:
    class ExportJob;

    void switchSource (PlayerEngine::Source kind, LoopedSource source);
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void followDevice();

    juce::AudioProcessor& processor;
    juce::AudioDeviceManager devices;
    TransportPlayHead transport;
    PlayerEngine engine;
    LoopedSource recording;
    AudioFileContents file; // as read, before it is resampled to the device's rate
    double sampleRate = 48000.0;
    juce::String openingError;
    juce::String status;
    std::atomic<double> progress{0.0};
    std::unique_ptr<ExportJob> exportJob;
};

} // namespace gatevox::player
