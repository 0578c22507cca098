// The bank file's reader: values in their units, steps in their groups, and
// every bad line refused with its number.
#include "tools/presets/BankBuilder.h"

#include "kernels/KernelCatalogue.h"

#include <gtest/gtest.h>

namespace
{
using namespace gatevox;
using namespace gatevox::presets;

const juce::String header = "preset FILTER Test\nabout A test.\nlayer 1  1 . . 2 | . . . . | . . . . | . . . .\n";

TEST (BankFile, ReadsStepsKnobsInTheirUnitsAndTheSlotLines)
{
    const auto bank =
        parseBank (header + "fx 1 LPF 24dB: Fc 1.5 kHz, Fmin 20 %, Q 1.8\n"
                            "lfo Inverse Saw 4 Hz, duty 100 %, continuous\nroute Series B\n"
                            "level gain 80 %, pan 25 %\nenvelope Q: 0 0.2 1 | 1 0.7 1 | 1 0.7 1 | 1 0.5 0\n"
                            "fx 2 SLAPBACK: Delay1 20 ms\n");
    ASSERT_EQ (bank.size(), 1u);
    const auto& preset = bank[0];
    EXPECT_EQ (preset.category, "FILTER");
    EXPECT_EQ (preset.patterns[0][0][0], 0);
    EXPECT_EQ (preset.patterns[0][0][1], emptyStep);
    EXPECT_EQ (preset.patterns[0][0][3], 1);

    const auto& slot = preset.slots[0];
    EXPECT_EQ (slot.kernel, kernelId::lpf24dB);
    ASSERT_EQ (slot.knobs.size(), 3u);
    EXPECT_FLOAT_EQ (slot.knobs[0].value, 1500.0f);
    EXPECT_FLOAT_EQ (slot.knobs[1].value, 0.2f);
    EXPECT_FLOAT_EQ (slot.knobs[2].value, 1.8f);
    EXPECT_EQ (slot.lfo->waveform, 3);
    EXPECT_TRUE (slot.lfo->continuous);
    EXPECT_EQ (slot.route, 2);
    EXPECT_FLOAT_EQ (slot.pan, 0.25f);
    EXPECT_EQ (slot.envelope->parameter, static_cast<int> (kernelParam::q));
    EXPECT_FLOAT_EQ (preset.slots[1].knobs[0].value, 0.02f);
    EXPECT_EQ (knobLayout (kernelId::lpfFuzz), (std::vector<int>{0, 1, 5, 7})); // Mix, the fifth, has no knob
}

TEST (BankFile, RefusesABadLineWithItsNumber)
{
    const struct
    {
        const char* text;
        int line;
    } cases[] = {
        {"fx 1 LPF 48dB\n", 4},               // no such kernel
        {"fx 1 LPF 24dB: Fc 30 kHz\n", 4},    // outside the kernel's range
        {"fx 1 LPF 24dB: Fc 300\n", 4},       // the unit is missing
        {"fx 1 LPF 24dB: Drive 0.5\n", 4},    // not a parameter of the kernel
        {"fx 1 BYPASS\nlfo Sine 30 Hz\n", 5}, // beyond the LFO's range
        {"fx 1 BYPASS\nroute Series D\n", 5}, // no such route
        {"fx 1 BYPASS\nenvelope Pan: 0 0 0 | 0 0 0 | 0 0 0 | 0 0 0\n", 5},
        {"fx 1 BYPASS\nenvelope Gain: 0 0 0 | 0 0 0 | 0 0 0\n", 5},
        {"layer 2 1 1 1 1 | 1 1 1 1 | 1 1 1\n", 4}, // a group of three
        {"layer 2 1 1 1 1 | 1 1 1 1 | 1 1 1 1 | 1 1 1 6\n", 4},
        {"pattern 3\n", 4},                             // pattern 2 comes first
        {"fx 1 BYPASS\n", 1},                           // Fx 2 is played but not described
        {"fx 1 BYPASS\nfx 2 BYPASS\nfx 3 BYPASS\n", 1}, // Fx 3 is described but never played
        {"fx 1 BYPASS\nfx 2 BYPASS\nwobble\n", 6},      // unknown line
        {"fx 1 BYPASS\nfx 2 BYPASS\npreset FILTER Test\n", 6},
    };
    for (const auto& c : cases)
    {
        try
        {
            (void)parseBank (header + c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        }
        catch (const BankError& error)
        {
            EXPECT_EQ (error.line, c.line) << c.text << error.what();
        }
    }
}

} // namespace
