/*
 * Fixed coordinates in the 800 x 500 content space, colours as ARGB hex values, and font heights.
 * MainGUI::resized places each control at these bounds before the whole area is scaled, so none of
 * them change with the window's size. Per-item arrays must match the controls they place: lightX
 * has one entry per step light and layerButtonX one per layer button.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where the window's controls sit (window coordinates) and how they look.
namespace gatevox::mainLayout
{
using Bounds = juce::Rectangle<int>;

inline constexpr int windowWidth = 800;
inline constexpr int windowHeight = 500;
// Gives five ticks per second.
inline constexpr int timerIntervalMs = 200;

// Spans x 22 to 774.
inline const Bounds tabPanel{22, 120, 752, 248};
inline constexpr int tabBarDepth = 32;
// Slot tabs take their colours in order from the front; Global Settings takes the last.
inline constexpr std::array<juce::uint32, 6> tabColours{0xffd2d2c1, 0xff9a9a9a, 0xff1d901d,
                                                        0xffd6d94e, 0xffdc1414, 0xffd3d3d3};

inline const Bounds stepStrip{21, 411, 657, 54};
// Spaced about 40 apart, e.g. 43, 83, 123.
inline constexpr std::array<int, 16> lightX{43,  83,  123, 163, 206, 246, 286, 326,
                                            367, 407, 447, 487, 526, 566, 606, 646};
// Sits inside the step strip, which spans y 411 to 465.
inline constexpr int lightY = 428;
inline constexpr int lightWidth = 10;
inline constexpr int lightHeight = 5;

inline const Bounds selectedPatternBox{264, 378, 56, 24};
inline const Bounds patternCountBox{416, 378, 54, 24};
inline const Bounds patternSpeedBox{576, 378, 81, 24};

inline const Bounds gainKnob{547, 31, 94, 94};
inline const Bounds mixKnob{654, 31, 94, 94};
inline constexpr juce::uint32 knobThumbColour = 0xff8b8b8b;

inline const Bounds presetLabel{32, 80, 56, 24};
inline const Bounds presetBox{88, 80, 126, 24};
inline const Bounds loadButton{219, 80, 60, 24};
inline const Bounds saveButton{282, 80, 60, 24};
// Undo and Redo, beside the preset controls.
inline const Bounds historyButtons{350, 80, 56, 24};
inline const Bounds patternsButton{410, 80, 76, 24};
inline constexpr juce::uint32 presetBoxText = 0xff111111;
inline constexpr juce::uint32 presetButtonColour = 0xffb0b0b4;
inline constexpr juce::uint32 presetButtonOnColour = 0xff636363;

// Reset, Copy and Paste side by side, all three always reachable.
inline const Bounds resetButton{23, 379, 51, 24};
inline const Bounds copyButton{80, 379, 51, 24};
inline const Bounds pasteButton{137, 379, 51, 24};
inline const Bounds fillButton{356, 471, 62, 24};
inline const Bounds drawTool{50, 472, 56, 24};
inline const Bounds deleteTool{114, 472, 56, 24};

inline const Bounds layerLabel{424, 472, 97, 24};
// The layer buttons overlap by 12 pixels.
inline constexpr std::array<int, 4> layerButtonX{520, 552, 584, 616};
// The buttons span y 464 to 500, the bottom edge of the area.
inline constexpr int layerButtonY = 464;
inline constexpr int layerButtonWidth = 44;
inline constexpr int layerButtonHeight = 36;
// Shows the playing pattern, set on each tick.
inline const Bounds currentPatternLabel{184, 473, 128, 24};

inline constexpr float presetLabelFontHeight = 15.0f;
inline constexpr float footLabelFontHeight = 14.0f;
inline constexpr juce::uint32 footLabelText = 0xffc4c4c4;
} // namespace gatevox::mainLayout
