/*
 * Converts between the model and a preset element. writePresetDocument emits the sequencer fields,
 * kernel parameters, step rows and then each slot through shared add helpers. applyPresetDocument
 * reads them back through the ModelRestore functions in a fixed order: the version is read before
 * the pattern speed so that legacy values can be translated. Within each slot, the controls are
 * restored before the kernel name, route and LFO table are derived from them, and the tempo
 * rescale comes last.
 */
#include "persistence/PresetDocument.h"

#include "core/SafeMath.h"

#include "persistence/AttributeReader.h"
#include "persistence/DocumentBuilder.h"
#include "persistence/DocumentVocabulary.h"
#include "persistence/ModelRestore.h"

#include <cmath>

namespace gatevox
{
namespace
{
void addSequencer (DocumentBuilder& out, ProcessorModel& model, const juce::String& name, double hostSampleRate)
{
    const auto& ints = model.sequencer.ints;
    const auto& floats = model.sequencer.floats;

    out.text (attribute::presetName, name);
    out.utf8Text (attribute::version, attribute::writtenVersion);
    // Saved so that a later load can rescale LFO rates from this tempo to the loading processor's
    // tempo.
    out.number (attribute::tempo, model.transport.tempo.get());
    out.integer (attribute::seqPosition, ints.read (SequencerState::seqPosition));
    out.number (attribute::ppqPos, model.transport.ppqPos.get());
    out.number (attribute::effectMix, floats.read (SequencerState::effectMix));
    out.number (attribute::effectGain, floats.read (SequencerState::effectGain));
    out.number (attribute::effectGainActual, floats.read (SequencerState::effectGainActual));
    out.integer (attribute::layer, ints.read (SequencerState::layer));
    out.number (attribute::sampleRate, hostSampleRate);
    out.integer (attribute::pattern, ints.read (SequencerState::pattern));
    out.integer (attribute::patternCount, ints.read (SequencerState::patternCount));
    out.integer (attribute::patternSpeed, ints.read (SequencerState::patternSpeed));
    out.integer (attribute::selectedEffect, ints.read (SequencerState::selectedEffect));
}

void addSlot (DocumentBuilder& out, ProcessorModel& model, int s)
{
    const auto& slot = model.slot (s);
    out.number (attribute::envelopeDestination (s), savedEnvelopeDestination (model, s));
    out.number (attribute::envelopeOn (s), model.envelope (s).switches.read (EnvelopeSettings::envelopeOn));
    addEnvelopeKnobs (out, model, s);
    addSlotInts (out, model, s);
    addSlotFloats (out, model, s);
    out.integer (attribute::lfoNextPosition (s), slot.nextPosition.get());
    out.utf8Text (attribute::kernelName (s), savedKernelName (slot.ints.read (SlotSettings::kernelId)));
}

// The LFO rate and frequency follow the tempo: a preset saved at 120 and
// loaded at 60 runs its LFOs at half the rate. Only finite, positive tempi
// rescale.
void rescaleToTempo (SlotSettings& slot, float processorTempo, float presetTempo) noexcept
{
    // A non-finite or non-positive tempo on either side leaves the rates as restored; a preset
    // without a tempo reads 120, but a stored 0 or NaN skips the rescale.
    const bool usable =
        std::isfinite (processorTempo) && processorTempo > 0.0f && std::isfinite (presetTempo) && presetTempo > 0.0f;
    if (!usable || processorTempo == presetTempo)
        return;

    for (const auto field : {SlotSettings::lfoRate, SlotSettings::lfoFrequency})
        slot.floats.waitingWrite (field, rescaledToTempo (slot.floats.read (field), processorTempo, presetTempo));
}

void applySlot (ProcessorModel& model, int s, const AttributeReader& in, float presetTempo)
{
    auto& slot = model.slot (s);
    // The destination is stored as a fraction and multiplied by 7, then truncated: a stored 0.5
    // gives trunc(3.5) = 3.
    restoreEnvelopeDestination (model, s, in.floatNumber (attribute::envelopeDestination (s), 0.28571f), 7.0f);
    model.envelope (s).switches.waitingWrite (EnvelopeSettings::envelopeOn,
                                              in.floatNumber (attribute::envelopeOn (s), 0.0f));
    restoreEnvelopeKnobs (model, s, in);

    // Runs first, because the kernel name, route and LFO rebuild below all derive from the
    // integers and floats restored here.
    restoreSlotControls (model, s, in);
    // With keep, a preset naming "ECHO" is not read as "DELAY MOD"; if the catalogue lacks the
    // name, the kernel id restored with the controls stays.
    restoreKernelByName (model, s, in.text (attribute::kernelName (s)), LegacyKernelNames::keep);
    applyRestoredRoute (model, s);
    rebuildRestoredLfo (model, s);
    rescaleToTempo (slot, model.transport.tempo, presetTempo);

    // A loaded preset starts its LFO from the start of the table.
    slot.ints.waitingWrite (SlotSettings::position, 0);
    slot.nextPosition = 0;
}
} // namespace

std::unique_ptr<juce::XmlElement> writePresetDocument (ProcessorModel& model, const juce::String& name,
                                                       double hostSampleRate)
{
    DocumentBuilder out (presetTag);

    addSequencer (out, model, name, hostSampleRate);
    addKernelParameters (out, model);
    addStepRows (out, model);
    for (int s = 0; s < numSlots; ++s)
        addSlot (out, model, s);

    return out.element();
}

bool isPresetDocument (const juce::XmlElement& element)
{
    return element.getTagName().equalsIgnoreCase (presetTag);
}

void applyPresetDocument (ProcessorModel& model, const juce::XmlElement& element)
{
    const AttributeReader in (element);

    // With readsZero, an absent attribute writes 0, so a preset never inherits a parameter value
    // from the sound loaded before it.
    restoreKernelParameters (model, in, AbsentKernelParameter::readsZero);
    restoreStepRows (model, in);

    // An absent version defaults to 1.0, which is below 1.05, so an unversioned preset counts as
    // legacy.
    const bool current = isCurrentVersion (in.number (attribute::version, 1.0));
    restoreMasterMix (model, in);
    restoreEditedPosition (model, in);
    restoreSelectedEffect (model, in.integer (attribute::selectedEffect, 1));

    const float presetTempo = in.floatNumber (attribute::tempo, 120.0f);
    // Uses the version computed above: a legacy preset storing 3 becomes speed 1.
    restorePatternSpeed (model, documentPatternSpeed (in, current));

    for (int s = 0; s < numSlots; ++s)
        applySlot (model, s, in, presetTempo);
}

} // namespace gatevox
