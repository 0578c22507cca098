/*
 * Draws a small picture of one slot's envelope over a grid. Knob values set through setKnob are
 * kept per segment, and computeCurve turns them into sampled points for each segment. setKnob
 * rebuilds every segment and repaints, but only when a finite value differs from the stored one;
 * non-finite input is stored as 0. paint fills a gradient, draws the grid and border, then draws
 * each point as a dark edge line from the previous point and a bar down to the baseline in the
 * slot's colour. The constructor computes the curve before the first paint, so the point arrays
 * are filled from the start.
 */
#include "editor/ADSRPreview.h"

#include "editor/ValueChange.h"
#include "modulation/EnvelopeGenerator.h"

#include <algorithm>
#include <cmath>

namespace gatevox
{
namespace
{
const juce::Colour topColour{0xffffffff};
const juce::Colour lowColour{0xffaaaaaa};
const juce::Colour middleLineColour{0xff161616};
const juce::Colour segmentLineColour{0xff777777};
const juce::Colour stepLineColour{0xffcccccc};
const juce::Colour darkLevelColour{0xff363636};
const juce::Colour lightLevelColour{0xff999999};
const juce::Colour borderColour{0xff303030};
const juce::Colour edgeColour{0x66000000};
// Fill colours of slots "Fx 1" to "Fx 5".
constexpr std::array<juce::uint32, numSlots> fillColours{0x88848484, 0x77171717, 0x77096000, 0xb3c8cf06, 0x77ca3000};

constexpr float dashes[] = {4.0f, 2.0f};
constexpr float segmentWidth = 92.0f;
constexpr float stepWidth = 23.0f;
// Level 0 sits above the bottom border and level 1 at eight grid lines over
// it, which leaves room for the overshoot of a bent segment (about 1.07).
constexpr float baseline = 74.0f;
constexpr float fullLevel = 64.0f; // pixels from level 0 to level 1
constexpr int levelLines = 8;
constexpr float levelSpacing = fullLevel / levelLines;
constexpr float top = 2.0f;
constexpr float curveThickness = 2.0f;
constexpr float borderThickness = 2.0f;
} // namespace

ADSRPreview::ADSRPreview (int number) : slotNumber (number)
{
    computeCurve();
    setSize (width, height);
}

void ADSRPreview::setKnob (int g, int k, float value)
{
    // Out-of-range segment or knob indexes are ignored rather than clamped, so a bad index changes
    // nothing.
    if (g < 0 || g >= numEnvelopeSegments || k < 0 || k >= knobsPerSegment)
        return;
    auto& knob = knobs[static_cast<std::size_t> (g)][static_cast<std::size_t> (k)];
    if (!std::isfinite (value))
        value = 0.0f;
    // Repeated identical values skip rebuilding the segments and repainting.
    if (!differs (knob, value))
        return;
    knob = value;
    computeCurve();
    repaint();
}

// The envelope's segment curve: a cubic Bezier from the first knob to the
// third, pulled by the second, smoothed from 0 at the start of each segment.
void ADSRPreview::computeCurve()
{
    // Every segment is rebuilt from its own three knobs, even when only one knob changed; the
    // built points are copied into curve[g] from its start.
    for (std::size_t g = 0; g < curve.size(); ++g)
    {
        const auto [a, b, c] = knobs[g];
        const auto segment = buildEnvelopeSegment ({a, b, c, 0.0f, pointsPerSegment});
        std::copy (segment.points.begin(), segment.points.end(), curve[g].begin());
    }
}

float ADSRPreview::point (int g, int j) const noexcept
{
    // Both indexes are clamped, so any pair reads a stored point.
    return curve[static_cast<std::size_t> (std::clamp (g, 0, numEnvelopeSegments - 1))]
                [static_cast<std::size_t> (std::clamp (j, 0, pointsPerSegment - 1))];
}

juce::Point<float> ADSRPreview::drawnAt (int g, int j, float value) noexcept
{
    // Value 1 gives y = 74 - 64 = 10, and value 0 gives the baseline 74. y only falls below top
    // for values above 1.125, and those are drawn at top.
    const float y = baseline - fullLevel * value;
    // Each segment takes pointsPerSegment + 1 columns starting at x = 3, which leaves one empty
    // column between neighbouring segments.
    return {static_cast<float> (3 + (pointsPerSegment + 1) * g + j), y < top ? top : y};
}

juce::Colour ADSRPreview::fillColour() const noexcept
{
    // Slot numbers outside 1 to numSlots fall back to the first colour.
    const bool known = slotNumber >= 1 && slotNumber <= numSlots;
    return juce::Colour (fillColours[known ? static_cast<std::size_t> (slotNumber - 1) : 0]);
}

void ADSRPreview::paint (juce::Graphics& g)
{
    g.setGradientFill ({topColour, 0.0f, 0.0f, lowColour, static_cast<float> (width), height / 2.0f, false});
    g.fillAll();
    paintGrid (g);
    g.setColour (borderColour);
    g.drawRect (getLocalBounds().toFloat(), borderThickness);

    const auto fill = fillColour();
    for (int s = 0; s < numEnvelopeSegments; ++s)
        for (int j = 0; j < pointsPerSegment; ++j)
        {
            const auto at = drawnAt (s, j, point (s, j));
            // The first point of each segment starts its edge line at the baseline, so a segment's
            // edge is not joined to the last point of the segment before it.
            const auto from = j == 0 ? juce::Point<float> (at.x, baseline) : drawnAt (s, j - 1, point (s, j - 1));
            g.setColour (edgeColour);
            g.drawLine ({from, at}, curveThickness);
            g.setColour (fill);
            // The bar from the baseline up to the point fills the area under the curve one column
            // at a time.
            g.drawLine (at.x, baseline, at.x, at.y, curveThickness);
        }
}

void ADSRPreview::paintGrid (juce::Graphics& g) const
{
    const auto w = static_cast<float> (width);
    const auto h = static_cast<float> (height);
    g.setColour (middleLineColour);
    // The middle line marks level 0.5: 74 - 32 = 42.
    const float middle = baseline - fullLevel / 2.0f;
    g.drawDashedLine ({0.0f, middle, w, middle}, dashes, 2, 1.0f);
    g.setColour (segmentLineColour);
    for (int i = 1; i <= numEnvelopeSegments; ++i)
    {
        // Segment lines fall every 92 pixels; with four segments, the last one is at 368.
        const float x = segmentWidth * static_cast<float> (i);
        g.drawLine (x, 0.0f, x, h, 1.0f);
    }
    g.setColour (stepLineColour);
    for (int j = 1; j <= numSteps; ++j)
    {
        // Step lines fall every 23 pixels, which puts four steps under each 92-pixel segment.
        const float x = stepWidth * static_cast<float> (j);
        g.drawDashedLine ({x, 0.0f, x, h}, dashes, 2, 0.5f);
    }
    for (int level = 0; level <= levelLines; ++level)
    {
        // Levels alternate dark and light from level 0 at y 74 up to level 8 at y 10, one line
        // every 8 pixels.
        g.setColour (level % 2 == 0 ? darkLevelColour : lightLevelColour);
        const float y = baseline - levelSpacing * static_cast<float> (level);
        g.drawDashedLine ({0.0f, y, w, y}, dashes, 2, 0.333f);
    }
}

} // namespace gatevox
