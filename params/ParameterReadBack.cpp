/*
 * Computes the normalised 0-1 value reported to the host for each automation index from the
 * model's current state, and stores those values in the model's parameter table. decodeParameter
 * turns an index into an address. reported reads the matching model field and encodes it with the
 * inverse of the decoder in ParameterConversions. settle then nudges that encoding by a few float
 * steps until the decoder maps it back to the exact model value. Where the model also keeps the
 * normalised value the editor last sent, keptOr prefers that value while it still decodes to the
 * acting value. dependentParameters lists the other indices to refresh after one index changes.
 */
#include "params/ParameterReadBack.h"

#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

#include <cmath>

namespace gatevox
{
namespace
{
using F = ParameterFamily;

// The value within a few float steps of `guess`, inside 0-1, that `convert`
// maps to `target`; the guess itself (limited to 0-1, 0 when not a number)
// when none does, as for a model value that no parameter value can reach.
template <typename Target, typename Convert>
[[nodiscard]] float settle (float guess, Target target, Convert convert) noexcept
{
    // Each try tests one value above and one below, moving one float step outward each time, so at
    // most 8 steps each way are searched, bounded by 0 and 1. This matters because an encoding
    // such as interval / 6, multiplied back by 6 in single precision, can land just under the
    // integer and truncate one lower.
    guess = std::isnan (guess) ? 0.0f : std::clamp (guess, 0.0f, 1.0f);
    float up = guess, down = guess;
    for (int tries = 0; tries < 8; ++tries)
    {
        if (convert (up) == target)
            return up;
        if (convert (down) == target)
            return down;
        up = std::min (std::nextafter (up, 2.0f), 1.0f);
        down = std::max (std::nextafter (down, -1.0f), 0.0f);
    }
    return guess;
}

// The kept normalised value when it still converts to the acting value, else
// the settled encoding of the acting value.
template <typename Target, typename Convert>
[[nodiscard]] float keptOr (float kept, float encoding, Target acting, Convert convert) noexcept
{
    // Keeps the host's own value while it still means the same model value, so a value lying
    // between two choices is reported as it was sent; adding 0 turns a negative zero into zero.
    if (kept >= 0.0f && kept <= 1.0f && convert (kept) == acting)
        return kept + 0.0f;
    return settle (encoding, acting, convert);
}

[[nodiscard]] float plain (float value) noexcept
{
    // Identity conversion: a value inside 0-1 is reported as it is, one outside is limited (1.5
    // gives 1), and NaN gives 0.
    return settle (value, value, [] (float v) { return v; });
}

[[nodiscard]] float ratio (std::int32_t number, float count) noexcept
{
    return static_cast<float> (number) / count;
}

[[nodiscard]] float kernelValue (ProcessorModel& model, int s, int p) noexcept
{
    const auto& slot = model.slot (s);
    const float knob = slot.floats.read (SlotSettings::knobValue1 + static_cast<std::size_t> (p));
    const std::int32_t selector = slot.ints.read (SlotSettings::paramSelect1 + static_cast<std::size_t> (p));
    // Selector numbers count from 1; with no valid selector the knob has no kernel parameter
    // behind it and is reported as stored.
    if (selector < 1 || selector > numKernelParameters)
        return plain (knob);

    const auto k = static_cast<std::size_t> (selector - 1);
    const auto& store = model.kernelParams (s);
    const float value = store.value.read (k);
    const float lowest = store.minimum.read (k);
    const float span = store.maximum.read (k) - lowest;
    // Position of the value between the minimum and the maximum: minimum 20, maximum 220 and value
    // 70 give 0.25. A zero or non-finite span falls back to the stored knob.
    const float position = span != 0.0f && std::isfinite (span) ? (value - lowest) / span : knob;
    return keptOr (knob, position, value, [&] (float v) { return valueOfNormalisedPosition (store, k, v); });
}

[[nodiscard]] float reported (ProcessorModel& model, const ParameterAddress& a) noexcept
{
    const int s = a.slot;
    const auto& ints = model.slot (s).ints;
    const auto& floats = model.slot (s).floats;
    const auto& sequencer = model.sequencer;
    const auto& envelope = model.envelope (s);

    switch (a.family)
    {
    case F::lfoFrequency:
    {
        const float hz = floats.read (SlotSettings::lfoFrequency);
        const auto toHz = [] (float v) { return maxLfoFrequency * v; };
        // The LFO runs at 20 x the value, so 5 Hz encodes as 0.25.
        return keptOr (floats.read (SlotSettings::lfoRate), lfoFrequencyParameterOf (hz), hz, toHz);
    }
    case F::lfoDuty:
        return plain (floats.read (SlotSettings::dutyCycle));
    case F::kernel:
    {
        const std::int32_t id = ints.read (SlotSettings::kernelId);
        return keptOr (floats.read (SlotSettings::kernelNormalised), kernelParameterOf (id), id, kernelIdOf);
    }
    case F::lfoWave:
    {
        // The page lists waveforms 0-12 as thirteen choices.
        const std::int32_t w = ints.read (SlotSettings::waveform);
        // Waveforms 0-12 are encoded in thirteenths while the decoder multiplies by 14: waveform 6
        // gives 6 / 13 = 0.4615, and 14 x 0.4615 = 6.46 truncates back to 6. Values above 12 use
        // fourteenths.
        return keptOr (floats.read (SlotSettings::waveformNormalised), ratio (w, w <= 12 ? 13.0f : 14.0f), w,
                       waveformOf);
    }
    case F::freqSnap:
    {
        const std::int32_t flag = ints.read (SlotSettings::freqSnap);
        return keptOr (floats.read (SlotSettings::freqSnapNormalised), ratio (flag, 1.0f), flag,
                       [] (float v) { return truncToInt (v); });
    }
    case F::snapInterval:
    {
        const std::int32_t interval = ints.read (SlotSettings::snapInterval);
        return keptOr (floats.read (SlotSettings::snapIntervalNormalised), ratio (interval, 6.0f), interval,
                       snapIntervalOf);
    }
    case F::lfoPhase:
    {
        const float phase = floats.read (SlotSettings::phase);
        // Phase -1 to 1 maps linearly onto 0-1, so phase 0 reports 0.5.
        return settle ((phase + 1.0f) / 2.0f, phase, [] (float v) { return 2.0f * v - 1.0f; });
    }
    case F::lfoContinuous:
        return ints.read (SlotSettings::retrigger) == 1 ? 0.0f : 1.0f;
    case F::effectGain:
    {
        const float gain = sequencer.floats.read (SequencerState::effectGainActual);
        // Inverse of masterGainOf: a gain of 1 is 0 dB and reports 0.5, while a gain of 0 gives
        // minus infinity, which settle limits to 0.
        const float position = (20.0f * std::log10 (gain) + 24.0f) / 48.0f;
        return keptOr (sequencer.floats.read (SequencerState::effectGain), position, gain, masterGainOf);
    }
    case F::effectMix:
        return plain (sequencer.floats.read (SequencerState::effectMix));
    case F::step:
    {
        // Steps report the current pattern and layer, clamped so the step table is read only at
        // valid rows.
        const int pattern = std::clamp (sequencer.ints.read (SequencerState::pattern), 0, numPatterns - 1);
        const int layer = std::clamp (sequencer.ints.read (SequencerState::layer), 0, numLayers - 1);
        const std::int32_t value = model.steps.read (pattern, layer, a.step);
        return settle (stepParameterOf (value), value, stepValueOf);
    }
    case F::slotGain:
        return plain (floats.read (SlotSettings::gain));
    case F::slotPan:
        return plain (floats.read (SlotSettings::pan));
    case F::routeType:
    {
        const std::int32_t route = ints.read (SlotSettings::routeType);
        return settle (routeParameterOf (route), route, routeTypeOf);
    }
    case F::layer:
    {
        const std::int32_t layer = sequencer.ints.read (SequencerState::layer);
        return settle (layerParameterOf (layer), layer, layerOf);
    }
    case F::selectedPattern:
    {
        const std::int32_t pattern = sequencer.ints.read (SequencerState::pattern);
        return settle (patternParameterOf (pattern), pattern, patternOf);
    }
    case F::patternCount:
    {
        const std::int32_t count = sequencer.ints.read (SequencerState::patternCount);
        // Uses the same sixteenths as the selected pattern, so a stored count of 15 reports
        // 0.9375.
        return settle (patternParameterOf (count), count, patternOf);
    }
    case F::patternSpeed:
    {
        const std::int32_t speed = sequencer.ints.read (SequencerState::patternSpeed);
        return settle (patternSpeedParameterOf (speed), speed, patternSpeedOf);
    }
    case F::envelopeOn:
        return plain (envelope.switches.read (EnvelopeSettings::envelopeOn));
    case F::snapOn:
        return ints.read (SlotSettings::snapOn) == 1 ? 1.0f : 0.0f;
    case F::kernelValue:
        return kernelValue (model, s, a.selector);
    case F::kernelSelect:
    {
        const auto field = static_cast<std::size_t> (a.selector);
        const std::int32_t selector = ints.read (SlotSettings::paramSelect1 + field);
        return keptOr (floats.read (SlotSettings::paramSelectNormalised1 + field), selectorParameterOf (selector),
                       selector, selectorOf);
    }
    case F::envelopeDestination:
    {
        // Only the first destination entry is reported; destination 3 encodes as 3 / 7.
        const std::int32_t destination = envelope.destination.read (0);
        return settle (envelopeDestinationParameterOf (destination), destination, envelopeDestinationOf);
    }
    case F::envelopeKnob:
        return plain (envelope.knobs.read (EnvelopeSettings::knobIndex (a.segment, a.knob)));
    case F::lfoFloor:
        return plain (floats.read (SlotSettings::floor));
    }
    return 0.0f;
}

void refresh (ProcessorModel& model, int index) noexcept
{
    model.parameterValues[static_cast<std::size_t> (index)] = reportedParameterValue (model, index);
}
} // namespace

float reportedParameterValue (ProcessorModel& model, int index) noexcept
{
    const auto address = decodeParameter (index);
    // An index with no address reports 0.
    return address ? reported (model, *address) : 0.0f;
}

void refreshParameterValues (ProcessorModel& model) noexcept
{
    for (int index = 0; index < numAutomationParameters; ++index)
        refresh (model, index);
}

DependentParameters dependentParameters (int index) noexcept
{
    DependentParameters dependents;
    // Collects dependents into a fixed array and skips the changed index itself: a kernel value
    // change lists the slot's other three values, and a selector change lists all four.
    const auto add = [&] (int dependent)
    {
        if (dependent != index)
            dependents.indices[static_cast<std::size_t> (dependents.count++)] = dependent;
    };
    const auto address = decodeParameter (index);
    if (!address)
        return dependents;

    const int s = address->slot;
    switch (address->family)
    {
    case F::lfoWave:
        add (parameterIndexOf ({.family = F::lfoDuty, .slot = s}));
        add (parameterIndexOf ({.family = F::lfoFloor, .slot = s}));
        break;
    // A kernel value's report reads the slot's selector and kernel parameter store, so a change to
    // either family re-reads every value of that slot.
    case F::kernelValue:
    case F::kernelSelect:
        for (int p = 0; p < 4; ++p)
            add (parameterIndexOf ({.family = F::kernelValue, .slot = s, .selector = p}));
        break;
    // Step reports read the current layer and pattern, so changing either one lists all 16 steps.
    case F::layer:
    case F::selectedPattern:
        for (int step = 0; step < numSteps; ++step)
            add (parameterIndexOf ({.family = F::step, .step = step}));
        break;
    default:
        break;
    }
    return dependents;
}

void refreshDependentParameterValues (ProcessorModel& model, int index) noexcept
{
    // Recomputes each dependent in the listed order; the changed index itself is not refreshed
    // here.
    const auto dependents = dependentParameters (index);
    for (int i = 0; i < dependents.count; ++i)
        refresh (model, dependents.indices[static_cast<std::size_t> (i)]);
}

} // namespace gatevox
