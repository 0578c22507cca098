#pragma once

#include "standalone/LoopedSource.h"
#include "standalone/TransportPlayHead.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace gatevox::player
{

// Plays a source through the processor under our own transport: what the
// standalone app's audio device runs and what the offline renderer runs, so
// that both give the same samples for the same source, state, tempo and start.
class PlayerEngine final : public juce::AudioIODeviceCallback
{
public:
    enum class Source
    {
        demoLoop,
        audioFile,
        liveInput
    };

    // `sourceLock` is held by whoever runs the callbacks (the audio device
    // manager's callback lock), so that a new source is never taken mid-block.
    PlayerEngine (juce::AudioProcessor& processor, TransportPlayHead& playHead,
                  const juce::CriticalSection& sourceLock);
    ~PlayerEngine() override;

    // A recording to play (the demo loop or a file), or the device's input.
    // Message thread.
    void setSource (Source kind, LoopedSource recording);
    [[nodiscard]] Source getSource() const noexcept { return kind; }

    // Readies the processor and the buffers for blocks of up to `maxBlock`
    // samples; `offline` renders faster than real time.
    void prepare (double sampleRate, int maxBlock, bool offline);
    void release();

    // One block: the source (or `input`, for live input) through the
    // processor into `output`. The transport may loop inside the block; the
    // source then starts again with it. Never allocates.
    void render (const float* const* input, int numInputs, float* const* output, int numOutputs,
                 int numSamples) noexcept;

    void audioDeviceIOCallbackWithContext (const float* const* input, int numInputs, float* const* output,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceAboutToStart (juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;

private:
    void fill (const float* const* input, int numInputs, int inputOffset, int numSamples) noexcept;

    juce::AudioProcessor& processor;
    TransportPlayHead& transport;
    const juce::CriticalSection& lock;
    Source kind = Source::demoLoop;
    LoopedSource recording;
    juce::AudioBuffer<float> scratch;
    juce::MidiBuffer midi;
    double rate = 48000.0;
    int maxBlockSize = 0;
};

// Renders `numSamples` samples of a source through the processor offline, in
// blocks, from the start at a fixed tempo; reports the fraction done after
// every block. The output's length is `numSamples`.
juce::AudioBuffer<float> renderOffline (juce::AudioProcessor& processor, LoopedSource source, double sampleRate,
                                        double tempo, double startPpq, int numSamples, int blockSize,
                                        const std::function<void (double)>& progress);

} // namespace gatevox::player
