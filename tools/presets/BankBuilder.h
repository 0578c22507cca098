#pragma once

#include "tools/presets/BankFile.h"

#include <juce_core/juce_core.h>

namespace gatevox::presets
{

// Presets are written as at a 48 kHz, 120 bpm session that has not played:
// the writer records the tempo, the song position and the sample rate, so
// these are fixed for the files to come out the same every time.
inline constexpr double bankSampleRate = 48000.0;

// The kernel parameters the window lays on knobs 1-4 for a kernel: the first
// four it lists, in catalogue order.
[[nodiscard]] std::vector<int> knobLayout (int kernel);

// Builds each preset through the processor's own operations, as a user would
// in the window, and saves it with the program's preset writer into the
// folder. Throws BankError for a preset the processor cannot take (an
// envelope on a parameter that no knob shows) or a file it cannot write.
void writeBank (const std::vector<PresetSpec>& bank, const juce::File& folder);

} // namespace gatevox::presets
