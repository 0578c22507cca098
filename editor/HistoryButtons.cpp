/*
 * Two ShapeButtons draw hooked arrows and are wired to an EditHistory. A click calls undo or redo
 * and then onReplayed if it is set. The component listens to the history's change broadcaster and
 * runs refresh, which enables or dims each button. The listener is added in the constructor and
 * removed in the destructor, so the history does not call back into a destroyed component.
 */
#include "editor/HistoryButtons.h"

namespace gatevox
{
namespace
{
// Dark on the light preset plate, amber while pressed.
const juce::Colour normal (0xff34363a);
const juce::Colour over (0xff101114);
const juce::Colour down (0xffd9822b);
constexpr float switchedOffAlpha = 0.28f;

// A hooked arrow in a 24 x 24 box: an arc over the top whose head points
// down to the left (undo), or mirrored (redo).
juce::Path hookedArrow (bool pointsLeft)
{
    juce::Path arc;
    // The elliptical arc centred at (12, 14) runs from just past the left side over the top to the
    // right side, with angles measured clockwise from twelve o'clock.
    arc.addCentredArc (12.0f, 14.0f, 7.0f, 6.0f, 0.0f, -juce::MathConstants<float>::halfPi * 1.1f,
                       juce::MathConstants<float>::halfPi, true);
    juce::Path arrow;
    juce::PathStrokeType (2.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (arrow, arc);
    // The triangle forms the head at the arc's left end.
    arrow.addTriangle (1.5f, 12.0f, 9.5f, 8.0f, 8.5f, 17.0f);
    if (!pointsLeft)
        arrow.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f, 12.0f, 12.0f));
    return arrow;
}
} // namespace

HistoryButtons::HistoryButtons (EditHistory& edits)
    : history (edits), undo ("Undo", normal, over, down), redo ("Redo", normal, over, down)
{
    undo.setShape (hookedArrow (true), false, true, true);
    redo.setShape (hookedArrow (false), false, true, true);
    undo.setTooltip ("Undo the last edit made in this window (Ctrl+Z)");
    redo.setTooltip ("Redo the edit just undone (Ctrl+Shift+Z or Ctrl+Y)");
    undo.onClick = [this]
    {
        history.undo();
        if (onReplayed)
            onReplayed();
    };
    redo.onClick = [this]
    {
        history.redo();
        if (onReplayed)
            onReplayed();
    };
    addAndMakeVisible (undo);
    addAndMakeVisible (redo);
    // refresh runs before the listener is added, so both buttons start in the right state.
    refresh();
    history.changes().addChangeListener (this);
}

HistoryButtons::~HistoryButtons()
{
    history.changes().removeChangeListener (this);
}

void HistoryButtons::refresh()
{
    const auto show = [] (juce::Button& button, bool possible)
    {
        button.setEnabled (possible);
        button.setAlpha (possible ? 1.0f : switchedOffAlpha);
    };
    show (undo, history.canUndo());
    show (redo, history.canRedo());
}

void HistoryButtons::resized()
{
    auto area = getLocalBounds();
    // Undo takes the left half and redo the rest, each inset by 2 pixels.
    undo.setBounds (area.removeFromLeft (getWidth() / 2).reduced (2));
    redo.setBounds (area.reduced (2));
}

} // namespace gatevox
