/*
 * Tests a processor against unusual host behaviour: processing before prepare, repeated prepares,
 * oversized, empty and channel-less blocks, out-of-range sample rates and tempos, song-position
 * jumps, and state restored while another thread plays. PlayingProcessor loads five kernels, fills
 * two layers and attaches a ScriptedPlayHead. The test can change that play head's tempo and
 * position at any time. play feeds the processor a loud stereo tone and moves the position on by
 * the block's length. Each test passes when every block stays finite and below bound.
 */
#include "core/SkiptorAudioProcessor.h"
#include "kernels/KernelCatalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

// Hosts call in unusual orders and with unusual values; the processor keeps
// working and its output stays finite and bounded.
namespace
{
class ScriptedPlayHead final : public juce::AudioPlayHead
{
public:
    // Always reports playing, at whatever tempo and position the atomics hold when the processor
    // asks.
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm.load());
        info.setPpqPosition (ppq.load());
        info.setIsPlaying (true);
        return info;
    }

    // These are atomic so that the test, or the thread that calls play, can store new values while
    // the processor reads them.
    std::atomic<double> bpm{120.0}, ppq{0.5};
};

// A processor sounding a filter, a delay and a modulator on every step,
// driven by a play head the test moves.
struct PlayingProcessor
{
    SkiptorAudioProcessor processor;
    ScriptedPlayHead playHead;
    juce::MidiBuffer midi;
    juce::int64 samplesPlayed = 0;

    PlayingProcessor()
    {
        const char* kernels[] = {"LPF 24dB", "DELAY MOD", "RING MOD", "RESONATOR", "SAMPLE HOLD"};
        auto& model = processor.getModel();
        for (int s = 0; s < gatevox::numSlots; ++s)
            processor.chooseKernel (s, gatevox::kernelIdOfName (kernels[s]));
        // Only layers 0 and 1 are written, one slot apart at each step.
        for (int layer = 0; layer < 2; ++layer)
            for (int step = 0; step < gatevox::numSteps; ++step)
            {
                model.writeStep (0, layer, step, (step + layer) % gatevox::numSlots);
            }
        processor.setPlayHead (&playHead);
    }

    // Renders a block of a loud tone and moves the song position on with it;
    // returns the largest output magnitude, or infinity for a non-finite sample.
    float play (int numSamples, double rate = 48000.0)
    {
        // Clamping to zero lets play (0) build a zero-length buffer.
        juce::AudioBuffer<float> buffer (2, std::max (numSamples, 0));
        for (int i = 0; i < numSamples; ++i)
        {
            // The phase continues across blocks through samplesPlayed, and the right channel is
            // the inverse of the left.
            const auto x = 0.7f * std::sin (0.03f * static_cast<float> (samplesPlayed + i));
            buffer.setSample (0, i, x);
            buffer.setSample (1, i, -x);
        }
        processor.processBlock (buffer, midi);
        samplesPlayed += numSamples;
        // Advances by the block's length in beats: 512 samples at 120 bpm and 48 kHz add 512 × 2 /
        // 48000 ≈ 0.021. At tempo 0 the position stays put, and at a negative tempo it runs
        // backwards.
        playHead.ppq = playHead.ppq.load() + numSamples * playHead.bpm.load() / 60.0 / rate;

        float largest = 0.0f;
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < numSamples; ++i)
            {
                const auto y = buffer.getSample (c, i);
                // Infinity always fails the callers' EXPECT_LT against bound.
                if (!std::isfinite (y))
                    return std::numeric_limits<float>::infinity();
                largest = std::max (largest, std::abs (y));
            }
        return largest;
    }

    float playSeconds (double seconds, int blockSize, double rate = 48000.0)
    {
        float largest = 0.0f;
        // Only whole blocks are played, so 0.5 s at 48 kHz in blocks of 512 is 47 blocks, 24064
        // samples. The rate argument affects only this count and the play head, not the
        // processor's prepared rate.
        for (int n = 0; n < static_cast<int> (seconds * rate); n += blockSize)
            largest = std::max (largest, play (blockSize, rate));
        return largest;
    }
};

// Loud input and resonant kernels stay well inside this.
constexpr float bound = 16.0f;
} // namespace

TEST (HostFaults, ProcessBeforePrepareAndPrepareTwiceAtOtherRates)
{
    // This processor is never prepared before it plays.
    PlayingProcessor before;
    EXPECT_LT (before.playSeconds (0.5, 512), bound);

    // A second prepare at another rate, with no release between them, takes
    // the new rate and plays on.
    PlayingProcessor twice;
    twice.processor.prepareToPlay (44100.0, 512);
    EXPECT_LT (twice.playSeconds (0.2, 512, 44100.0), bound);
    twice.processor.prepareToPlay (96000.0, 256);
    EXPECT_LT (twice.playSeconds (0.5, 256, 96000.0), bound);
    EXPECT_EQ (twice.processor.getModel().transport.sampleRateInt.get(), 96000);
}

TEST (HostFaults, BlocksLongerThanAnnouncedAndZeroLengthBlocks)
{
    PlayingProcessor oversized;
    // The processor is prepared for 64 samples, then handed blocks of 48000 and 65536.
    oversized.processor.prepareToPlay (48000.0, 64);
    EXPECT_LT (oversized.play (48000), bound);
    EXPECT_LT (oversized.play (65536), bound);

    // Empty blocks, and blocks with no channels, change nothing.
    PlayingProcessor withEmptyBlocks, plain;
    withEmptyBlocks.processor.prepareToPlay (48000.0, 512);
    plain.processor.prepareToPlay (48000.0, 512);
    // play (0) does not advance samplesPlayed or the position. Both processors therefore receive
    // identical 512-sample blocks and positions.
    for (int block = 0; block < 50; ++block)
    {
        withEmptyBlocks.play (0);
        juce::AudioBuffer<float> noChannels (0, 512);
        withEmptyBlocks.processor.processBlock (noChannels, withEmptyBlocks.midi);
        withEmptyBlocks.play (512);
        plain.play (512);
    }
    const auto& a = withEmptyBlocks.processor.getModel().render.lastOutput;
    const auto& b = plain.processor.getModel().render.lastOutput;
    // Exact equality shows that the empty and channel-less blocks left no trace in the audio
    // state.
    EXPECT_EQ (a[0], b[0]);
    EXPECT_EQ (a[1], b[1]);
}

TEST (HostFaults, SampleRatesOutsideTheRangeAndTempoZero)
{
    // The rates are zero, negative, above range, huge and NaN. playSeconds still counts blocks at
    // its default of 48000.
    for (const double rate : {0.0, -44100.0, 200000.0, 1.0e9, std::numeric_limits<double>::quiet_NaN()})
    {
        PlayingProcessor p;
        p.processor.prepareToPlay (rate, 512);
        EXPECT_LT (p.playSeconds (0.3, 512), bound) << rate;
    }

    PlayingProcessor still;
    still.processor.prepareToPlay (48000.0, 512);
    still.playHead.bpm = 0.0;
    EXPECT_LT (still.playSeconds (0.5, 512), bound);
    still.playHead.bpm = -60.0;
    EXPECT_LT (still.playSeconds (0.2, 512), bound);
    still.playHead.bpm = std::numeric_limits<double>::infinity();
    EXPECT_LT (still.playSeconds (0.2, 512), bound);
}

TEST (HostFaults, SongPositionJumpsBackAndFarAhead)
{
    PlayingProcessor p;
    p.processor.prepareToPlay (48000.0, 512);
    // The jumps go backwards, forwards, and up to 1e300 beats. The step must stay within 1 to
    // numSteps, counted from 1.
    for (const double jump : {64.0, 0.75, 1.0e9, 3.0, 1.0e15, -8.0, 1.0e300, 2.5})
    {
        p.playHead.ppq = jump;
        EXPECT_LT (p.playSeconds (0.25, 512), bound) << jump;
        const auto step = p.processor.getModel().transport.step.get();
        EXPECT_GE (step, 1) << jump;
        EXPECT_LE (step, gatevox::numSteps) << jump;
    }
}

// A host restores state on its message thread while the audio thread plays.
TEST (HostFaults, StateRestoredDuringPlayback)
{
    PlayingProcessor saved;
    // states[0] holds the kernels set by the constructor, and states[1] holds FORMANT in slot 0
    // and RESAMPLER in slot 2.
    juce::MemoryBlock states[2];
    saved.processor.getStateInformation (states[0]);
    saved.processor.chooseKernel (0, gatevox::kernelIdOfName ("FORMANT"));
    saved.processor.chooseKernel (2, gatevox::kernelIdOfName ("RESAMPLER"));
    saved.processor.getStateInformation (states[1]);

    PlayingProcessor p;
    p.processor.prepareToPlay (48000.0, 512);
    std::atomic<bool> playing{true};
    std::atomic<float> largest{0.0f};
    // Only this thread writes largest, so a load followed by a store is enough.
    std::thread audio (
        [&]
        {
            while (playing.load())
                largest = std::max (largest.load(), p.play (512));
        });
    // Restores alternate between the two states. The last, restore 39, is odd and loads states[1],
    // which is why slot 0 must end as FORMANT.
    for (int restore = 0; restore < 40; ++restore)
        p.processor.setStateInformation (states[restore % 2].getData(),
                                         static_cast<int> (states[restore % 2].getSize()));
    // The audio thread is joined before largest and the model are read.
    playing = false;
    audio.join();
    EXPECT_LT (largest.load(), bound);
    EXPECT_EQ (p.processor.getModel().slot (0).ints.read (gatevox::SlotSettings::kernelId), gatevox::kernelId::formant);
}
