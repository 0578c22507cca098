/*
 * Turns parsed preset specifications into preset files. Each one is run through a fresh
 * SkiptorAudioProcessor using the same host parameter writes and kernel choices the window makes,
 * and the result is saved with savePreset. writeBank creates one non-realtime processor per preset
 * and hands it to PresetBuilder. build writes every step of every pattern, then the preset-wide
 * parameters, then each slot, and finally applies the pending rebuilds. knobLayout decides which
 * kernel parameters sit on knobs 1 to 4, both for laying the knobs and for resolving an envelope's
 * parameter. Any failure ends the bank with a BankError carrying the preset's bank line.
 */
#include "tools/presets/BankBuilder.h"

#include "core/SkiptorAudioProcessor.h"
#include "kernels/KernelCatalogue.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"
#include "persistence/KernelParameterTable.h"
#include "persistence/PresetFolder.h"

#include <algorithm>
#include <cmath>

namespace gatevox::presets
{
namespace
{
// The last knob, index 3, also carries any parameter that lies beyond the layout.
constexpr int knobsPerSlot = 4;

class PresetBuilder
{
public:
    PresetBuilder (SkiptorAudioProcessor& p, const PresetSpec& spec) : processor (p), preset (spec) {}

    void build()
    {
        auto& model = processor.getModel();
        // All patterns and layers are written, including the empty steps the parser filled, so
        // none of the fresh processor's own steps remain.
        for (int pattern = 0; pattern < numPatterns; ++pattern)
            for (int layer = 0; layer < numLayers; ++layer)
                for (int step = 0; step < numSteps; ++step)
                    model.writeStep (pattern, layer, step,
                                     preset.patterns[static_cast<std::size_t> (pattern)]
                                                    [static_cast<std::size_t> (layer)][static_cast<std::size_t> (step)],
                                     ProcessorModel::StepWrite::waiting);

        // The bank counts patterns from 1 and the parameter from 0: a preset with 3 patterns is
        // written as pattern parameter 2.
        set ({.family = ParameterFamily::patternCount}, patternParameterOf (preset.patternCount - 1));
        set ({.family = ParameterFamily::patternSpeed}, patternSpeedParameterOf (preset.speed));
        // Mix and master gain are written only when the bank gives them; otherwise the processor's
        // values stand.
        if (preset.mix)
            set ({.family = ParameterFamily::effectMix}, *preset.mix);
        if (preset.gainDb)
            set ({.family = ParameterFamily::effectGain}, (*preset.gainDb + 24.0f) / 48.0f);

        for (int s = 0; s < numSlots; ++s)
            buildSlot (s, preset.slots[static_cast<std::size_t> (s)]);
        processor.applyPendingRebuilds();
    }

private:
    void set (ParameterAddress address, float value)
    {
        processor.setParameterFromHost (parameterIndexOf (address), value);
    }

    // A knob's position for a value in the kernel's range, as the window sets it.
    [[nodiscard]] float position (int s, int k, float value)
    {
        // Reads the limits from the slot's store, so chooseKernel must come first. The mapping is
        // linear and clamped: for a range of 20 to 20020, 5020 gives 0.25, and values past either
        // end give 0 or 1.
        const auto& store = processor.getModel().kernelParams (s);
        const auto i = static_cast<std::size_t> (k);
        const double low = store.minimum.read (i);
        const double span = static_cast<double> (store.maximum.read (i)) - low;
        return static_cast<float> (std::clamp ((static_cast<double> (value) - low) / span, 0.0, 1.0));
    }

    void turnKnob (int s, int knob, int k, float value)
    {
        // The selector is written before the value so that the value lands on parameter k. The
        // selector is one-based, so parameter 0 goes out as selector 1.
        set ({.family = ParameterFamily::kernelSelect, .slot = s, .selector = knob}, selectorParameterOf (k + 1));
        set ({.family = ParameterFamily::kernelValue, .slot = s, .selector = knob}, position (s, k, value));
    }

    void buildSlot (int s, const SlotSpec& spec)
    {
        // Every slot's route is written, so that the machine's default route
        // (a global option) never reaches the files.
        set ({.family = ParameterFamily::routeType, .slot = s}, routeParameterOf (spec.route));
        // A slot without an fx line keeps only its route.
        if (spec.kernel < 0)
            return;

        // Must come before the knobs, because position and valueOf read the slot's parameter
        // store.
        processor.chooseKernel (s, spec.kernel);
        layKnobs (s, spec);
        set ({.family = ParameterFamily::slotGain, .slot = s}, spec.gain);
        set ({.family = ParameterFamily::slotPan, .slot = s}, spec.pan);
        if (spec.lfo)
            setLfo (s, *spec.lfo);
        if (spec.envelope)
            setEnvelope (s, *spec.envelope);
    }

    // The window's layout: the kernel's first four parameters on knobs 1-4
    // at their default or the bank's value. A parameter beyond the fourth is
    // set through knob 4, which then shows its own parameter again.
    void layKnobs (int s, const SlotSpec& spec)
    {
        const auto layout = knobLayout (spec.kernel);
        const auto& store = processor.getModel().kernelParams (s);
        // A knob's value is the bank's if the bank names that parameter, and otherwise what the
        // store holds after chooseKernel.
        const auto valueOf = [&] (int k)
        {
            for (const auto& knob : spec.knobs)
                if (knob.parameter == k)
                    return knob.value;
            return store.value.read (static_cast<std::size_t> (k));
        };

        // Parameters outside the layout go first, through knob 4. The loop below then sets knob 4
        // back to its layout parameter, which the reverse order would not do.
        for (const auto& knob : spec.knobs)
            if (std::find (layout.begin(), layout.end(), knob.parameter) == layout.end())
                turnKnob (s, knobsPerSlot - 1, knob.parameter, knob.value);
        for (std::size_t p = 0; p < layout.size(); ++p)
            turnKnob (s, static_cast<int> (p), layout[p], valueOf (layout[p]));
    }

    void setLfo (int s, const LfoSetting& lfo)
    {
        set ({.family = ParameterFamily::lfoWave, .slot = s}, waveformParameterOf (lfo.waveform));
        if (lfo.duty)
            set ({.family = ParameterFamily::lfoDuty, .slot = s}, *lfo.duty);
        if (lfo.floor)
            set ({.family = ParameterFamily::lfoFloor, .slot = s}, *lfo.floor);
        set ({.family = ParameterFamily::lfoFrequency, .slot = s}, lfoFrequencyParameterOf (lfo.hertz));
        set ({.family = ParameterFamily::lfoContinuous, .slot = s}, lfo.continuous ? 1.0f : 0.0f);
    }

    void setEnvelope (int s, const EnvelopeSetting& envelope)
    {
        // Gain, Freq and Param1-4 arrive already numbered by the parser. A kernel parameter is
        // instead found among the knobs, so the one on the third knob gives destination 6.
        int destination = envelope.destination;
        if (envelope.parameter)
        {
            const auto layout = knobLayout (preset.slots[static_cast<std::size_t> (s)].kernel);
            const auto knob = std::find (layout.begin(), layout.end(), *envelope.parameter);
            if (knob == layout.end())
                throw BankError (preset.line, "preset '" + preset.name + "': Fx " + juce::String (s + 1) +
                                                  " shows no knob for the envelope's parameter");
            destination = 4 + static_cast<int> (knob - layout.begin()); // "Param1" is destination 4
        }

        set ({.family = ParameterFamily::envelopeDestination, .slot = s}, envelopeDestinationParameterOf (destination));
        // Knob values are stored segment by segment: segment g, knob n sits at g * knobsPerSegment
        // + n.
        for (int g = 0; g < numEnvelopeSegments; ++g)
            for (int n = 0; n < knobsPerSegment; ++n)
                set ({.family = ParameterFamily::envelopeKnob, .slot = s, .knob = n, .segment = g},
                     envelope.knobs[static_cast<std::size_t> (g * knobsPerSegment + n)]);
        // The envelope is switched on only after its destination and every knob are set.
        set ({.family = ParameterFamily::envelopeOn, .slot = s}, 1.0f);
    }

    SkiptorAudioProcessor& processor;
    const PresetSpec& preset;
};
} // namespace

std::vector<int> knobLayout (int kernel)
{
    // Parameters are ordered by index k, and those whose maximum lies within 1e-7 of zero are
    // skipped. The first four that remain form the layout, so a kernel with fewer usable
    // parameters gets fewer knobs.
    auto listed = kernelDefaultsOf (kernelNameOfId (kernel));
    std::sort (listed.begin(), listed.end(), [] (const KernelDefault& a, const KernelDefault& b) { return a.k < b.k; });
    std::vector<int> layout;
    for (const auto& parameter : listed)
        if (std::abs (parameter.maximum) > 1e-7f && layout.size() < knobsPerSlot)
            layout.push_back (static_cast<int> (parameter.k));
    return layout;
}

void writeBank (const std::vector<PresetSpec>& bank, const juce::File& folder)
{
    for (const auto& preset : bank)
    {
        // A fresh processor for each preset, so no parameter, step or kernel carries over from one
        // preset to the next.
        SkiptorAudioProcessor processor;
        processor.setNonRealtime (true); // rebuilds run inside each write
        PresetBuilder (processor, preset).build();

        // A result other than done stops the whole bank; presets written before it are already in
        // the folder.
        const auto result = savePreset (processor.getModel(), folder, preset.name, bankSampleRate);
        if (result != PresetResult::done)
            throw BankError (preset.line, "preset '" + preset.name + "': " + describePresetResult (result));
    }
}

} // namespace gatevox::presets
