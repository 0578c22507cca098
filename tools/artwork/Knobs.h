#pragma once

#include <juce_graphics/juce_graphics.h>

namespace gatevox::artwork
{

// Knob caps, transparent around the knob, their pointer straight up; the
// look-and-feel turns them about the picture's centre. Each is as large as the
// window shows it: the large cap on the Gain and Mix knobs, the small one on
// the 40-pixel knobs of the slot pages (and smaller elsewhere).
constexpr int largeKnobSize = 90;
constexpr int smallKnobSize = 40;

// Spun aluminium in a dark knurled skirt, lit from the upper left. It does not
// turn, so its light stays where it falls; only its pointer turns.
juce::Image largeKnob();

// The large cap's pointer alone: an orange bar, on a transparent picture.
juce::Image largeKnobPointer();

// A dark scalloped knob with a white centre cap and a white pointer line.
juce::Image smallKnob();

} // namespace gatevox::artwork
