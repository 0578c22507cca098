#pragma once

#include "core/ModelSizes.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace gatevox::presets
{

// One kernel parameter of a slot, in the model's own value (0.25 for "25 %",
// 1200 for "1.2 kHz").
struct KnobSetting
{
    int parameter = 0; // kernel parameter number k
    float value = 0.0f;
};

struct LfoSetting
{
    int waveform = 0; // 0-6, the built-in shapes
    float hertz = 0.0f;
    std::optional<float> duty;  // 0-1
    std::optional<float> floor; // 0-1
    bool continuous = false;    // false: restarts whenever the slot starts
};

struct EnvelopeSetting
{
    int destination = 1;           // 1 "Gain", 2 "Freq", 4-7 "Param1"-"Param4"
    std::optional<int> parameter;  // named by a kernel parameter: the knob showing it decides
    std::array<float, 12> knobs{}; // segment outer: start, shape, end
};

struct SlotSpec
{
    int kernel = -1; // -1: the slot keeps its blank state
    std::vector<KnobSetting> knobs;
    std::optional<LfoSetting> lfo;
    int route = 0; // 0 parallel, 1-3 series chain A-C
    float gain = 1.0f;
    float pan = 0.5f;
    std::optional<EnvelopeSetting> envelope;
};

using PatternSteps = std::array<std::array<std::int32_t, numSteps>, numLayers>;

struct PresetSpec
{
    juce::String name;
    juce::String category; // the name's first word
    juce::String about;
    int speed = 1; // 0 "1/2", 1 "1/4", 2 "1/8"
    int patternCount = 1;
    std::array<PatternSteps, numPatterns> patterns{};
    std::array<SlotSpec, numSlots> slots;
    std::optional<float> mix;    // 0-1
    std::optional<float> gainDb; // -24 to +24
    int line = 0;                // where the preset starts in its file
};

// A line the bank cannot take, with its number (1-based).
struct BankError : std::runtime_error
{
    BankError (int lineNumber, const juce::String& message)
        : std::runtime_error (message.toStdString()), line (lineNumber)
    {
    }
    int line;
};

// Parses a bank's text; throws BankError at the first line it refuses.
[[nodiscard]] std::vector<PresetSpec> parseBank (const juce::String& text);

} // namespace gatevox::presets
