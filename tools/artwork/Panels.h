#pragma once

#include <juce_graphics/juce_graphics.h>

namespace gatevox::artwork
{

// Sizes are in window pixels (see pictureScale).

// 657 x 54, opaque: four groups of four light key wells in a dark frame, one
// well under each step key.
juce::Image stripBackground();

// 762 x 230, opaque: brushed light metal with a darker ledge along the bottom
// that throws its shadow upwards.
juce::Image slotBackdrop();

// 300 x 203, transparent corners: a dark bezel with four screws around a
// yellow-green glass screen with a glare at the upper right.
juce::Image previewScreen();

// 580 x 220, opaque: grey stone darkening towards the bottom, as large as the
// area the kernel panel and the envelope tab spread it over (their visible
// part is its middle, 384 x 148 at 92, 36).
juce::Image panelTexture();

// 139 x 26, transparent: the caption Filter/Effect: in bold white.
juce::Image filterEffectCaption();

// 800 x 233, opaque: grey noisy metal, lighter in the middle. (JPEG: at twice
// its size its noise does not compress as PNG.)
juce::Image settingsBackground();

// 150 x 150, transparent: the maker's emblem.
juce::Image settingsEmblem();

} // namespace gatevox::artwork
