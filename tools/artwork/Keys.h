#pragma once

#include <juce_graphics/juce_graphics.h>

namespace gatevox::artwork
{

// Sizes are in window pixels (see pictureScale).

// The faces of the window's buttons. A key given a backdrop is drawn opaque over
// it (the window's background behind the button, resampled to the picture's size);
// without one, it is drawn on a transparent picture.

// width x height, drawn at its button's own size so that the button shows it
// pixel for pixel: a light grey raised key with its word in black; pressed, lit
// a little brighter. A backdrop must be of the same size.
juce::Image lightKey (const juce::String& word, bool pressed, int width, int height, const juce::Image& backdrop);

// 83 x 27: a small dark rounded button with its word in light grey, lettered large
// enough to stay legible when its button shows it at three quarters of its size.
juce::Image darkButton (const juce::String& word, bool pressed, const juce::Image& backdrop);

// 60 x 25, transparent: a dark key with its word in grey, or in yellow when on.
juce::Image toolKey (const juce::String& word, bool on);

// 44 x 36, transparent: a dark square key with its digit in grey; when on, a lit
// frame and the digit in yellow.
juce::Image layerKey (int digit, bool on);

// 35 x 37: a square key cap in a slot's colour, with a dark window near its top
// edge where the step's light shows.
juce::Image stepKey (juce::Colour colour);

// 35 x 37: the key of a step that plays no slot, a dark hollow sunk into the
// strip with the same window for the step's light.
juce::Image emptyStepKey();

} // namespace gatevox::artwork
