#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>

namespace gatevox
{
// The envelope's destinations as both envelope boxes list them: item id d
// for destination d (1 "Gain" to 7 "Param4").
inline const juce::StringArray envelopeDestinationNames{"Gain", "Freq", "Pan", "Param1", "Param2", "Param3", "Param4"};

// The item a destination shows: a destination of 0 acts as "Gain".
[[nodiscard]] inline int shownEnvelopeDestination (int destination) noexcept
{
    return std::clamp (destination, 1, envelopeDestinationNames.size());
}
} // namespace gatevox
