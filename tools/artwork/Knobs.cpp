/*
 * Draws knob caps as square transparent ARGB pictures. Each function lays its knob out in a design
 * square of its own units, 81 for the large cap and its pointer and 100 for the small one, and
 * scales it to window pixels with a single addTransform. Coordinates below are therefore in design
 * units: the large knob is scaled by 90 / 81 ≈ 1.11 and the small one by 40 / 100 = 0.4. The large
 * cap and its pointer share size, centre and scale, so the pointer picture lies exactly over the
 * cap when both are drawn at the same place. Shapes are painted back to front: shadow, body,
 * detail, highlight.
 */
#include "tools/artwork/Knobs.h"

#include "tools/artwork/Materials.h"
#include "tools/artwork/Surface.h"

#include <cmath>

namespace gatevox::artwork
{
namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
const juce::Colour pointerOrange (0xffff7a1a);
const juce::Colour skirtTop (0xff4a4a4c);
const juce::Colour skirtBottom (0xff101011);
const juce::Colour scallopTop (0xff4b4b4e);
const juce::Colour scallopBottom (0xff0c0c0d);

// Each cap is drawn on a square design of its own units, scaled to the window
// pixels it is shown at.
constexpr float largeDesign = 81.0f;
constexpr float smallDesign = 100.0f;
constexpr float largeToWindow = static_cast<float> (largeKnobSize) / largeDesign;

juce::Path circle (juce::Point<float> centre, float radius)
{
    juce::Path path;
    // The full circle is the ellipse in the square of side 2 × radius centred on the point.
    path.addEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
    return path;
}

// A knob outline with rounded lobes: the radius swings by depth around the circle.
juce::Path scallopedOutline (juce::Point<float> centre, float radius, float depth, int lobes)
{
    juce::Path outline;
    constexpr int points = 360;
    // The 361 points include the last, which repeats the start at 2π.
    for (int i = 0; i <= points; ++i)
    {
        const float angle = 2.0f * pi * static_cast<float> (i) / static_cast<float> (points);
        // The radius is full wherever lobes × angle is a multiple of 2π and deepest, radius −
        // depth, halfway between. For the small knob it swings between 46 and 40 units, nine times
        // round.
        const float r = radius - depth * (0.5f - 0.5f * std::cos (static_cast<float> (lobes) * angle));
        // x uses sin and y uses −cos, so angle 0 points straight up and angles grow clockwise on
        // screen; a lobe peak therefore sits at 12 o'clock.
        const juce::Point<float> p (centre.x + r * std::sin (angle), centre.y - r * std::cos (angle));
        if (i == 0)
            outline.startNewSubPath (p);
        else
            outline.lineTo (p);
    }
    outline.closeSubPath();
    return outline;
}
} // namespace

juce::Image largeKnob()
{
    auto image = blankPicture (juce::Image::ARGB, largeKnobSize, largeKnobSize);
    juce::Graphics g (image);
    useWindowPixels (g);
    g.addTransform (juce::AffineTransform::scale (largeToWindow));
    // 40.5 is the middle of the 81-unit square.
    const juce::Point<float> centre (40.5f, 40.5f);

    const auto skirt = circle (centre, 37.0f);
    softShadow (g, skirt, juce::Colours::black.withAlpha (0.8f), 4, {0, 2});
    g.setGradientFill (juce::ColourGradient (skirtTop, 0.0f, 3.0f, skirtBottom, 0.0f, 78.0f, false));
    g.fillPath (skirt);
    // Knurling on the skirt: fine radial ribs.
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    // The 72 ribs, one every 5 degrees, run from radius 33 to 36.5: outside the 31-unit top and
    // just inside the 37-unit skirt edge, so they stay visible.
    for (int rib = 0; rib < 72; ++rib)
    {
        const float angle = 2.0f * pi * static_cast<float> (rib) / 72.0f;
        g.drawLine (centre.x + 33.0f * std::sin (angle), centre.y - 33.0f * std::cos (angle),
                    centre.x + 36.5f * std::sin (angle), centre.y - 36.5f * std::cos (angle), 0.8f);
    }

    // The aluminium top, turned in circles, with its chamfer.
    const auto top = circle (centre, 31.0f);
    softShadow (g, top, juce::Colours::black.withAlpha (0.7f), 3, {0, 1});
    {
        // The save state undoes both the clip and the extra transforms at the end of the block.
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (top);
        // Scaling by the inverse returns to window pixels, so the metal picture of largeKnobSize
        // pixels lands one to one at the origin; the next scale restores design units for the
        // lighting.
        g.addTransform (juce::AffineTransform::scale (1.0f / largeToWindow));
        drawPictureAt (g, spunMetal (largeKnobSize, 811), 0.0f, 0.0f);
        g.addTransform (juce::AffineTransform::scale (largeToWindow));
        // Light from above and a specular spot at the upper left.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.25f), 0.0f, 10.0f,
                                                 juce::Colours::black.withAlpha (0.3f), 0.0f, 72.0f, false));
        g.fillPath (top);
        // The radial highlight is centred at (29, 25), up and left of the centre, and fades out by
        // (47, 43), about 25.5 units away.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.75f), 29.0f, 25.0f,
                                                 juce::Colours::transparentWhite, 47.0f, 43.0f, true));
        g.fillPath (top);
    }
    // Stroked outside the clip, so the whole 1.4-unit chamfer line shows, light at the top and
    // dark at the bottom.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.85f), 0.0f, 9.0f,
                                             juce::Colours::black.withAlpha (0.6f), 0.0f, 72.0f, false));
    g.strokePath (top, juce::PathStrokeType (1.4f));
    return image;
}

juce::Image largeKnobPointer()
{
    auto image = blankPicture (juce::Image::ARGB, largeKnobSize, largeKnobSize);
    juce::Graphics g (image);
    useWindowPixels (g);
    g.addTransform (juce::AffineTransform::scale (largeToWindow));

    // An inlaid orange bar from near the centre to the rim at 12 o'clock, glowing a little.
    const juce::Rectangle<float> pointer (38.5f, 11.5f, 4.0f, 19.0f);
    juce::Path bar;
    bar.addRoundedRectangle (pointer, 2.0f);
    softShadow (g, bar, pointerOrange.withAlpha (0.6f), 3, {});
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    // The dark inlay is the bar grown by 0.6, painted over the glow and under the bar, so a thin
    // dark edge shows around it.
    g.fillRoundedRectangle (pointer.expanded (0.6f), 2.0f);
    g.setGradientFill (juce::ColourGradient (pointerOrange.brighter (0.4f), 0.0f, pointer.getY(), pointerOrange, 0.0f,
                                             pointer.getBottom(), false));
    g.fillPath (bar);
    return image;
}

juce::Image smallKnob()
{
    auto image = blankPicture (juce::Image::ARGB, smallKnobSize, smallKnobSize);
    juce::Graphics g (image);
    useWindowPixels (g);
    g.addTransform (juce::AffineTransform::scale (static_cast<float> (smallKnobSize) / smallDesign));
    const juce::Point<float> centre (50.0f, 50.0f);

    const auto body = scallopedOutline (centre, 46.0f, 6.0f, 9);
    softShadow (g, body, juce::Colours::black.withAlpha (0.85f), 5, {0, 3});
    g.setGradientFill (juce::ColourGradient (scallopTop, 0.0f, 4.0f, scallopBottom, 0.0f, 96.0f, false));
    g.fillPath (body);
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.5f), 0.0f, 4.0f,
                                             juce::Colours::transparentWhite, 0.0f, 50.0f, false));
    // The rim highlight fades out by y 50, so only the upper half of the outline is lit.
    g.strokePath (body, juce::PathStrokeType (2.0f));

    // A bevel ring between the lobes and the cap.
    const auto ring = circle (centre, 31.0f);
    g.setGradientFill (
        juce::ColourGradient (juce::Colours::black, 0.0f, 19.0f, juce::Colour (0xff5a5a5e), 0.0f, 81.0f, false));
    g.fillPath (ring);

    const auto cap = circle (centre, 22.0f);
    softShadow (g, cap, juce::Colours::black.withAlpha (0.9f), 4, {0, 2});
    g.setGradientFill (
        juce::ColourGradient (juce::Colours::white, 40.0f, 34.0f, juce::Colour (0xffb9bbc0), 58.0f, 72.0f, true));
    g.fillPath (cap);
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.strokePath (cap, juce::PathStrokeType (1.0f));

    // The pointer line from the cap to the rim at 12 o'clock.
    juce::Path line;
    // The line is centred on x 50 and spans y 5 to 30, from just below the lobe peak at 4 down
    // into the cap, whose top is at 28.
    line.addRoundedRectangle (46.0f, 5.0f, 8.0f, 25.0f, 3.0f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    // A dark copy 1.5 units lower gives the white line its shadow.
    g.fillPath (line, juce::AffineTransform::translation (0.0f, 1.5f));
    g.setColour (juce::Colours::white);
    g.fillPath (line);
    return image;
}

} // namespace gatevox::artwork
