/*
 * Keeps the sequencer's clock in model.transport: blockStart takes the host position once per
 * block and sets beats per sample, tempo, and step and envelope lengths; per sample, sampleHead
 * turns the position into the step and pattern to play, and sampleTail advances position and
 * counters. sampleHead must come first, since sampleTail saves its step as previousStep.
 */
#include "engine/StepClock.h"

#include "core/SafeMath.h"

#include <algorithm>
#include <cmath>

namespace gatevox
{

double StepClock::usableTempo (double bpm) const noexcept
{
    if (std::isfinite (bpm) && bpm > 0.0)
        return std::clamp (bpm, lowestTempo, highestTempo);

    const float last = model.transport.tempo;
    // An unusable host tempo leaves the last stored one, or fallbackTempo when that is not
    // positive either.
    return std::isfinite (last) && last > 0.0f ? static_cast<double> (last) : static_cast<double> (fallbackTempo);
}

void StepClock::rescaleLfoRates (float newTempo) noexcept
{
    // Read before the new tempo is stored, since each rate is rescaled from old to new.
    const float oldTempo = model.transport.tempo;
    for (int s = 0; s < numSlots; ++s)
    {
        auto& floats = model.slot (s).floats;
        floats.overwrite (SlotSettings::lfoRate,
                          rescaledToTempo (floats.read (SlotSettings::lfoRate), newTempo, oldTempo));
    }
    model.transport.tempo = newTempo;
}

bool StepClock::blockStart (const std::optional<HostPosition>& position) noexcept
{
    if (!position.has_value())
        return false;

    auto& t = model.transport;
    const double ppq = position->ppq;
    // A position of exactly 0 or not finite resets the position and the block reports false.
    if (ppq == 0.0 || !std::isfinite (ppq))
    {
        t.ppqPos = 0.0;
        return false;
    }

    t.ppqPos = std::max (ppq, 0.0);

    const double bpm = usableTempo (position->bpm);
    t.ppqPerSample = bpm / (60.0 * static_cast<double> (t.sampleRateFloat.get()));

    // With a NaN tempo the difference below would be NaN, the test never true and rates never
    // rescaled.
    if (std::isnan (t.tempo.get()))
        t.tempo = fallbackTempo;
    if (std::abs (bpm - static_cast<double> (t.tempo.get())) >= 0.0000001)
        rescaleLfoRates (static_cast<float> (bpm));

    // A step of 0.25 beats at 48000 Hz and 120 bpm: 0.25 × 48000 × 60 / 120 = 6000 samples.
    const float samplesPerStep = t.stepLengthBeats * t.sampleRateFloat * 60.0f / t.tempo;
    t.samplesPerStep = truncToInt (samplesPerStep);
    t.envelopePeriod = truncToInt (static_cast<float> (static_cast<double> (4.0f * samplesPerStep) * t.stepsPerBeat));
    return true;
}

void StepClock::sampleHead() noexcept
{
    auto& t = model.transport;
    auto& r = model.render;
    auto& seq = model.sequencer;

    // Steps counted from the start of the song; never negative.
    const auto x = static_cast<float> (std::floor (t.ppqPos * t.stepsPerBeat));
    const auto stepCount = truncTo<std::int64_t> (x);

    const auto step = static_cast<std::int32_t> (std::clamp<std::int64_t> (stepCount % numSteps + 1, 1, numSteps));
    seq.ints.skippingWrite (SequencerState::seqPosition, step);

    const std::int64_t patternsInCycle =
        std::max<std::int64_t> (1, std::int64_t{seq.ints.read (SequencerState::patternCount)} + 1);
    // With one pattern in the cycle the remainder is always 0: skip the division.
    const auto pattern = patternsInCycle == 1 ? 0 : truncTo<std::int64_t> (x * 0.0625f) % patternsInCycle;
    seq.ints.skippingWrite (SequencerState::playPattern,
                            static_cast<std::int32_t> (std::clamp<std::int64_t> (pattern, 0, numPatterns - 1)));

    const bool stepChanged = step != t.previousStep;
    if (stepChanged)
    {
        t.sampleInStep = 0;
        r.fadeOutStarted = 0;
        t.stepIsOne = step == 1 ? 1 : 0;
        if (step == 1)
            t.envelopeClock = 0;
    }

    // The anchor trails the position, moving up at each step change or after 4 beats, so a
    // position behind it means a jump back.
    if (t.anchorPpq > t.ppqPos)
        jumpedBackwards();

    if (t.ppqPos >= t.anchorPpq + 4.0 || stepChanged)
        t.anchorPpq = t.ppqPos.get();

    // Read back from the store, so pattern 0 written by a backward jump replaces the one computed
    // above.
    t.playPattern = std::clamp (seq.ints.read (SequencerState::playPattern), 0, numPatterns - 1);
    t.step = std::clamp (seq.ints.read (SequencerState::seqPosition), 1, numSteps);
}

void StepClock::jumpedBackwards() noexcept
{
    auto& t = model.transport;
    model.sequencer.ints.skippingWrite (SequencerState::playPattern, 0);
    t.envelopeClock = 0;

    // Below one quarter note every LFO restarts; further on, all LFOs move to
    // slot 1's position scaled by how far the song went back.
    std::int32_t lfoPosition = 0;
    if (t.ppqPos >= 1.0)
    {
        const auto p = model.slot (0).ints.read (SlotSettings::position);
        const auto scaled =
            static_cast<float> (t.ppqPos.get()) * static_cast<float> (p) / static_cast<float> (t.anchorPpq.get());
        // Going back from anchor 8 to beat 4 with slot 1 at 30000 gives 15000, kept below
        // sampleRateInt by the remainder.
        lfoPosition = truncToInt (scaled) % t.sampleRateInt;
    }

    for (int s = 0; s < numSlots; ++s)
    {
        model.slot (s).ints.overwrite (SlotSettings::position, lfoPosition);
        model.slot (s).nextPosition = lfoPosition;
    }
}

void StepClock::sampleTail() noexcept
{
    auto& t = model.transport;
    t.ppqPos = t.ppqPos + t.ppqPerSample;

    // Wraps to 0 on reaching the period; a period of 1 or less stays 0.
    if (t.envelopeClock + 1 >= t.envelopePeriod)
        t.envelopeClock = 0;
    else
        t.envelopeClock = t.envelopeClock + 1;

    t.previousStep = t.step.get();

    if (t.sampleInStep + 1 >= t.samplesPerStep)
        t.sampleInStep = 0;
    else
        t.sampleInStep = t.sampleInStep + 1;
}

} // namespace gatevox
