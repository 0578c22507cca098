/*
 * Drives a processor from a looped recording or the device input under our own transport, for the
 * live device and for offline rendering alike. prepare sizes a two-channel scratch buffer and
 * readies the processor. render then cuts each call into pieces no longer than that size, or than
 * the transport allows. It fills scratch from the source, processes it in place and copies it to
 * the outputs. setSource swaps the recording under the callback lock.
 */
#include "standalone/PlayerEngine.h"

namespace gatevox::player
{

PlayerEngine::PlayerEngine (juce::AudioProcessor& p, TransportPlayHead& playHead,
                            const juce::CriticalSection& sourceLock)
    : processor (p), transport (playHead), lock (sourceLock)
{
    // The processor reads tempo and position from this transport; the destructor clears the
    // pointer again.
    processor.setPlayHead (&transport);
}

PlayerEngine::~PlayerEngine()
{
    processor.setPlayHead (nullptr);
}

void PlayerEngine::setSource (Source newKind, LoopedSource newRecording)
{
    // Rewound first, outside the lock, so a new source always starts from its first sample.
    newRecording.rewind();
    {
        const juce::ScopedLock taken (lock);
        kind = newKind;
        std::swap (recording, newRecording);
    }
    // The old recording is let go here, outside the lock.
}

void PlayerEngine::prepare (double sampleRate, int maxBlock, bool offline)
{
    rate = sampleRate;
    // At least one sample, so render never cuts a call into empty pieces.
    maxBlockSize = std::max (1, maxBlock);
    scratch.setSize (2, maxBlockSize);
    processor.setPlayConfigDetails (2, 2, rate, maxBlockSize);
    processor.setNonRealtime (offline);
    processor.prepareToPlay (rate, maxBlockSize);
}

void PlayerEngine::release()
{
    processor.releaseResources();
}

// The block's input in the scratch buffer: the recording while the song
// runs (silence while it stands), or the device's input from `inputOffset`.
void PlayerEngine::fill (const float* const* input, int numInputs, int inputOffset, int numSamples) noexcept
{
    if (kind != Source::liveInput)
    {
        if (transport.isRunning())
            recording.read (scratch, 0, numSamples);
        else
            scratch.clear (0, numSamples);
        return;
    }
    for (int c = 0; c < 2; ++c)
    {
        // A mono input feeds both channels.
        const float* in = numInputs > 0 && input != nullptr ? input[std::min (c, numInputs - 1)] : nullptr;
        if (in != nullptr)
            scratch.copyFrom (c, 0, in + inputOffset, numSamples);
        else
            scratch.clear (c, 0, numSamples);
    }
}

void PlayerEngine::render (const float* const* input, int numInputs, float* const* output, int numOutputs,
                           int numSamples) noexcept
{
    for (int offset = 0; offset < numSamples;)
    {
        const int block = std::min (numSamples - offset, maxBlockSize);
        bool wrapped = false;
        // n may be smaller than block; the loop then goes on from offset + n. A wrap restarts the
        // recording with the transport.
        const int n = transport.beginBlock (rate, block, wrapped);
        if (wrapped)
            recording.rewind();

        // offset is also where the device input for this piece begins.
        fill (input, numInputs, offset, n);

        // Refers to scratch's channels rather than copying them, so processBlock works in place on
        // the first n samples.
        juce::AudioBuffer<float> view (scratch.getArrayOfWritePointers(), 2, 0, n);
        processor.processBlock (view, midi);
        transport.endBlock (n);

        for (int c = 0; c < numOutputs; ++c)
            if (output[c] != nullptr)
                juce::FloatVectorOperations::copy (output[c] + offset, scratch.getReadPointer (std::min (c, 1)), n);
        offset += n;
    }
}

void PlayerEngine::audioDeviceIOCallbackWithContext (const float* const* input, int numInputs, float* const* output,
                                                     int numOutputs, int numSamples,
                                                     const juce::AudioIODeviceCallbackContext&)
{
    render (input, numInputs, output, numOutputs, numSamples);
}

void PlayerEngine::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    prepare (device->getCurrentSampleRate(), device->getCurrentBufferSizeSamples(), false);
}

void PlayerEngine::audioDeviceStopped()
{
    release();
}

juce::AudioBuffer<float> renderOffline (juce::AudioProcessor& processor, LoopedSource source, double sampleRate,
                                        double tempo, double startPpq, int numSamples, int blockSize,
                                        const std::function<void (double)>& progress)
{
    TransportPlayHead transport (tempo, startPpq);
    // No other thread touches this engine, so nobody else ever holds this lock.
    const juce::CriticalSection unshared;
    PlayerEngine engine (processor, transport, unshared);
    engine.setSource (PlayerEngine::Source::audioFile, std::move (source));
    engine.prepare (sampleRate, blockSize, true);

    // A negative count gives an empty buffer and no blocks.
    juce::AudioBuffer<float> out (2, std::max (0, numSamples));
    for (int start = 0; start < numSamples; start += blockSize)
    {
        // Never more than blockSize, which prepare made the engine's largest block.
        const int n = std::min (blockSize, numSamples - start);
        float* channels[] = {out.getWritePointer (0, start), out.getWritePointer (1, start)};
        engine.render (nullptr, 0, channels, 2, n);
        // For example, 1000 samples in blocks of 512 report 0.512 and then 1.0.
        progress (static_cast<double> (start + n) / static_cast<double> (numSamples));
    }
    engine.release();
    return out;
}

} // namespace gatevox::player
