/*
 * Plays a stored stereo buffer as an endless loop into audio blocks, copying in pieces that stop
 * at the buffer's end and wrap the read position, and builds the sixteen-beat demo loop sized from
 * tempo and rate.
 */
#include "standalone/LoopedSource.h"

#include "tools/render/DemoMaterial.h"

#include <cmath>

namespace gatevox::player
{

void LoopedSource::read (juce::AudioBuffer<float>& block, int startSample, int numSamples) noexcept
{
    const int length = audio.getNumSamples();
    for (int done = 0; done < numSamples;)
    {
        // Each pass copies up to the recording's end. For example, with length 1000, position 900
        // and 300 wanted, it copies 100 and then 200 from sample 0.
        const int n = length > 0 ? std::min (numSamples - done, length - position) : numSamples - done;
        for (int c = 0; c < std::min (2, block.getNumChannels()); ++c)
        {
            if (length > 0)
                block.copyFrom (c, startSample + done, audio, std::min (c, audio.getNumChannels() - 1), position, n);
            else
                block.clear (c, startSample + done, n);
        }
        done += n;
        if (length > 0)
            position = (position + n) % length;
    }
}

int samplesInBeats (double beats, double sampleRate, double tempo) noexcept
{
    // 16 beats at 120 bpm and 48000 Hz: 16 * 60 / 120 * 48000 = 384000 samples.
    return static_cast<int> (std::ceil (beats * 60.0 / tempo * sampleRate));
}

LoopedSource demoLoop (double sampleRate, double tempo)
{
    constexpr double beatsInLoop = 16.0;
    return LoopedSource (render::demoSignal (sampleRate, tempo, samplesInBeats (beatsInLoop, sampleRate, tempo)));
}

} // namespace gatevox::player
