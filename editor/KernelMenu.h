#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gatevox::kernelMenu
{
// Fills the kernel box with one submenu per family of kernels ("Filters",
// "Shapers", "Delays", "Color", "Modulators", "Formants", "Other"), each
// kernel under its catalogue name with item id kernel id + 1.
void fill (juce::ComboBox& box);

// Ticks the family holding the box's chosen kernel, and no other.
void tickChosenFamily (juce::ComboBox& box);
} // namespace gatevox::kernelMenu
