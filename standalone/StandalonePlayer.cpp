#include "standalone/StandalonePlayer.h"

#include "standalone/AudioFiles.h"

#include "core/SkiptorAudioProcessor.h"

#include <cmath>

namespace gatevox::player
{

// Renders through its own processor, restored from the state at the start.
class StandalonePlayer::ExportJob final : public juce::Thread
{
public:
    ExportJob (StandalonePlayer& p, juce::MemoryBlock state, LoopedSource source, juce::File target, int numSamples,
               std::function<void (const juce::String&)> whenDone)
        : juce::Thread ("Gatevox export"), player (p), stateBlock (std::move (state)), input (std::move (source)),
          file (std::move (target)), length (numSamples), finished (std::move (whenDone))
    {
    }

    ~ExportJob() override { stopThread (10000); }

    void run() override
    {
        auto copy = std::make_unique<SkiptorAudioProcessor>();
        copy->setStateInformation (stateBlock.getData(), static_cast<int> (stateBlock.getSize()));
        constexpr int blockSize = 512;
        const auto audio = renderOffline (*copy, std::move (input), player.sampleRate, player.getTempo(), 0.0, length,
                                          blockSize, [this] (double done) { player.progress = done; });
        const auto error = writeWavFile (file, audio, player.sampleRate);
        juce::MessageManager::callAsync ([done = finished, error] { done (error); });
    }

private:
    StandalonePlayer& player;
    juce::MemoryBlock stateBlock;
    LoopedSource input;
    juce::File file;
    int length;
    std::function<void (const juce::String&)> finished;
};

StandalonePlayer::StandalonePlayer (juce::AudioProcessor& p, bool openDevice)
    : processor (p), engine (processor, transport, devices.getAudioCallbackLock())
{
    transport.setPlaying (false);
    if (openDevice)
    {
        status = devices.initialiseWithDefaultDevices (2, 2);
        deviceOpen = status.isEmpty() && devices.getCurrentAudioDevice() != nullptr;
    }
    if (deviceOpen)
    {
        auto* device = devices.getCurrentAudioDevice();
        sampleRate = device->getCurrentSampleRate();
        status = device->getTypeName() + ": " + device->getName() + ", " + juce::String (sampleRate, 0) + " Hz";
    }
    else
    {
        status = "No audio device" + (status.isEmpty() ? juce::String() : ": " + status) +
                 ". Export still renders to a file.";
        engine.prepare (sampleRate, 512, false);
    }
    useDemoLoop();
    if (deviceOpen)
        devices.addAudioCallback (&engine);
}

StandalonePlayer::~StandalonePlayer()
{
    exportJob.reset();
    devices.removeAudioCallback (&engine);
    devices.closeAudioDevice();
}

void StandalonePlayer::play()
{
    transport.setPlaying (true);
}

void StandalonePlayer::stop()
{
    transport.setPlaying (false);
    transport.rewind();
}

void StandalonePlayer::setTempo (double bpm)
{
    transport.setTempo (juce::jlimit (minTempo, maxTempo, bpm));
    // The demo loop keeps its four bars at the new tempo.
    if (engine.getSource() == PlayerEngine::Source::demoLoop)
        useDemoLoop();
}

void StandalonePlayer::setLooping (bool on)
{
    looping = on;
    transport.setLoop (on, loopBeats);
}

juce::String StandalonePlayer::positionText() const
{
    const double beats = std::max (0.0, transport.shownPosition());
    const auto bar = static_cast<int> (std::floor (beats / 4.0)) + 1;
    const auto beat = static_cast<int> (std::floor (std::fmod (beats, 4.0))) + 1;
    return juce::String (bar) + "." + juce::String (beat);
}

void StandalonePlayer::switchSource (PlayerEngine::Source kind, LoopedSource source)
{
    recording = source;
    engine.setSource (kind, std::move (source));
}

void StandalonePlayer::useDemoLoop()
{
    switchSource (PlayerEngine::Source::demoLoop, demoLoop (sampleRate, getTempo()));
}

void StandalonePlayer::useLiveInput()
{
    switchSource (PlayerEngine::Source::liveInput, {});
}

juce::String StandalonePlayer::useAudioFile (const juce::File& file)
{
    auto contents = readAudioFile (file);
    if (contents.error.isNotEmpty())
        return contents.error;
    switchSource (PlayerEngine::Source::audioFile,
                  LoopedSource (resampled (contents.audio, contents.sampleRate, sampleRate)));
    return {};
}

bool StandalonePlayer::isExporting() const noexcept
{
    return exportJob != nullptr && exportJob->isThreadRunning();
}

bool StandalonePlayer::startExport (const juce::File& file, int bars,
                                    std::function<void (const juce::String&)> finished)
{
    if (isExporting() || engine.getSource() == PlayerEngine::Source::liveInput || bars < 1)
        return false;

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    progress = 0.0;
    exportJob = std::make_unique<ExportJob> (*this, std::move (state), recording, file,
                                             samplesInBeats (4.0 * bars, sampleRate, getTempo()), std::move (finished));
    exportJob->startThread();
    return true;
}

} // namespace gatevox::player
