#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace gatevox::player
{

// A stereo recording played round and round from its first sample: the demo
// loop or an audio file, as the standalone app and the renderer feed it to the
// processor. An empty source plays silence.
class LoopedSource
{
public:
    LoopedSource() = default;
    explicit LoopedSource (juce::AudioBuffer<float> stereo) : audio (std::move (stereo)) {}

    // Writes the next `numSamples` samples into the block's first two
    // channels from `startSample` on, and moves on. Never allocates.
    void read (juce::AudioBuffer<float>& block, int startSample, int numSamples) noexcept;

    void rewind() noexcept { position = 0; }

private:
    juce::AudioBuffer<float> audio;
    int position = 0;
};

// The built-in demo loop at a tempo: four bars of a chord over a kick on every
// beat and an off-beat hat.
[[nodiscard]] LoopedSource demoLoop (double sampleRate, double tempo);

// The number of samples that hold a number of beats (rounded up).
[[nodiscard]] int samplesInBeats (double beats, double sampleRate, double tempo) noexcept;

} // namespace gatevox::player
