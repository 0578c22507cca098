/*
 * Holds the standalone app's device manager, transport and engine, keeps the source at the
 * device's sample rate, and runs exports on a thread of their own. The engine is the device's
 * audio callback, and this object listens to the manager for changes. So followDevice rebuilds the
 * demo loop, or resamples the loaded file, whenever the device's rate changes. recording keeps a
 * copy of the source in play, so an export renders the same material without touching the engine's
 * copy.
 */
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
    // Everything an export needs, taken on the message thread when it starts, so the thread shares
    // nothing with the player but the progress atomic.
    struct Render
    {
        juce::MemoryBlock state;
        LoopedSource source;
        double sampleRate;
        double tempo;
        int numSamples;
    };

    ExportJob (Render what, juce::File target, std::atomic<double>& progressShown,
               std::function<void (const juce::String&)> whenDone)
        : juce::Thread ("Gatevox export"), render (std::move (what)), file (std::move (target)),
          progress (progressShown), finished (std::move (whenDone))
    {
    }

    // Waits up to ten seconds for run to end before its members go away.
    ~ExportJob() override { stopThread (10000); }

    void run() override
    {
        // A processor of its own, restored from the state taken at startExport, so the render
        // never shares a processor with what the device plays.
        SkiptorAudioProcessor copy;
        copy.setStateInformation (render.state.getData(), static_cast<int> (render.state.getSize()));
        constexpr int blockSize = 512;
        const auto audio = renderOffline (copy, std::move (render.source), render.sampleRate, render.tempo, 0.0,
                                          render.numSamples, blockSize, [this] (double done) { progress = done; });
        const auto error = writeWavFile (file, audio, render.sampleRate);
        // The callback is copied into the message, so it runs on the message thread even after
        // this run has returned.
        juce::MessageManager::callAsync ([done = finished, error] { done (error); });
    }

private:
    Render render;
    juce::File file;
    std::atomic<double>& progress;
    std::function<void (const juce::String&)> finished;
};

StandalonePlayer::StandalonePlayer (juce::AudioProcessor& p, bool openDevice, const juce::XmlElement* savedSetup)
    : processor (p), engine (processor, transport, devices.getAudioCallbackLock())
{
    transport.setPlaying (false);
    // Prepared before any device opens, so the engine has a scratch buffer and useDemoLoop a rate
    // even with no device.
    engine.prepare (sampleRate, 512, false);
    useDemoLoop();
    if (openDevice)
        openingError = devices.initialise (2, 2, savedSetup, true);
    followDevice();
    // The engine becomes the callback only once a source is set.
    devices.addAudioCallback (&engine);
    devices.addChangeListener (this);
}

StandalonePlayer::~StandalonePlayer()
{
    // The export thread is stopped first, while the progress it writes still exists.
    exportJob.reset();
    devices.removeChangeListener (this);
    // The callback is removed before the device closes, so no block runs into a half-torn-down
    // player.
    devices.removeAudioCallback (&engine);
    devices.closeAudioDevice();
}

// Another device, or another rate: the sources follow the device's rate.
void StandalonePlayer::changeListenerCallback (juce::ChangeBroadcaster*)
{
    followDevice();
}

void StandalonePlayer::followDevice()
{
    auto* device = devices.getCurrentAudioDevice();
    if (device == nullptr)
    {
        // For example, "No audio device: <reason>. Export still renders to a file; Audio...
        // chooses a device."
        status = "No audio device" + (openingError.isEmpty() ? juce::String() : ": " + openingError) +
                 ". Export still renders to a file; Audio... chooses a device.";
        return;
    }

    status = device->getTypeName() + ": " + device->getName() + ", " +
             juce::String (device->getCurrentSampleRate(), 0) + " Hz";
    // Only a new rate rebuilds the source; a new device at the same rate keeps the source where it
    // was, and the live input needs nothing.
    if (device->getCurrentSampleRate() == sampleRate)
        return;
    sampleRate = device->getCurrentSampleRate();
    if (engine.getSource() == PlayerEngine::Source::demoLoop)
        useDemoLoop();
    else if (engine.getSource() == PlayerEngine::Source::audioFile)
        switchSource (PlayerEngine::Source::audioFile,
                      LoopedSource (resampled (file.audio, file.sampleRate, sampleRate)));
}

std::unique_ptr<juce::XmlElement> StandalonePlayer::deviceSetup() const
{
    return devices.createStateXml();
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
    // Clamped to 20 to 300 bpm, the same range as the tempo slider.
    transport.setTempo (juce::jlimit (minTempo, maxTempo, bpm));
    // The demo loop keeps its four bars at the new tempo.
    if (engine.getSource() == PlayerEngine::Source::demoLoop)
        useDemoLoop();
}

void StandalonePlayer::setLooping (bool on)
{
    transport.setLoop (on, loopBeats);
}

juce::String StandalonePlayer::positionText() const
{
    // 9.5 beats gives bar floor(9.5 / 4) + 1 = 3 and beat floor(1.5) + 1 = 2, so "3.2". Negative
    // positions show as 1.1.
    const double beats = std::max (0.0, transport.shownPosition());
    const auto bar = static_cast<int> (std::floor (beats / 4.0)) + 1;
    const auto beat = static_cast<int> (std::floor (std::fmod (beats, 4.0))) + 1;
    return juce::String (bar) + "." + juce::String (beat);
}

void StandalonePlayer::switchSource (PlayerEngine::Source kind, LoopedSource source)
{
    // A copy stays here for exports; the engine takes the other under its lock.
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

juce::String StandalonePlayer::useAudioFile (const juce::File& path)
{
    auto contents = readAudioFile (path);
    // On a read error, neither file nor the source changes.
    if (contents.error.isNotEmpty())
        return contents.error;
    file = std::move (contents);
    switchSource (PlayerEngine::Source::audioFile, LoopedSource (resampled (file.audio, file.sampleRate, sampleRate)));
    return {};
}

bool StandalonePlayer::isExporting() const noexcept
{
    return exportJob != nullptr && exportJob->isThreadRunning();
}

bool StandalonePlayer::startExport (const juce::File& target, int bars,
                                    std::function<void (const juce::String&)> finished)
{
    // Refused while an export runs, for the live input, or for fewer than one bar; the caller then
    // sees false.
    if (isExporting() || engine.getSource() == PlayerEngine::Source::liveInput || bars < 1)
        return false;

    ExportJob::Render render{
        {}, recording, sampleRate, getTempo(), samplesInBeats (4.0 * bars, sampleRate, getTempo())};
    processor.getStateInformation (render.state);
    // Reset before the thread starts, so the bar never shows the last export's fraction.
    progress = 0.0;
    exportJob = std::make_unique<ExportJob> (std::move (render), target, progress, std::move (finished));
    exportJob->startThread();
    return true;
}

} // namespace gatevox::player
