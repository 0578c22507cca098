/*
 * Checks that the host state document written from a ProcessorModel keeps a fixed attribute list
 * and fixed fresh values, and that restoring it brings back every saved field and the same sound.
 * shapeModel sets every kind of field through host parameters, kernel parameter stores and slot
 * counters. roundTrip passes a model through the binary block from writeHostStateBlock into a
 * second model, then writes that model out again. The remaining tests give restoreHostState small
 * documents built with makeDocument. They pin down legacy translations, kernel lookup by name,
 * defaults for absent attributes, clamping of out-of-range values, and how blocks or roots that
 * are not a state are handled.
 */
#include "tests/persistence/PersistenceSupport.h"

#include "kernels/KernelCatalogue.h"
#include "params/ParameterApplier.h"
#include "params/ParameterLayout.h"
#include "persistence/HostStateDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace gatevox;

namespace
{
// Something in every kind of field, set the way the host and the editor set them.
void shapeModel (ProcessorModel& model)
{
    namespace pi = parameterIndex;
    setParameter (model, pi::patternSpeed, 0.9f); // "1/8"
    setParameter (model, pi::patternCount, 0.15f);
    setParameter (model, pi::effectMix, 0.75f);
    // Each pass sets the layer parameter (0, then 0.3) before writing the step parameters, so the
    // two passes leave values offset by the layer: step 0 gets 0.01, then 1/6 + 0.01.
    for (int layer = 0; layer < 2; ++layer)
    {
        setParameter (model, pi::layer, 0.3f * static_cast<float> (layer));
        for (int step = 0; step < numSteps; ++step)
            setParameter (model, pi::step + step, static_cast<float> ((step + layer) % 6) / 6.0f + 0.01f);
    }
    for (int s = 0; s < numSlots; ++s)
    {
        const auto f = static_cast<float> (s);
        // The kernel choice differs per slot: slot 0 gets 3/51 and slot 1 gets 10/51, rising by
        // 7/51 per slot.
        setParameter (model, pi::kernel + s, (3.0f + 7.0f * f) / 51.0f);
        setParameter (model, pi::lfoWave + s, (2.0f + f) / 14.0f + 0.001f); // saw to waveform #2
        // Floors rise by 0.05 per slot (0.05, 0.10, ...), so a restore that handed one slot
        // another slot's floor would show.
        setParameter (model, pi::lfoFloor + s, 0.05f * (f + 1.0f));
        setParameter (model, pi::lfoFrequency + s, 0.1f + 0.05f * f);
        // s % 4 cycles the route type through four quarter positions, each lifted 0.1 off the
        // boundary.
        setParameter (model, pi::routeType + s, static_cast<float> (s % 4) * 0.25f + 0.1f);
        // With a stride of 2 per slot, 2 * s + 1 addresses the second parameter of each slot's
        // pair.
        setParameter (model, pi::slotGainPan + 2 * s + 1, 0.3f);
        // With a stride of 4 per slot, this sets the first of each slot's four selection
        // parameters.
        setParameter (model, pi::kernelSelect + 4 * s, 0.14f);
        setParameter (model, pi::envelopeDestination + s, 0.6f);
        // Twelve envelope knobs per slot with a stride of 12, set to 0, 0.07, ... up to 0.77.
        for (int k = 0; k < 12; ++k)
            setParameter (model, pi::envelopeKnob + 12 * s + k, 0.07f * static_cast<float> (k));
        // Kernel parameters go straight into the store, not through host parameters; both maximum
        // and value depend on k and the slot, e.g. k = 2 in slot 1 gives maximum 104 and value
        // 4.2.
        auto& store = model.kernelParams (s);
        for (std::size_t k = 0; k < static_cast<std::size_t> (numKernelParams); ++k)
        {
            store.maximum.drainingRelease (k, 100.0f + static_cast<float> (k * k));
            store.value.drainingRelease (k, 3.0f + 0.1f * static_cast<float> (k) + f);
        }
        // Slot-dependent counters (7, 1007, ... and 3, 2003, ...) make a restore that mixed up
        // slots or fields visible.
        model.slot (s).nextPosition = 1000 * s + 7;
        model.slot (s).ints.waitingWrite (SlotSettings::position, 2000 * s + 3);
    }
    // The tempo is written into the document, but the round-trip test excludes it because a
    // restore does not take it back.
    model.transport.tempo = 97.5f;
}

// Saves from at 44100 Hz into a binary block and restores the block into to, expecting success. It
// returns the document written from to, so callers compare what a restore reproduces, not what
// sits in memory.
std::unique_ptr<juce::XmlElement> roundTrip (ProcessorModel& from, ProcessorModel& to)
{
    juce::MemoryBlock block;
    writeHostStateBlock (from, 44100.0, block);
    EXPECT_TRUE (restoreHostStateBlock (to, block.getData(), static_cast<int> (block.getSize())));
    return writeHostState (to, 44100.0);
}

// Shorthands that read one int field of the sequencer state or of slot s.
int seq (const ProcessorModel& model, SequencerState::Int field)
{
    return model.sequencer.ints.read (field);
}
int slotInt (ProcessorModel& model, int s, SlotSettings::Int field)
{
    return model.slot (s).ints.read (field);
}
} // namespace

TEST (HostState, AttributesInTheirOrderAndSpelling)
{
    auto model = makeModel();
    const auto state = writeHostState (*model, 48000.0);
    EXPECT_EQ (state->getTagName(), "SkiptorStateInfo");
    // The root tag and the ordered list of all 1174 attribute names are fixed; the comparison with
    // the fixture lines is order-sensitive.
    EXPECT_EQ (state->getNumAttributes(), 1174);
    EXPECT_EQ (attributeNames (*state), fixtureLines ("host-state-attributes.txt"));
}

TEST (HostState, FreshModelValues)
{
    auto model = makeModel();
    // An unusual rate of 200000 shows that sample_rate is written from the argument.
    const auto state = writeHostState (*model, 200000.0);
    const auto text = [&] (const std::string& name) { return attributeText (*state, name.c_str()); };

    const std::pair<const char*, const char*> fixed[] = {
        {"gatevox_version", "1.05"}, {"effect_mix", "1"},
        {"effect_gain", "0.5625"},   {"effect_gain_actual", "1.41253757"},
        {"sample_rate", "200000"},   {"pattern_count", "0"},
        {"pattern_speed", "1"},      {"tempo", "120"},
        {"parameter_196", "0"},      {"layer3_pattern15", "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5"},
    };
    for (const auto& [name, value] : fixed)
        EXPECT_EQ (text (name), value) << name;

    // Expected knob text for k = 0..11, where knob k is named Poly (k % 3) Group (k / 3); k = 4 is
    // adsr{s}Poly1Group1. Floats are written with up to nine significant digits, so 0.2 appears as
    // 0.200000003.
    const char* knobs[] = {"0", "0.200000003", "1", "1", "0.699999988", "1", "1", "0.699999988", "1", "1", "0.5", "0"};
    // 26 float and 17 int controls per slot, named controls_{s}_f_m and controls_{s}_i_m; a fresh
    // model writes the same values for every slot.
    const char* floats[] = {"0",           "0",
                            "0.5",         "0",
                            "0.5",         "0.200000003",
                            "1",           "0.400000006",
                            "0.400000006", "0",
                            "0",           "1",
                            "1",           "0.5",
                            "0.100000001", "0.100000001",
                            "0.100000001", "0.100000001",
                            "0.600000024", "0",
                            "0",           "0",
                            "0",           "8",
                            "0",           "0"};
    const char* ints[] = {"0", "0", "0", "0", "0", "0", "0", "2", "1", "0", "0", "4", "1", "1", "1", "1", "0"};
    for (int s = 0; s < numSlots; ++s)
    {
        const auto slot = std::to_string (s);
        EXPECT_EQ (text ("adsrControl_" + slot), "0");
        EXPECT_EQ (text ("controls_" + slot + "_effect_str"), "TREMELO");
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ (text ("adsr" + slot + "Poly" + std::to_string (k % 3) + "Group" + std::to_string (k / 3)),
                       knobs[k]);
        for (int m = 0; m < 26; ++m)
            EXPECT_EQ (text ("controls_" + slot + "_f_" + std::to_string (m)), floats[m]) << "float " << m;
        for (int m = 0; m < 17; ++m)
            EXPECT_EQ (text ("controls_" + slot + "_i_" + std::to_string (m)), ints[m]) << "int " << m;
    }
}

TEST (HostState, RoundTripReproducesEverySavedField)
{
    auto original = makeModel();
    shapeModel (*original);
    const auto saved = writeHostState (*original, 44100.0);
    auto restored = makeModel();
    const auto again = roundTrip (*original, *restored);

    // Position, playhead position and tempo are written but not taken back. The parameter_
    // attributes mirror host parameters, which a restore leaves alone. All of these are skipped.
    const std::set<std::string> notRestored{"seq_position", "ppq_pos", "tempo"};
    int compared = 0;
    for (int i = 0; i < saved->getNumAttributes(); ++i)
    {
        const auto name = saved->getAttributeName (i).toStdString();
        if (notRestored.count (name) == 0 && !name.starts_with ("parameter_"))
        {
            // Attributes are compared by index, so this relies on both documents writing the same
            // names in the same order.
            EXPECT_EQ (saved->getAttributeValue (i), again->getAttributeValue (i)) << name;
            ++compared;
        }
    }
    // 1174 attributes, less the 3 named ones and the 197 parameter_ ones, leaves 974 compared; any
    // change to the layout shows here.
    EXPECT_EQ (compared, 1174 - 3 - 197);
    EXPECT_EQ (attributeText (*again, "parameter_76"), "0") << "host parameter values are left alone";
    // After a restore, inProgress is back at 0 and resyncHold has been raised to 1.
    EXPECT_EQ (restored->reload.inProgress.load(), 0);
    EXPECT_EQ (restored->reload.resyncHold.load(), 1);
}

TEST (HostState, RestoredProjectSoundsAsSaved)
{
    auto original = makeModel();
    shapeModel (*original);
    auto restored = makeModel();
    roundTrip (*original, *restored);

    // The step clock's timing pair follows the restored "1/8", and the saws
    // and square come back with their own floors.
    EXPECT_EQ (restored->transport.stepsPerBeat.get(), 2.0);
    EXPECT_EQ (restored->transport.stepLengthBeats.get(), 0.5f);
    for (int s = 0; s < numSlots; ++s)
    {
        EXPECT_EQ (restored->lfo (s).floor(), original->lfo (s).floor()) << s;
        // Every 997th point touches the whole table while keeping the comparison short.
        for (int i = 0; i < LfoWaveTable::tablePoints; i += 997)
            ASSERT_EQ (restored->lfo (s).entry (i), original->lfo (s).entry (i)) << s << " " << i;
        // Route mixer 1's per-slot series group must also match the original's.
        EXPECT_EQ (restored->routeMixers[1].seriesGroup (s), original->routeMixers[1].seriesGroup (s));
    }

    // Envelopes off: their tables carry the history of their builds.
    for (auto* model : {original.get(), restored.get()})
        for (int s = 0; s < numSlots; ++s)
            model->envelope (s).switches.waitingWrite (EnvelopeSettings::envelopeOn, 0.0f);
    // The rendered output of both models must match exactly, with no tolerance.
    EXPECT_EQ (renderSong (*original, 40), renderSong (*restored, 40));
}

TEST (HostState, VersionRuleAndLegacyTranslations)
{
    auto model = makeModel();
    // A document without gatevox_version is read as legacy: pattern_speed 3 becomes speed 1, and
    // adsrControl_0 is scaled by 49 and truncated.
    restoreHostState (*model, makeDocument (hostStateTag, {{"pattern_speed", "3"}, {"adsrControl_0", "0.1"}}));
    EXPECT_EQ (seq (*model, SequencerState::patternSpeed), 1);
    EXPECT_EQ (model->envelope (0).destination.read (0), 4) << "trunc (49 x 0.1)";

    // Legacy speeds map 0 to 0, 2 to 1 and 4 to 2, and -1 lands on 2. The same model is reused,
    // and each restore overwrites the last one.
    const std::pair<const char*, int> legacySpeeds[] = {{"0", 0}, {"2", 1}, {"4", 2}, {"-1", 2}};
    for (const auto& [text, speed] : legacySpeeds)
    {
        restoreHostState (*model, makeDocument (hostStateTag, {{"pattern_speed", text}}));
        EXPECT_EQ (seq (*model, SequencerState::patternSpeed), speed) << text;
    }
    // An empty document is also treated as legacy.
    restoreHostState (*model, makeDocument (hostStateTag, {}));
    EXPECT_EQ (model->transport.stepsPerBeat.get(), 0.5) << "absent: old speed 1, played as 1/2";

    // With version 1.05 present, the destination text is not put through the legacy scaling by 49;
    // it reads back as destination 2.
    restoreHostState (*model,
                      makeDocument (hostStateTag, {{"gatevox_version", "1.05"}, {"adsrControl_0", "0.285714298"}}));
    EXPECT_EQ (model->envelope (0).destination.read (0), 2);
    // An absent pattern_speed in a versioned document gives speed 2 and 2 steps per beat, against
    // 0.5 steps per beat for a legacy document.
    EXPECT_EQ (seq (*model, SequencerState::patternSpeed), 2) << "a current document's default";
    EXPECT_EQ (model->transport.stepsPerBeat.get(), 2.0);
}

TEST (HostState, KernelByNameStepRowsAndSelection)
{
    auto model = makeModel();
    // Kernels are looked up by name; controls_3_i_5 supplies the id that slot 3 ends up with when
    // its name matches nothing.
    restoreHostState (*model, makeDocument (hostStateTag, {{"controls_0_effect_str", "FLANGER"},
                                                           {"controls_1_effect_str", "DOUBLER"},
                                                           {"controls_2_effect_str", "ECHO"},
                                                           {"controls_3_effect_str", "lpf 12db"},
                                                           {"controls_3_i_5", "12"},
                                                           {"layer0_pattern0", "5,5,5"},
                                                           {"layer1_pattern2", "1,,2"},
                                                           {"layer3_pattern4", "x, 3,9,-1,2147483648,4"},
                                                           {"selected_setting", "3"},
                                                           {"selected_effect", "1"},
                                                           {"effect_mix", "1.5"}}));
    // Three different names all resolve to kernelId::delayMod, with normalised value 36/51.
    for (int s = 0; s < 3; ++s)
    {
        EXPECT_EQ (slotInt (*model, s, SlotSettings::kernelId), kernelId::delayMod);
        EXPECT_EQ (model->slot (s).floats.read (SlotSettings::kernelNormalised), 36.0f / 51.0f);
    }
    EXPECT_EQ (slotInt (*model, 3, SlotSettings::kernelId), 12) << "names are case-sensitive";

    // Reads one row from the step store (pattern, layer, step) and checks that the mirror, indexed
    // layer first, holds the same values.
    const auto row = [&] (int layer, int pattern)
    {
        std::vector<int> values;
        for (int i = 0; i < numSteps; ++i)
        {
            values.push_back (model->steps.read (pattern, layer, i));
            EXPECT_EQ (model->stepMirror.read (layer, pattern, i), values.back());
        }
        return values;
    };
    EXPECT_EQ (row (0, 0), std::vector<int> (16, 5));
    // An empty field reads as 0, and the missing trailing steps read as 5.
    EXPECT_EQ (row (1, 2), (std::vector<int>{1, 0, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    // In "x, 3,9,-1,2147483648,4", x gives 0 and " 3" gives 3, while 9, -1 and the value beyond
    // the int range give 5; the 4 lands at step 5.
    EXPECT_EQ (row (3, 4), (std::vector<int>{0, 3, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5})) << "out of range: empty";
    EXPECT_EQ (row (3, 15), std::vector<int> (16, 5)) << "an absent row is empty";

    // When both are present, selected_setting rather than selected_effect supplies the selected
    // effect, and the mix of 1.5 is held at 1.
    EXPECT_EQ (seq (*model, SequencerState::selectedEffect), 3);
    EXPECT_EQ (model->sequencer.floats.read (SequencerState::effectMix), 1.0f);
    // Without selected_setting, selected_effect is used, and a mix of -0.5 is expected back
    // unchanged.
    restoreHostState (*model, makeDocument (hostStateTag, {{"selected_effect", "1"}, {"effect_mix", "-0.5"}}));
    EXPECT_EQ (seq (*model, SequencerState::selectedEffect), 1);
    EXPECT_EQ (model->sequencer.floats.read (SequencerState::effectMix), -0.5f);
}

TEST (HostState, KernelOutsideTheCatalogueIsSavedWithoutNameAndKeepsItsId)
{
    auto model = makeModel();
    // Ids -1 and 60 have no catalogue name, so each is written with an empty effect name.
    model->slot (0).ints.waitingWrite (SlotSettings::kernelId, -1);
    model->slot (1).ints.waitingWrite (SlotSettings::kernelId, 60);
    const auto state = writeHostState (*model, 48000.0);
    EXPECT_EQ (attributeText (*state, "controls_0_effect_str"), "");
    EXPECT_EQ (attributeText (*state, "controls_1_effect_str"), "");

    auto restored = makeModel();
    // On restore, -1 survives while 60 comes back as kernelId::bypass.
    restoreHostState (*restored, *state);
    EXPECT_EQ (slotInt (*restored, 0, SlotSettings::kernelId), -1);
    EXPECT_EQ (slotInt (*restored, 1, SlotSettings::kernelId), kernelId::bypass) << "runs as it did";
}

TEST (HostState, FloorReachesTheLfoTable)
{
    auto model = makeModel();
    // Slot 0 gets waveform 4 with floor 0.3; slot 1 keeps its default waveform but gets the same
    // floor.
    restoreHostState (*model, makeDocument (hostStateTag, {{"controls_0_i_4", "4"},
                                                           {"controls_0_f_2", "0.5"},
                                                           {"controls_0_f_24", "0.3"},
                                                           {"controls_1_f_24", "0.3"}}));
    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::floor), 0.3f);
    EXPECT_EQ (model->lfo (0).floor(), static_cast<double> (0.3f));
    // Scans every table point for the lowest entry of each of the two LFOs.
    float squareLowest = 1.0f;
    float sineLowest = 1.0f;
    for (int i = 0; i < LfoWaveTable::tablePoints; ++i)
    {
        squareLowest = std::min (squareLowest, model->lfo (0).entry (i));
        sineLowest = std::min (sineLowest, model->lfo (1).entry (i));
    }
    // The 1e-6 margin allows for float rounding of the floor.
    EXPECT_GE (squareLowest, 0.3f - 1e-6f);
    EXPECT_LT (sineLowest, 0.01f) << "the sine takes no floor";
}

TEST (HostState, DefaultsOfAbsentAttributes)
{
    auto model = makeModel();
    // Set before the restore to show that a restore does not reset kernel values.
    model->kernelParams (1).value.drainingRelease (3, 42.0f);
    restoreHostState (*model, makeDocument (hostStateTag, {{"controls_0_position", "1234.9"},
                                                           {"controls_0_next_pos", "-7.5"},
                                                           {"controls_1_i_2", "55"}}));

    EXPECT_EQ (model->kernelParams (1).value.read (3), 42.0f) << "kernel parameters keep their values";
    EXPECT_EQ (model->sequencer.floats.read (SequencerState::effectGain), 0.5f);
    EXPECT_EQ (model->sequencer.floats.read (SequencerState::effectGainActual), 1.0f);
    EXPECT_EQ (seq (*model, SequencerState::patternCount), 1);
    // 1234.9 becomes 1234 and -7.5 becomes -7: both are truncated toward zero.
    EXPECT_EQ (slotInt (*model, 0, SlotSettings::position), 1234);
    EXPECT_EQ (model->slot (0).nextPosition.get(), -7);
    EXPECT_EQ (slotInt (*model, 1, SlotSettings::position), 55) << "absent: the restored int 2";
    for (int s = 0; s < numSlots; ++s)
    {
        // Slots with no controls attributes get fixed defaults: rate 0.4, frequency 4, gain 0 and
        // knob 5 at 1.
        EXPECT_EQ (model->slot (s).floats.read (SlotSettings::lfoRate), 0.4f);
        EXPECT_EQ (model->slot (s).floats.read (SlotSettings::lfoFrequency), 4.0f);
        EXPECT_EQ (model->slot (s).floats.read (SlotSettings::gain), 0.0f);
        EXPECT_EQ (model->envelope (s).knobs.read (5), 1.0f);
        EXPECT_EQ (model->slot (s).floats.read (SlotSettings::floor), 0.0125f) << "the floor of a waveform change";
    }
}

TEST (HostState, HugeKnobsAndRangesNeitherOverflowNorOutliveTheLoad)
{
    auto model = makeModel();
    // Knob values far outside 0-1 and a range for kernel parameter 5 near the float limits, with
    // int control 12 of slot 0 set to 6.
    restoreHostState (*model, makeDocument (hostStateTag, {{"adsr0Poly1Group0", "3e38"},
                                                           {"adsr0Poly0Group1", "-2"},
                                                           {"min_val_0_5", "-3e38"},
                                                           {"max_val_0_5", "3e38"},
                                                           {"controls_0_i_12", "6"}}));

    const auto& knobs = model->envelope (0).knobs;
    EXPECT_EQ (knobs.read (EnvelopeSettings::knobIndex (0, 1)), 1.0f) << "knobs are brought into 0-1";
    EXPECT_EQ (knobs.read (EnvelopeSettings::knobIndex (1, 0)), 0.0f);

    // Knob 1 of slot 1 selects "Q" (parameter 5): its range's ends, not NaN.
    setParameter (*model, parameterIndex::kernelValue, 0.0f);
    // At 0 and 1 the value lands exactly on the range's ends, so mapping across a span of 6e38
    // must not go through infinity.
    EXPECT_EQ (model->kernelParams (0).value.read (5), -3.0e38f);
    setParameter (*model, parameterIndex::kernelValue, 1.0f);
    EXPECT_EQ (model->kernelParams (0).value.read (5), 3.0e38f);

    // The envelope stays alive through the next reset.
    model->reset();
    auto& generator = model->envelopeGenerator (0);
    // Every point of every envelope segment must be finite after the reset.
    for (int g = 0; g < numEnvelopeSegments; ++g)
        for (int j = 0; j < generator.numPoints(); ++j)
            ASSERT_TRUE (std::isfinite (generator.point (g, j))) << g << " " << j;
}

TEST (HostState, ValuesOutsideTheirRangesAreBroughtIn)
{
    auto model = makeModel();
    restoreHostState (*model, makeDocument (hostStateTag, {{"gatevox_version", "1.05"},
                                                           {"layer", "9"},
                                                           {"pattern", "-1"},
                                                           {"pattern_count", "40"},
                                                           {"pattern_speed", "9"},
                                                           {"selected_effect", "-3"},
                                                           {"adsrControl_0", "2"},
                                                           {"controls_0_i_0", "7"},
                                                           {"controls_1_i_0", "-4"},
                                                           {"controls_0_i_4", "99"},
                                                           {"controls_1_i_4", "-2"},
                                                           {"controls_0_i_5", "1000"},
                                                           {"controls_1_i_5", "-1000"},
                                                           {"controls_0_i_12", "41"},
                                                           {"controls_0_i_13", "-1"},
                                                           {"controls_0_i_14", "40"},
                                                           {"controls_0_f_7", "nan"},
                                                           {"controls_0_f_9", "1e39"},
                                                           {"effect_gain", "inf"}}));

    // Layer 9 is held at 3, pattern -1 at 0, pattern_count 40 at 15, and pattern_speed 9 at 1 with
    // 1 step per beat.
    EXPECT_EQ (seq (*model, SequencerState::layer), 3);
    EXPECT_EQ (seq (*model, SequencerState::pattern), 0);
    EXPECT_EQ (seq (*model, SequencerState::patternCount), 15);
    EXPECT_EQ (seq (*model, SequencerState::patternSpeed), 1);
    EXPECT_EQ (model->transport.stepsPerBeat.get(), 1.0);
    EXPECT_EQ (seq (*model, SequencerState::selectedEffect), 0);
    EXPECT_EQ (model->envelope (0).destination.read (0), 0) << "14 acts as Gain and is stored so";

    // Route type 7 is held at 3 and -4 at 0; the mixer then places slot 0 in series group 2.
    EXPECT_EQ (slotInt (*model, 0, SlotSettings::routeType), 3);
    EXPECT_EQ (model->routeMixers[0].seriesGroup (0), 2);
    EXPECT_EQ (slotInt (*model, 1, SlotSettings::routeType), 0);
    // Waveform 99 is held at 14 in both the slot and its LFO, and -2 at 0.
    EXPECT_EQ (slotInt (*model, 0, SlotSettings::waveform), 14);
    EXPECT_EQ (model->lfo (0).waveformNumber(), 14);
    EXPECT_EQ (slotInt (*model, 1, SlotSettings::waveform), 0);
    // Kernel id 1000 becomes bypass, while -1000 becomes -1.
    EXPECT_EQ (slotInt (*model, 0, SlotSettings::kernelId), kernelId::bypass);
    EXPECT_EQ (slotInt (*model, 1, SlotSettings::kernelId), -1);
    // The three selections: 41 gives 0, -1 gives 0, and 40 is kept.
    EXPECT_EQ (slotInt (*model, 0, SlotSettings::paramSelect1), 0);
    EXPECT_EQ (model->slot (0).ints.read (SlotSettings::paramSelect1 + 1), 0);
    EXPECT_EQ (model->slot (0).ints.read (SlotSettings::paramSelect1 + 2), 40);

    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::lfoRate), 0.4f) << "not a number counts as absent";
    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::phase), 0.0f) << "beyond the float range counts as absent";
    EXPECT_EQ (model->sequencer.floats.read (SequencerState::effectGain), 0.5f);
}

TEST (HostState, CountersTempoAndDocumentsThatAreNotAState)
{
    auto model = makeModel();
    shapeModel (*model);
    const auto before = writeHostState (*model, 48000.0);

    const std::string garbage = "definitely not a state block";
    // Text that is not a state block is refused, and so is a null pointer with size 0.
    EXPECT_FALSE (restoreHostStateBlock (*model, garbage.data(), static_cast<int> (garbage.size())));
    EXPECT_FALSE (restoreHostStateBlock (*model, nullptr, 0));
    EXPECT_EQ (model->reload.resyncHold.load(), 0) << "no counter moves";

    // A negative tempo is replaced by 120 even by a restore whose root is not the state tag, and
    // the document's tempo of 60 is not used.
    model->transport.tempo = -5.0f;
    restoreHostState (*model, makeDocument ("SkiptorPreset", {{"effect_mix", "0.1"}, {"tempo", "60"}}));
    EXPECT_EQ (model->transport.tempo.get(), 120.0f) << "a negative tempo becomes 120, the saved one has no effect";
    // The tempo is put back so that the comparison below covers only the rest of the state.
    model->transport.tempo = 97.5f;
    // Passing false to isEquivalentTo makes attribute order count.
    EXPECT_TRUE (writeHostState (*model, 48000.0)->isEquivalentTo (before.get(), false))
        << "another root changes nothing";
    // Even a document with another root moves the reload counters the way a restore does.
    EXPECT_EQ (model->reload.inProgress.load(), 0);
    EXPECT_EQ (model->reload.resyncHold.load(), 1);

    restoreHostState (*model, makeDocument ("skiptorstateinfo", {{"effect_mix", "0.1"}}));
    EXPECT_EQ (model->sequencer.floats.read (SequencerState::effectMix), 0.1f) << "tags compare without case";
}
