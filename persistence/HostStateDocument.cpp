/*
 * Writes and restores the host's project state as one element. writeHostState appends attributes
 * in a fixed order: sequencer values, kernel parameters, step rows, host parameter values, then
 * each slot. restoreHostState first repairs the tempo, then applies the document inside a
 * ReloadScope only when the tag matches, and finishes the scope either way. The block functions
 * wrap and unwrap that element with the state-block helpers.
 */
#include "persistence/HostStateDocument.h"

#include "params/ParameterText.h"
#include "persistence/AttributeReader.h"
#include "persistence/DocumentBuilder.h"
#include "persistence/DocumentVocabulary.h"
#include "persistence/ModelRestore.h"
#include "persistence/StateBlock.h"

namespace gatevox
{
namespace
{
// The sample rate written is the one passed in, not a model field. Tempo and song position come
// from the transport.
void addSequencer (DocumentBuilder& out, ProcessorModel& model, double hostSampleRate)
{
    const auto& ints = model.sequencer.ints;
    const auto& floats = model.sequencer.floats;

    out.utf8Text (attribute::version, attribute::writtenVersion);
    out.number (attribute::effectMix, floats.read (SequencerState::effectMix));
    out.number (attribute::effectGain, floats.read (SequencerState::effectGain));
    out.number (attribute::effectGainActual, floats.read (SequencerState::effectGainActual));
    out.integer (attribute::layer, ints.read (SequencerState::layer));
    out.number (attribute::sampleRate, hostSampleRate);
    out.integer (attribute::pattern, ints.read (SequencerState::pattern));
    out.integer (attribute::patternCount, ints.read (SequencerState::patternCount));
    out.integer (attribute::patternSpeed, ints.read (SequencerState::patternSpeed));
    out.integer (attribute::selectedEffect, ints.read (SequencerState::selectedEffect));
    out.number (attribute::tempo, model.transport.tempo.get());
    out.integer (attribute::seqPosition, ints.read (SequencerState::seqPosition));
    out.number (attribute::ppqPos, model.transport.ppqPos.get());
}

// The envelope destination is written already divided by 7, through savedEnvelopeDestination. An
// id outside the catalogue is written as an empty kernel name.
void addSlot (DocumentBuilder& out, ProcessorModel& model, int s)
{
    const auto& slot = model.slot (s);
    out.number (attribute::envelopeOn (s), model.envelope (s).switches.read (EnvelopeSettings::envelopeOn));
    out.number (attribute::envelopeDestination (s), savedEnvelopeDestination (model, s));
    addEnvelopeKnobs (out, model, s);
    out.utf8Text (attribute::kernelName (s), savedKernelName (slot.ints.read (SlotSettings::kernelId)));
    out.integer (attribute::lfoPosition (s), slot.ints.read (SlotSettings::position));
    out.integer (attribute::lfoNextPosition (s), slot.nextPosition.get());
    addSlotFloats (out, model, s);
    addSlotInts (out, model, s);
}

// Absent envelope switch and destination attributes read as 0, while absent LFO positions keep
// their current values.
void restoreSlot (ProcessorModel& model, int s, const AttributeReader& in, bool current)
{
    auto& slot = model.slot (s);
    restoreEnvelopeKnobs (model, s, in);
    model.envelope (s).switches.waitingWrite (EnvelopeSettings::envelopeOn,
                                              in.floatNumber (attribute::envelopeOn (s), 0.0f));
    // Documents that isCurrentVersion accepts pass 7, matching the division by 7 on write. Older
    // documents pass 49.
    restoreEnvelopeDestination (model, s, in.floatNumber (attribute::envelopeDestination (s), 0.0f),
                                current ? 7.0f : 49.0f);

    restoreSlotControls (model, s, in);
    restoreKernelByName (model, s, in.text (attribute::kernelName (s)), LegacyKernelNames::translate);
    applyRestoredRoute (model, s);
    rebuildRestoredLfo (model, s);

    slot.ints.waitingWrite (SlotSettings::position,
                            in.truncatedNumber (attribute::lfoPosition (s), slot.ints.read (SlotSettings::position)));
    slot.nextPosition = in.truncatedNumber (attribute::lfoNextPosition (s), slot.nextPosition.get());

    // The LFO rate and frequency have defaults of their own.
    slot.floats.waitingWrite (SlotSettings::lfoRate, in.floatNumber (attribute::slotFloat (s, 7), 0.4f));
    slot.floats.waitingWrite (SlotSettings::lfoFrequency, in.floatNumber (attribute::slotFloat (s, 23), 4.0f));
}

void applyDocument (ProcessorModel& model, const AttributeReader& in)
{
    restoreStepRows (model, in);
    restoreKernelParameters (model, in, AbsentKernelParameter::keepsCurrent);
    restoreMasterMix (model, in);

    // A document with no version attribute is read as version 1.04.
    const bool current = isCurrentVersion (in.number (attribute::version, 1.04));
    restoreEditedPosition (model, in);
    restorePatternSpeed (model, documentPatternSpeed (in, current));
    // Prefers the selected-setting attribute when the document has it and falls back to the
    // selected-effect attribute. With neither present, effect 0 is selected.
    restoreSelectedEffect (model, in.has (attribute::selectedSetting) ? in.integer (attribute::selectedSetting, 0)
                                                                      : in.integer (attribute::selectedEffect, 0));

    for (int s = 0; s < numSlots; ++s)
        restoreSlot (model, s, in, current);
}
} // namespace

std::unique_ptr<juce::XmlElement> writeHostState (ProcessorModel& model, double hostSampleRate)
{
    DocumentBuilder out (hostStateTag);

    addSequencer (out, model, hostSampleRate);
    addKernelParameters (out, model);
    addStepRows (out, model);
    for (int j = 0; j < numAutomationParameters; ++j)
        out.number (attribute::hostParameter (j), parameterValue (model, j));
    for (int s = 0; s < numSlots; ++s)
        addSlot (out, model, s);

    return out.element();
}

void restoreHostState (ProcessorModel& model, const juce::XmlElement& document)
{
    auto& tempo = model.transport.tempo;
    // Written as a negated comparison so that a NaN tempo is caught too, because every comparison
    // with NaN is false.
    if (!(tempo.get() >= 0.0f))
        tempo = fallbackTempo;

    // finish runs whether or not the tag matched, so even a document of another kind ends with the
    // scope's finishing step.
    ReloadScope reload (model.reload);
    if (document.getTagName().equalsIgnoreCase (hostStateTag))
        applyDocument (model, AttributeReader (document));
    reload.finish();
}

void writeHostStateBlock (ProcessorModel& model, double hostSampleRate, juce::MemoryBlock& destination)
{
    destination = wrapStateXml (*writeHostState (model, hostSampleRate));
}

bool restoreHostStateBlock (ProcessorModel& model, const void* data, int sizeInBytes)
{
    const auto document = unwrapStateXml (data, sizeInBytes);
    // An unparsable block returns before any ReloadScope is opened, so nothing in the model moves.
    if (document == nullptr)
        return false;

    restoreHostState (model, *document);
    return true;
}

} // namespace gatevox
