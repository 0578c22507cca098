/*
 * Checks shared by the fuzz targets. Each failed check prints its message and aborts, so the
 * fuzzer keeps the input that caused it. requireSoundModel runs three passes in order: range
 * checks on every index the render loop uses, plus finiteness of the floats it reads; then a check
 * that every guarded write counter is lowered and no load is still in progress; then a short
 * render across jumping song positions, followed by the range checks again. requireStableHostState
 * writes the host state, restores it into one per-process copy, then writes and restores again,
 * and requires the last two documents to match.
 */
#include "tests/fuzz/ModelChecks.h"

#include "core/SafeMath.h"
#include "engine/RenderLoop.h"
#include "kernels/KernelCatalogue.h"
#include "persistence/HostStateDocument.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gatevox::fuzz
{
namespace
{
// Envelope segments a hundredth of the processor's length: building them is
// most of a fresh model's cost, and the curve and its reads are the same
// arithmetic at any length.
constexpr std::int32_t envelopePointCount = 1024;

// Inclusive at both ends, so within (v, 0, emptyStep) accepts emptyStep itself.
[[nodiscard]] bool within (std::int32_t v, std::int32_t lowest, std::int32_t highest) noexcept
{
    return v >= lowest && v <= highest;
}

// Walks all Block::size elements and stops at the first NaN or infinity.
template <typename Block> void requireFinite (const Block& block, std::string_view what)
{
    for (std::size_t i = 0; i < Block::size; ++i)
        require (std::isfinite (block.read (i)), what);
}

// A counter still above zero after an input means a guarded write was raised and never lowered.
template <typename Block> void requireAtRest (const Block& block, std::string_view what)
{
    require (block.writeCounter().value() == 0, what);
}

void requireUsableSteps (ProcessorModel& model)
{
    for (int p = 0; p < numPatterns; ++p)
        for (int l = 0; l < numLayers; ++l)
            for (int i = 0; i < numSteps; ++i)
            {
                const auto v = model.steps.read (p, l, i);
                require (within (v, 0, emptyStep), "step value outside 0-5");
                // The mirror is indexed layer first and the grid pattern first, so each cell is
                // checked against its transposed copy.
                require (model.stepMirror.read (l, p, i) == v, "render copy of a step differs from the grid");
            }
}

void requireUsableSequencer (ProcessorModel& model)
{
    using S = SequencerState;
    const auto& ints = model.sequencer.ints;
    require (within (ints.read (S::pattern), 0, numPatterns - 1), "edited pattern outside 0-15");
    require (within (ints.read (S::patternCount), 0, numPatterns - 1), "pattern count outside 0-15");
    // The host's top value of "Pattern Speed" stores 3, which steps as "1/4".
    require (within (ints.read (S::patternSpeed), 0, 3), "pattern speed outside 0-3");
    require (within (ints.read (S::playPattern), 0, numPatterns - 1), "playing pattern outside 0-15");
    // The sequencer position may equal numSteps, one past the last step index, while the render
    // step below counts from 1 to 16.
    require (within (ints.read (S::seqPosition), 0, numSteps), "sequencer position outside 0-16");
    require (within (ints.read (S::layer), 0, numLayers - 1), "edited layer outside 0-3");
    require (within (ints.read (S::selectedEffect), 0, numSlots - 1), "selected effect outside 0-4");
    requireFinite (model.sequencer.floats, "sequencer float not finite");

    const auto& t = model.transport;
    require (std::isfinite (t.tempo.get()), "tempo not finite");
    require (std::isfinite (t.ppqPos.get()), "song position not finite");
    require (within (t.sampleRateInt, 1, 192000), "sample rate outside 1-192000");
    require (within (t.step, 1, numSteps), "render step outside 1-16");
    require (within (t.playPattern, 0, numPatterns - 1), "render pattern outside 0-15");

    for (int o = 0; o < static_cast<int> (GlobalOptions::optionCount); ++o)
    {
        const auto option = static_cast<GlobalOptions::Option> (o);
        const float v = model.globalOptions.readFloat (option);
        require (std::isfinite (v), "global option not finite");
        // The integer copy must be the float truncated: a float of 2.5 needs an integer of 2, and
        // -2.5 needs -2.
        require (model.globalOptions.read (option) == truncToInt (v), "global option's integer is not its float");
    }
}

void requireUsableSlot (ProcessorModel& model, int s)
{
    using S = SlotSettings;
    const auto& ints = model.slot (s).ints;
    require (within (ints.read (S::routeType), 0, 3), "route type outside 0-3");
    require (within (ints.read (S::waveform), 0, 14), "waveform outside 0-14");
    // -1 is accepted alongside the catalogue's ids 0 to numKernels - 1.
    require (within (ints.read (S::kernelId), -1, numKernels - 1), "kernel id outside -1 to 50");
    require (within (ints.read (S::freqSnap), 0, 1), "frequency snap outside 0-1");
    require (within (ints.read (S::snapOn), 0, 1), "snap switch outside 0-1");
    require (within (ints.read (S::snapInterval), 0, 6), "snap interval outside 0-6");
    for (std::size_t k = 0; k < S::numKnobs; ++k)
        require (within (ints.read (S::paramSelect1 + k), 0, numKernelParameters), "selector outside 0-40");
    requireFinite (model.slot (s).floats, "slot float not finite");

    const auto& lfo = model.lfo (s);
    require (within (lfo.waveformNumber(), 0, 14), "LFO table's waveform outside 0-14");
    require (std::isfinite (lfo.duty()) && std::isfinite (lfo.floor()), "LFO duty or floor not finite");

    const auto& envelope = model.envelope (s);
    // Only the first element of the destination block is range-checked; the knobs must lie in 0-1,
    // which also rejects NaN.
    require (within (envelope.destination.read (0), 0, 7), "envelope destination outside 0-7");
    for (std::size_t k = 0; k < EnvelopeSettings::knobCount; ++k)
        require (envelope.knobs.read (k) >= 0.0f && envelope.knobs.read (k) <= 1.0f, "envelope knob outside 0-1");
    requireFinite (envelope.switches, "envelope switch not finite");

    const auto& store = model.kernelParams (s);
    requireFinite (store.value, "kernel parameter value not finite");
    requireFinite (store.minimum, "kernel parameter minimum not finite");
    requireFinite (store.maximum, "kernel parameter maximum not finite");
    requireFinite (store.factor, "kernel parameter factor not finite");

    // Every route mixer is asked, but only the mixers that put slot s in series must give it a
    // group in 0 to numGroups - 1.
    for (const auto& mixer : model.routeMixers)
        if (mixer.isSeries (s))
            require (within (mixer.seriesGroup (s), 0, RouteMixer::numGroups - 1), "series group outside 0-2");
}

// The first attribute whose text differs between two documents, or nothing.
[[nodiscard]] std::string firstDifference (const juce::XmlElement& a, const juce::XmlElement& b)
{
    // Checking the counts first lets the loop index both elements with the same i. Attributes are
    // compared by position, so equal attributes in another order count as a difference, and child
    // elements are not compared.
    if (a.getNumAttributes() != b.getNumAttributes())
        return "the number of attributes";
    for (int i = 0; i < a.getNumAttributes(); ++i)
        if (a.getAttributeName (i) != b.getAttributeName (i) || a.getAttributeValue (i) != b.getAttributeValue (i))
            return (a.getAttributeName (i) + "=\"" + a.getAttributeValue (i) + "\" then " + b.getAttributeName (i) +
                    "=\"" + b.getAttributeValue (i) + "\"")
                .toStdString();
    // Empty when every attribute matches, including when both elements have none.
    return {};
}

// The model that restores the documents the checks write, one per process:
// a document written by the model holds every field its restore reads, so
// what came before in the copy does not matter. The host keeps the parameter
// values itself, so the copy is given them first.
ProcessorModel& restoredCopy (ProcessorModel& model, const juce::XmlElement& document)
{
    // Built once, on the first call, and reused for every later document in the process.
    static const auto copy = makeModel();
    for (std::size_t j = 0; j < model.parameterValues.size(); ++j)
        copy->parameterValues[j] = model.parameterValues[j].get();
    restoreHostState (*copy, document);
    return *copy;
}
} // namespace

// %.*s prints the view by its length, because a string_view need not end in a NUL. std::abort ends
// the run as a crash, which is what makes the fuzzer keep the input.
void fail (std::string_view what)
{
    std::fprintf (stderr, "broken invariant: %.*s\n", static_cast<int> (what.size()), what.data());
    std::abort();
}

std::unique_ptr<ProcessorModel> makeModel (const ProcessorModel::UserWaveSource& waves)
{
    // Returns an empty string for every wave index; it is used whenever the caller passes an empty
    // function.
    const ProcessorModel::UserWaveSource none = [] (int) { return std::string(); };
    // Tables are shared by content while some model holds them: one blank
    // model kept for the whole run spares every fresh model its default builds.
    static const auto blank = std::make_unique<ProcessorModel> (none, envelopePointCount);
    auto model = std::make_unique<ProcessorModel> (waves ? waves : none, envelopePointCount);
    // 48 kHz, the same rate the host-state checks pass to writeHostState.
    model->prepareToPlay (48000.0);
    return model;
}

void requireUsableModel (ProcessorModel& model)
{
    requireUsableSteps (model);
    requireUsableSequencer (model);
    for (int s = 0; s < numSlots; ++s)
        requireUsableSlot (model, s);
}

void requireRestingCounters (ProcessorModel& model, int loads)
{
    requireAtRest (model.sequencer.ints, "sequencer integer counter raised");
    requireAtRest (model.sequencer.floats, "sequencer float counter raised");
    require (model.steps.writeCounter().value() == 0, "step grid counter raised");
    require (model.globalOptions.writeCounter().value() == 0, "global options counter raised");
    // Loops over numSlotRecords, while requireUsableModel checks numSlots slots.
    for (int s = 0; s < numSlotRecords; ++s)
    {
        requireAtRest (model.slot (s).ints, "slot integer counter raised");
        requireAtRest (model.slot (s).floats, "slot float counter raised");
        const auto& store = model.kernelParams (s);
        requireAtRest (store.value, "kernel value counter raised");
        requireAtRest (store.minimum, "kernel minimum counter raised");
        requireAtRest (store.maximum, "kernel maximum counter raised");
        requireAtRest (store.factor, "kernel factor counter raised");
        const auto& envelope = model.envelope (s);
        requireAtRest (envelope.destination, "envelope destination counter raised");
        requireAtRest (envelope.knobs, "envelope knob counter raised");
        requireAtRest (envelope.switches, "envelope switch counter raised");
    }
    // No load may remain open. A target passing loads 0 forbids any resync hold; the preset target
    // passes 1 and allows one.
    require (model.reload.inProgress.load() == 0, "a load is still in progress");
    require (within (model.reload.resyncHold.load(), 0, loads), "more resync holds than loads");
}

void requireStableHostState (ProcessorModel& model)
{
    // A restore tidies what it reads (the kernel's normalised choice follows
    // its name), so the document is compared from its first restore on: from
    // then on a restore of what was written must change nothing.
    auto& copy = restoredCopy (model, *writeHostState (model, 48000.0));
    const auto written = writeHostState (copy, 48000.0);
    const auto rewritten = writeHostState (restoredCopy (copy, *written), 48000.0);

    // With false, JUCE's isEquivalentTo also requires the attributes in the same order, which
    // matches firstDifference's positional walk.
    if (!written->isEquivalentTo (rewritten.get(), false))
        fail ("the host state does not survive its own restore: " + firstDifference (*written, *rewritten));
}

void requireFiniteRender (ProcessorModel& model)
{
    // Song positions in quarter notes: steps and patterns far apart, one jump
    // back; a host tempo other than the model's, so that the LFO rates are
    // rescaled to it.
    constexpr std::array<double, 8> positions{1.0, 3.5, 7.25, 13.0, 2.0, 29.75, 61.5, 0.5};
    constexpr double hostTempo = 137.0;
    constexpr int blockLength = 48;

    RenderLoop loop (model);
    std::array<float, blockLength> left{};
    std::array<float, blockLength> right{};
    // n runs on across blocks, so the test sine is continuous over all 8 × 48 = 384 samples.
    int n = 0;
    for (const double ppq : positions)
    {
        for (int i = 0; i < blockLength; ++i, ++n)
        {
            left[static_cast<std::size_t> (i)] = 0.5f * std::sin (0.031f * static_cast<float> (n));
            right[static_cast<std::size_t> (i)] = 0.25f * std::sin (0.17f * static_cast<float> (n));
        }
        // The loop renders into the same buffers in place, so the samples checked next are its
        // output.
        loop.process (left.data(), right.data(), blockLength, HostPosition{hostTempo, ppq});
        for (int i = 0; i < blockLength; ++i)
            require (std::isfinite (left[static_cast<std::size_t> (i)]) &&
                         std::isfinite (right[static_cast<std::size_t> (i)]),
                     "rendered sample not finite");
    }
    // Rendering can change the model's state, so the ranges are checked again after it.
    requireUsableModel (model);
}

void requireSoundModel (ProcessorModel& model, int loads)
{
    // Ranges come before the render, so that rendering never indexes with a bad value.
    requireUsableModel (model);
    requireRestingCounters (model, loads);
    requireFiniteRender (model);
}

} // namespace gatevox::fuzz
