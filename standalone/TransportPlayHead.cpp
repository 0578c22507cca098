/*
 * Runs the audio thread's side of the transport. beginBlock takes in the controls that other
 * threads set. Before a rate or tempo change it re-anchors the position, so the position stays
 * continuous. It wraps to the start on a rewind or at the loop's end, and it shortens the block so
 * that it ends on the loop's end. endBlock advances the sample count and publishes the position
 * for display. getPosition gives the processor the same anchored position between those two calls.
 */
#include "standalone/TransportPlayHead.h"

#include <cmath>

namespace gatevox::player
{

TransportPlayHead::TransportPlayHead (double tempo, double startPpq) noexcept
    : start (startPpq), requestedTempo (tempo), shownPpq (startPpq), bpm (tempo), anchorPpq (startPpq)
{
}

void TransportPlayHead::setLoop (bool on, double lengthBeats) noexcept
{
    requestedLoopBeats.store (lengthBeats, std::memory_order_relaxed);
    requestedLoop.store (on, std::memory_order_relaxed);
}

double TransportPlayHead::ppqAt (juce::int64 at) const noexcept
{
    // Samples since the anchor, divided by the rate, give seconds, and bpm / 60 turns those into
    // beats: 24000 samples at 48000 Hz and 120 bpm add 0.5 s, which is 1 quarter note.
    return anchorPpq + static_cast<double> (at - anchorSample) / rate * bpm / 60.0;
}

void TransportPlayHead::anchorAt (double ppq) noexcept
{
    anchorPpq = ppq;
    // Once the anchor sits at the current sample, the elapsed time is zero and only later samples
    // use the new rate or tempo.
    anchorSample = sample;
}

int TransportPlayHead::beginBlock (double sampleRate, int numSamples, bool& wrapped) noexcept
{
    wrapped = false;
    if (sampleRate > 0.0 && sampleRate != rate)
    {
        // The position so far is taken at the old rate before the rate changes; otherwise the new
        // rate would rescale every sample since the anchor and the position would jump.
        anchorAt (ppqAt (sample));
        rate = sampleRate;
    }
    if (const double tempo = requestedTempo.load (std::memory_order_relaxed); tempo != bpm && tempo > 0.0)
    {
        anchorAt (ppqAt (sample));
        bpm = tempo;
    }
    playing = requestedPlaying.load (std::memory_order_relaxed);
    looping = requestedLoop.load (std::memory_order_relaxed);
    loopBeats = requestedLoopBeats.load (std::memory_order_relaxed);

    // This compares the position at the block's first sample with the loop's end, which beginBlock
    // below aimed the previous block to stop on.
    const bool atLoopEnd = looping && ppqAt (sample) >= start + loopBeats;
    if (rewindRequested.exchange (false, std::memory_order_relaxed) || atLoopEnd)
    {
        // sample keeps counting after a wrap; only the anchor moves back to the start.
        anchorAt (start);
        wrapped = true;
    }
    if (!looping || !playing)
        return numSamples;

    // The loop's end falls on the first sample whose position reaches it.
    const double samplesLeft = (start + loopBeats - ppqAt (sample)) * 60.0 / bpm * rate;
    // Example: start 0, 16 beats, position 15.99, 120 bpm, 48000 Hz gives 0.01 * 0.5 * 48000 = 240
    // samples. The minimum of 1 makes every call play at least one sample.
    const double untilEnd = std::ceil (samplesLeft);
    return untilEnd >= static_cast<double> (numSamples) ? numSamples : std::max (1, static_cast<int> (untilEnd));
}

void TransportPlayHead::endBlock (int numSamples) noexcept
{
    // A stopped transport keeps its sample count, so its position stays frozen.
    if (playing)
        sample += numSamples;
    shownPpq.store (ppqAt (sample), std::memory_order_relaxed);
}

juce::Optional<juce::AudioPlayHead::PositionInfo> TransportPlayHead::getPosition() const
{
    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature{4, 4});
    info.setTimeInSamples (sample);
    info.setTimeInSeconds (static_cast<double> (sample) / rate);
    info.setPpqPosition (ppqAt (sample));
    info.setIsPlaying (playing);
    info.setIsLooping (looping);
    if (looping)
        info.setLoopPoints (LoopPoints{start, start + loopBeats});
    return info;
}

} // namespace gatevox::player
