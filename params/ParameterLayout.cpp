/*
 * Maps each of the 197 automation indices to an address (a family plus slot, step, selector, knob
 * and segment) and back, and names each index for the host. One table of family ranges, in index
 * order, drives both directions. Decoding scans the table for the range that holds the index and
 * splits the offset into address fields. Encoding finds the family's range and adds the offset
 * rebuilt from those fields. A compile-time check proves the ranges follow each other with no gap
 * and end at the parameter count, so each index 0-196 falls in exactly one range.
 */
#include "params/ParameterLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gatevox
{
namespace
{
// One run of consecutive indices: count members starting at index first, all decoded as family,
// except that the gain range also yields the pans.
struct FamilyRange
{
    int first;
    int count;
    ParameterFamily family;
};

using F = ParameterFamily;
namespace ix = parameterIndex;

// In index order. The interleaved slot gains and pans form one range, listed
// under the gain.
constexpr std::array<FamilyRange, 24> ranges{{
    {ix::lfoFrequency, numSlots, F::lfoFrequency},
    {ix::lfoDuty, numSlots, F::lfoDuty},
    {ix::kernel, numSlots, F::kernel},
    {ix::lfoWave, numSlots, F::lfoWave},
    {ix::freqSnap, numSlots, F::freqSnap},
    {ix::snapInterval, numSlots, F::snapInterval},
    {ix::lfoPhase, numSlots, F::lfoPhase},
    {ix::lfoContinuous, numSlots, F::lfoContinuous},
    {ix::effectGain, 1, F::effectGain},
    {ix::effectMix, 1, F::effectMix},
    {ix::step, numSteps, F::step},
    {ix::slotGainPan, 2 * numSlots, F::slotGain},
    {ix::routeType, numSlots, F::routeType},
    {ix::layer, 1, F::layer},
    {ix::selectedPattern, 1, F::selectedPattern},
    {ix::patternCount, 1, F::patternCount},
    {ix::patternSpeed, 1, F::patternSpeed},
    {ix::envelopeOn, numSlots, F::envelopeOn},
    {ix::snapOn, numSlots, F::snapOn},
    {ix::kernelValue, numSlots * 4, F::kernelValue},
    {ix::kernelSelect, numSlots * 4, F::kernelSelect},
    {ix::envelopeDestination, numSlots, F::envelopeDestination},
    {ix::envelopeKnob, numSlots* numEnvelopeSegments* knobsPerSegment, F::envelopeKnob},
    {ix::lfoFloor, numSlots, F::lfoFloor},
}};

// Walks the ranges in order, requiring each one to start where the previous one ended and the last
// one to end at ix::count; with lfoDuty at 5, the first range must cover 0-4.
constexpr bool rangesTileTheLayout()
{
    int next = 0;
    for (const auto& range : ranges)
    {
        if (range.first != next)
            return false;
        next += range.count;
    }
    return next == ix::count;
}

// Compilation fails if an index constant or a range count changes without the other, so this table
// and parameterIndex stay in step.
static_assert (rangesTileTheLayout());

// Splits an offset within a range into address fields. For example, index 61 lies in the gain-pan
// range that starts at 58; its offset 3 is odd, so it decodes as the pan of slot 1 ("Effect2
// Pan").
ParameterAddress addressIn (const FamilyRange& range, int offset) noexcept
{
    ParameterAddress a;
    a.family = range.family;
    switch (range.family)
    {
    case F::step:
        a.step = offset;
        break;
    case F::slotGain:
        a.family = offset % 2 == 0 ? F::slotGain : F::slotPan;
        a.slot = offset / 2;
        break;
    case F::kernelValue:
    case F::kernelSelect:
        a.slot = offset / 4;
        a.selector = offset % 4;
        break;
    // Offset divided by segments x knobs gives the slot, offset modulo segments gives the segment,
    // and the knob is the quotient in between, so the segment varies fastest.
    case F::envelopeKnob:
        a.slot = offset / (numEnvelopeSegments * knobsPerSegment);
        a.knob = offset % (numEnvelopeSegments * knobsPerSegment) / numEnvelopeSegments;
        a.segment = offset % numEnvelopeSegments;
        break;
    default:
        a.slot = offset; // 0 for the single parameters
        break;
    }
    return a;
}
// The offset inside its family's range: the inverse of addressIn.
int offsetOf (const ParameterAddress& a) noexcept
{
    // Each field is clamped into its own range, so an out-of-range slot, step, selector, knob or
    // segment lands on the nearest member instead of reaching a neighbouring family's indices;
    // slot 9 counts as slot 4.
    const auto within = [] (int n, int count) { return std::clamp (n, 0, count - 1); };
    const int slot = within (a.slot, numSlots);
    switch (a.family)
    {
    case F::step:
        return within (a.step, numSteps);
    case F::slotGain:
        return 2 * slot;
    case F::slotPan:
        return 2 * slot + 1;
    case F::kernelValue:
    case F::kernelSelect:
        return 4 * slot + within (a.selector, 4);
    case F::envelopeKnob:
        return slot * numEnvelopeSegments * knobsPerSegment + within (a.knob, knobsPerSegment) * numEnvelopeSegments +
               within (a.segment, numEnvelopeSegments);
    // Single parameters have one member, and their slot is ignored, so any slot gives offset 0.
    case F::effectGain:
    case F::effectMix:
    case F::layer:
    case F::selectedPattern:
    case F::patternCount:
    case F::patternSpeed:
        return 0;
    default:
        return slot;
    }
}
} // namespace

// Scans the table for the family's range; a pan is looked up under the gain range, and offsetOf
// then adds the pan's odd offset. Returns 0 when no range matches.
int parameterIndexOf (const ParameterAddress& address) noexcept
{
    // The pans share the gains' range.
    const auto family = address.family == F::slotPan ? F::slotGain : address.family;
    for (const auto& range : ranges)
        if (range.family == family)
            return range.first + offsetOf (address);
    return 0;
}

std::optional<ParameterAddress> decodeParameter (int index) noexcept
{
    if (index < 0 || index >= ix::count)
        return std::nullopt;

    // Takes the first range whose span contains the index. For example, index 94 is offset 7 in
    // the kernel value range at 87, which gives slot 1 and selector 3 ("Effect2 Param4 Val").
    for (const auto& range : ranges)
    {
        const int offset = index - range.first;
        if (offset >= 0 && offset < range.count)
            return addressIn (range, offset);
    }
    return std::nullopt;
}

std::string parameterName (int index)
{
    const auto address = decodeParameter (index);
    // Widening to 64 bits keeps index + 1 from overflowing at the largest int.
    if (!address)
        return "Param " + std::to_string (std::int64_t{index} + 1);

    // Slot number counted from 1; families without a slot have slot 0, and their names leave n
    // out.
    const auto n = std::to_string (address->slot + 1);
    switch (address->family)
    {
    case F::lfoFrequency:
        return "LFO Freq " + n;
    case F::lfoDuty:
        return "LFO Duty Cycle " + n;
    case F::kernel:
        return "LFO Destination " + n;
    case F::lfoWave:
        return "LFO Wave " + n;
    case F::freqSnap:
        return "LFO Freq Snap " + n;
    case F::snapInterval:
        return "LFO Snap Interval " + n;
    case F::lfoPhase:
        return "LFO Phase " + n;
    case F::lfoContinuous:
        return "LFO Continous " + n;
    case F::effectGain:
        return "Effect Gain";
    case F::effectMix:
        return "Effect Mix";
    case F::step:
        return "Step " + std::to_string (address->step + 1);
    case F::slotGain:
        return "Effect" + n + " Gain";
    case F::slotPan:
        return "Effect" + n + " Pan";
    case F::routeType:
        return "Route Type " + n;
    case F::layer:
        return "layerParam";
    case F::selectedPattern:
        return "Selected Pattern";
    case F::patternCount:
        return "Num of Patterns";
    case F::patternSpeed:
        return "Pattern Speed";
    case F::envelopeOn:
        return "Envelope" + n + " On";
    case F::snapOn:
        return "LFO Snap On " + n;
    case F::kernelValue:
        return "Effect" + n + " Param" + std::to_string (address->selector + 1) + " Val";
    case F::kernelSelect:
        return "Effect" + n + " Param" + std::to_string (address->selector + 1) + " Select";
    case F::envelopeDestination:
        return "Envelope" + n + " Destination";
    case F::envelopeKnob:
        return "Envelope" + n + " Knob" + std::to_string (address->knob + 1) + " Seg" +
               std::to_string (address->segment + 1);
    case F::lfoFloor:
        return "LFO Floor " + n;
    }
    return {};
}

} // namespace gatevox
