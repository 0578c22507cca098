/*
 * Unit tests drive a SkiptorAudioProcessor from outside, the way a host would. They query its
 * fixed host-facing answers and open its editor. They run blocks under a FixedPlayHead and check
 * the transport the model records, load kernels by name and compare slot parameters with the
 * catalogue defaults, and save and restore state through a framework memory block. Each test
 * builds its own processor. Tests that install a play head clear it with setPlayHead (nullptr)
 * before the head goes out of scope, since the processor holds only the pointer.
 */
#include "core/SkiptorAudioProcessor.h"

#include "kernels/KernelCatalogue.h"
#include "persistence/KernelParameterTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A play head that reports a fixed tempo and song position.
class FixedPlayHead final : public juce::AudioPlayHead
{
public:
    FixedPlayHead (double bpmToReport, double ppqToReport) : bpm (bpmToReport), ppq (ppqToReport) {}

    // Every call returns the same tempo and position and reports the transport as playing, so
    // consecutive blocks all start at the fixed ppq.
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }

private:
    double bpm, ppq;
};

// Fills two sine waves, not a ramp: left at full amplitude and 0.01 rad per sample, right inverted
// at half amplitude and twice the rate. Both are 0 at sample 0 and non-zero after it, so any gain
// change shows.
juce::AudioBuffer<float> rampBuffer (int samples)
{
    juce::AudioBuffer<float> buffer (2, samples);
    for (int i = 0; i < samples; ++i)
    {
        buffer.setSample (0, i, std::sin (0.01f * static_cast<float> (i)));
        buffer.setSample (1, i, -0.5f * std::sin (0.02f * static_cast<float> (i)));
    }
    return buffer;
}
} // namespace

TEST (Processor, HostFacingAnswers)
{
    SkiptorAudioProcessor p;
    EXPECT_EQ (p.getName(), "Gatevox");
    EXPECT_EQ (p.getInputChannelName (0), "ChannelLeft");
    EXPECT_EQ (p.getInputChannelName (1), "ChannelRight");
    // Past the two named inputs, the name is "Channel" followed by index + 1, so index 9 gives
    // "Channel10"; output names are just index + 1 as text.
    EXPECT_EQ (p.getInputChannelName (2), "Channel3");
    EXPECT_EQ (p.getInputChannelName (9), "Channel10");
    EXPECT_EQ (p.getOutputChannelName (0), "1");
    EXPECT_EQ (p.getOutputChannelName (1), "2");
    EXPECT_EQ (p.getOutputChannelName (4), "5");
    EXPECT_TRUE (p.isInputChannelStereoPair (0));
    EXPECT_TRUE (p.isOutputChannelStereoPair (1));
    EXPECT_FALSE (p.silenceInProducesSilenceOut());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_TRUE (p.hasEditor());
    // With a single program, names are still made for any index as "Program " + (index + 1), and
    // both setCurrentProgram and changeProgramName are expected to have no effect.
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getProgramName (0), "Program 1");
    EXPECT_EQ (p.getProgramName (6), "Program 7");
    p.setCurrentProgram (3);
    p.changeProgramName (0, "Other");
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "Program 1");
    EXPECT_EQ (p.getTotalNumInputChannels(), 2);
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
    EXPECT_EQ (p.getLatencySamples(), 0);
}

TEST (Processor, EditorIsTheFixedSizeWindow)
{
    SkiptorAudioProcessor p;
    // The unique_ptr owns the editor and, being declared after p, is destroyed before it.
    std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditor());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 500);
}

TEST (Processor, EmptyStepsWithBypassPassAudioAtTheMasterGain)
{
    SkiptorAudioProcessor p;
    p.prepareToPlay (44100.0, 256);
    FixedPlayHead head (120.0, 37.5);
    p.setPlayHead (&head);
    // Both options are changed through the model before the block, so the processed block already
    // runs with them.
    p.getModel().globalOptions.change (gatevox::GlobalOptions::emptySequenceDefault, 1.0f);
    p.getModel().globalOptions.change (gatevox::GlobalOptions::additionalSmoothing, 1.0f);

    auto buffer = rampBuffer (256);
    const auto input = buffer;
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);

    // The expected output is each input sample times 10^0.15 (about 1.413), compared exactly with
    // ASSERT_EQ rather than within a tolerance.
    const float masterGain = std::pow (10.0f, 0.15f);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ (buffer.getSample (c, i), input.getSample (c, i) * masterGain);

    auto& model = p.getModel();
    EXPECT_EQ (model.transport.step.get(), 6);
    // At 120 bpm and 44100 Hz one beat lasts 60 / 120 × 44100 = 22050 samples.
    EXPECT_EQ (model.transport.samplesPerStep.get(), 22050);
    // The stored position advances by the block's length in beats: 256 × 120 / (60 × 44100) ≈
    // 0.0116, giving about 37.5116.
    EXPECT_NEAR (model.transport.ppqPos.get(), 37.5 + 256 * 120.0 / (60.0 * 44100.0), 1e-9);
    p.setPlayHead (nullptr);
}

TEST (Processor, ChoosingAKernelLoadsItsDefaults)
{
    SkiptorAudioProcessor p;
    auto& model = p.getModel();
    p.chooseKernel (2, gatevox::kernelIdOfName ("LPF 12dB"));
    EXPECT_EQ (model.slot (2).ints.read (gatevox::SlotSettings::kernelId), gatevox::kernelId::lpf12dB);
    const auto defaults = gatevox::kernelDefaultsOf ("LPF 12dB");
    ASSERT_FALSE (defaults.empty());
    // Every listed default must reach slot 2's value, minimum and maximum stores unchanged;
    // streaming k names the entry that fails.
    for (const auto& listed : defaults)
    {
        EXPECT_EQ (model.kernelParams (2).value.read (listed.k), listed.value) << listed.k;
        EXPECT_EQ (model.kernelParams (2).minimum.read (listed.k), listed.minimum) << listed.k;
        EXPECT_EQ (model.kernelParams (2).maximum.read (listed.k), listed.maximum) << listed.k;
    }

    // A name outside the catalogue runs as "BYPASS" with nothing loaded.
    p.chooseKernel (2, gatevox::kernelIdOfName ("LPF MOOG"));
    EXPECT_EQ (model.slot (2).ints.read (gatevox::SlotSettings::kernelId), gatevox::kernelId::bypass);
    EXPECT_EQ (model.kernelParams (2).value.read (gatevox::kernelParam::fc), 0.0f);
}

TEST (Processor, NoPlayHeadOrPositionZeroLeavesTheBlockAlone)
{
    SkiptorAudioProcessor p;
    p.prepareToPlay (48000.0, 64);
    juce::MidiBuffer midi;

    auto buffer = rampBuffer (64);
    p.processBlock (buffer, midi);
    // Without a play head the recorded position stays at 0; only ppqPos is checked, not the
    // buffer.
    EXPECT_EQ (p.getModel().transport.ppqPos.get(), 0.0);

    // A processed block at this head would move the position past 0 by 64 samples' worth of beats,
    // so an unchanged 0 shows that position zero is skipped.
    FixedPlayHead parked (120.0, 0.0);
    p.setPlayHead (&parked);
    p.processBlock (buffer, midi);
    EXPECT_EQ (p.getModel().transport.ppqPos.get(), 0.0);
    p.setPlayHead (nullptr);
}

TEST (Processor, ResetToBlankEmptiesThePatterns)
{
    SkiptorAudioProcessor p;
    auto& model = p.getModel();
    model.writeStep (2, 1, 3, 0);
    p.resetToBlank();
    EXPECT_EQ (model.steps.read (2, 1, 3), gatevox::emptyStep);
    // The mirror is indexed with its first two coordinates swapped, so step (2, 1, 3) is read back
    // as (1, 2, 3) there.
    EXPECT_EQ (model.stepMirror.read (1, 2, 3), gatevox::emptyStep);
}

TEST (Processor, HostStateRoundTripsThroughTheFrameworkBlock)
{
    SkiptorAudioProcessor saved;
    saved.prepareToPlay (44100.0, 256);
    auto& params = saved.getParameters();
    // The normalised 2/6 must come back as the stored value 2, read below at steps (0, 0, 2).
    params[42 + 2]->setValue (2.0f / 6.0f); // "Step 3": slot 3
    params[41]->setValue (0.25f);           // "Effect Mix"
    params[68]->setValue (0.5f);            // "Route Type 1": "Series A"
    saved.chooseKernel (1, gatevox::kernelIdOfName ("RESONATOR"));

    juce::MemoryBlock block;
    saved.getStateInformation (block);
    ASSERT_GT (block.getSize(), 8u);
    // The first 32-bit word must equal a fixed marker, and the block must hold more than 8 bytes.
    EXPECT_EQ (static_cast<const juce::uint32*> (block.getData())[0], 0x21324356u);

    SkiptorAudioProcessor restored;
    restored.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
    auto& model = restored.getModel();
    EXPECT_EQ (model.steps.read (0, 0, 2), 2);
    EXPECT_EQ (model.sequencer.floats.read (gatevox::SequencerState::effectMix), 0.25f);
    EXPECT_TRUE (model.routeMixers[0].isSeries (0));
    EXPECT_EQ (model.slot (1).ints.read (gatevox::SlotSettings::kernelId), gatevox::kernelId::resonator);
    // The expected resonator value comes from a fresh store filled from the same table, so the
    // test keeps no copy of the numbers.
    gatevox::KernelParamStore resonatorDefaults;
    gatevox::loadTableDefaults (resonatorDefaults, "RESONATOR");
    EXPECT_EQ (model.kernelParams (1).value.read (gatevox::kernelParam::freq1),
               resonatorDefaults.value.read (gatevox::kernelParam::freq1));

    // Blocks that are not a state leave the processor as it was.
    const char garbage[] = "\x01\x02 this is no state block <SkiptorStateInfo step=\"1\"/>";
    // sizeof counts the string's terminating zero; neither this block nor a null pointer with size
    // 0 may change the model.
    restored.setStateInformation (garbage, sizeof (garbage));
    restored.setStateInformation (nullptr, 0);
    EXPECT_EQ (model.steps.read (0, 0, 2), 2);
}
