/*
 * Draws the fixed-size panel pictures used around the editor, each returned as a juce::Image at
 * pictureScale times its window size. Each function starts either from a Materials texture, which
 * already has picture resolution, or from blankPicture, then opens a Graphics on it and calls
 * useWindowPixels, so every coordinate after that is in window pixels. Layers are composited in
 * painting order, so each fill darkens or lightens what was painted before it. Noise and texture
 * seeds are fixed constants for each picture.
 */
#include "tools/artwork/Panels.h"

#include "tools/artwork/Emblems.h"
#include "tools/artwork/Lettering.h"
#include "tools/artwork/Materials.h"
#include "tools/artwork/Noise.h"
#include "tools/artwork/Surface.h"

#include <array>

namespace gatevox::artwork
{
namespace
{
// Step keys in the strip: x of keys 1-16, their top and size.
constexpr std::array<int, 16> keyX{9, 49, 89, 129, 172, 212, 252, 292, 332, 372, 412, 452, 492, 532, 572, 612};
// Keys span y 10 to 47 inside the 54-pixel-high strip.
constexpr int keyY = 10;
constexpr int keyWidth = 35;
constexpr int keyHeight = 37;

// The glass of the preview screen: where the waveform preview lies once the
// page has scaled the picture into its place.
const juce::Rectangle<float> glass{18.0f, 19.0f, 264.0f, 172.0f};
// Colour at the centre of the glass's radial glow, which fades to glassEdge towards the corners.
const juce::Colour glassCentre (0xffd9e88a);
const juce::Colour glassEdge (0xff7f9a3a);

// Draws a shadow one pixel wider, shifted half a pixel down, then a head shaded diagonally from
// light at the top left to dark at the bottom right, then a cross recess 6.4 by 1.6 pixels.
void drawBezelScrew (juce::Graphics& g, juce::Point<float> centre)
{
    const float radius = 5.0f;
    const juce::Rectangle<float> head (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.fillEllipse (head.expanded (1.0f).translated (0.0f, 0.5f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd8d8d4), head.getX(), head.getY(),
                                             juce::Colour (0xff4a4946), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);
    // A cross-head recess.
    g.setColour (juce::Colour (0xff1e1d1c));
    g.fillRect (centre.x - 3.2f, centre.y - 0.8f, 6.4f, 1.6f);
    g.fillRect (centre.x - 0.8f, centre.y - 3.2f, 1.6f, 6.4f);
}
} // namespace

juce::Image stripBackground()
{
    // A cleared RGB picture starts black, and the brushed metal below covers all of it.
    auto image = blankPicture (juce::Image::RGB, 657, 54);
    juce::Graphics g (image);
    useWindowPixels (g);
    // brushedMetal returns picture-resolution pixels; drawPictureAt divides by the scale that
    // useWindowPixels multiplied by, so the pixels land one to one.
    drawPictureAt (g, brushedMetal (657, 54, 911, juce::Colour (0xff111111), juce::Colour (0xff2e2d2b)), 0.0f, 0.0f);
    lightFromAbove (g, {0.0f, 0.0f, 657.0f, 54.0f}, 0.08f, 0.35f);

    for (int group = 0; group < 4; ++group)
    {
        const auto first = static_cast<size_t> (4 * group);
        // Group 0 gives x = 9 - 5 = 4 and width = 129 - 9 + 35 + 10 = 165, so the plate spans 4 to
        // 169 around keys 1-4 (9 to 164), with 5 pixels to spare on each side.
        const juce::Rectangle<float> plate (static_cast<float> (keyX[first] - 5), 4.0f,
                                            static_cast<float> (keyX[first + 3] - keyX[first] + keyWidth + 10), 46.0f);
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.fillRoundedRectangle (plate, 4.0f);
        g.setColour (juce::Colours::white.withAlpha (0.1f));
        // A faint light line half a pixel below the plate reads as its lit lower lip.
        g.drawLine (plate.getX() + 3.0f, plate.getBottom() + 0.5f, plate.getRight() - 3.0f, plate.getBottom() + 0.5f);
    }

    for (int x : keyX)
    {
        // Each well reaches 2 pixels past its key on every side: 39 by 41 pixels.
        const auto well = juce::Rectangle<int> (x, keyY, keyWidth, keyHeight).toFloat().expanded (2.0f);
        // Both x values are 0, so the gradient runs only vertically: darker at the top of the
        // well, lighter at the bottom.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8e8b85), 0.0f, well.getY(),
                                                 juce::Colour (0xffd9d6cf), 0.0f, well.getBottom(), false));
        g.fillRoundedRectangle (well, 3.0f);
        g.setColour (juce::Colours::black.withAlpha (0.8f));
        g.drawRoundedRectangle (well.expanded (0.5f), 3.0f, 1.0f);
    }
    return image;
}

juce::Image slotBackdrop()
{
    // Uses the texture itself as the canvas, so nothing is allocated through blankPicture here.
    auto image = brushedMetal (762, 230, 4409, juce::Colour (0xff8d8d8b), juce::Colour (0xffe6e6e2));
    juce::Graphics g (image);
    useWindowPixels (g);
    const juce::Rectangle<float> whole (0.0f, 0.0f, 762.0f, 230.0f);
    lightFromAbove (g, whole, 0.15f, 0.1f);

    // The ledge: a band of darker brushed metal along the bottom, its lit edge on top.
    const juce::Rectangle<float> ledge (0.0f, 204.0f, 762.0f, 26.0f);
    // A 16-pixel band above the ledge, transparent at y 188 and half-black at y 204, reads as a
    // shadow thrown upwards.
    g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, 0.0f, ledge.getY() - 16.0f,
                                             juce::Colours::black.withAlpha (0.5f), 0.0f, ledge.getY(), false));
    g.fillRect (0.0f, ledge.getY() - 16.0f, 762.0f, 16.0f);
    // A separate seed keeps the ledge's streaks from lining up with the panel's streaks above it.
    drawPictureAt (g, brushedMetal (762, 26, 4410, juce::Colour (0xff2b2b2a), juce::Colour (0xff5d5c59)), 0.0f,
                   ledge.getY());
    g.setColour (juce::Colours::white.withAlpha (0.55f));
    // A one-pixel highlight at y 204, then a dark line at y 205 directly under it, make the
    // ledge's edge.
    g.fillRect (ledge.withHeight (1.0f));
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRect (ledge.withTrimmedTop (1.0f).withHeight (1.0f));
    // Drawn last, so the vignette darkens the ledge as well.
    vignette (g, whole, 0.35f);
    return image;
}

juce::Image previewScreen()
{
    // ARGB and cleared, so everything outside the rounded bezel stays transparent.
    auto image = blankPicture (juce::Image::ARGB, 300, 203);
    juce::Graphics g (image);
    useWindowPixels (g);
    // Inset by one pixel so the strokes on the bezel's outline stay inside the picture.
    const juce::Rectangle<float> bezel (1.0f, 1.0f, 298.0f, 201.0f);

    juce::Path bezelShape;
    bezelShape.addRoundedRectangle (bezel, 14.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4947), 0.0f, bezel.getY(), juce::Colour (0xff121211),
                                             0.0f, bezel.getBottom(), false));
    g.fillPath (bezelShape);
    g.setColour (juce::Colours::white.withAlpha (0.3f));
    // The light stroke is shifted half a pixel down, and the black stroke drawn over it leaves
    // only a thin light fringe showing.
    g.strokePath (bezelShape, juce::PathStrokeType (1.5f), juce::AffineTransform::translation (0.0f, 0.5f));
    g.setColour (juce::Colours::black);
    g.strokePath (bezelShape, juce::PathStrokeType (1.0f));

    for (auto corner : {juce::Point<float> (10.5f, 10.5f), {289.5f, 10.5f}, {10.5f, 192.5f}, {289.5f, 192.5f}})
        drawBezelScrew (g, corner);

    // The glass sits in a dark recess.
    g.setColour (juce::Colours::black);
    // The recess is 3 pixels wider than the glass on every side.
    g.fillRoundedRectangle (glass.expanded (3.0f), 6.0f);
    // A radial gradient whose radius is the distance from the centre to the top-left corner,
    // sqrt(132² + 86²), about 157.5 pixels; the edge colour is reached only at the corners.
    juce::ColourGradient glow (glassCentre, glass.getCentreX(), glass.getCentreY(), glassEdge, glass.getX(),
                               glass.getY(), true);
    g.setGradientFill (glow);
    g.fillRoundedRectangle (glass, 4.0f);

    // Faint scan lines and a grid under the glass.
    const Noise flicker (61);
    // Lines start one pixel below the top of the glass and repeat every 3 pixels: y = 20 + 3k for
    // k = 0 to 56, which makes 57 lines.
    for (float y = glass.getY() + 1.0f; y < glass.getBottom(); y += 3.0f)
    {
        // The noise is sampled only by y, so each scan line is uniform across its width, and the
        // lines differ from each other only slightly.
        g.setColour (juce::Colours::black.withAlpha (0.05f + 0.03f * flicker.at (0.0f, y / 5.0f)));
        g.fillRect (glass.getX(), y, glass.getWidth(), 1.0f);
    }
    // The leading byte of a JUCE colour is alpha, so the grid lines below are faint.
    g.setColour (juce::Colour (0x18203000));
    // Seven vertical and three horizontal lines divide the glass into 8 by 4 cells, each 33 by 43
    // pixels.
    for (int i = 1; i < 8; ++i)
        g.fillRect (glass.getX() + glass.getWidth() * static_cast<float> (i) / 8.0f, glass.getY(), 1.0f,
                    glass.getHeight());
    for (int i = 1; i < 4; ++i)
        g.fillRect (glass.getX(), glass.getY() + glass.getHeight() * static_cast<float> (i) / 4.0f, glass.getWidth(),
                    1.0f);

    // An inner shadow along the top and left edges of the glass.
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.45f), 0.0f, glass.getY(),
                                             juce::Colours::transparentBlack, 0.0f, glass.getY() + 12.0f, false));
    g.fillRect (glass.withHeight (12.0f));

    // The glare: a soft oval band across the upper right corner.
    {
        // Saves the clip so that the reduction below is undone at the end of this block.
        const juce::Graphics::ScopedSaveState saved (g);
        // Clipping to the glass keeps the glare off the bezel.
        g.reduceClipRegion (glass.toNearestInt());
        juce::Path glare;
        // The ellipse is centred on the origin, so the rotation turns it about its own centre
        // before it is moved to (242, 29).
        glare.addEllipse (-90.0f, -45.0f, 180.0f, 90.0f);
        glare.applyTransform (
            juce::AffineTransform::rotation (-0.45f).translated (glass.getRight() - 40.0f, glass.getY() + 10.0f));
        // Fades from 55% white near (252, 24) to clear at (182, 89), so the glare dies away
        // towards the lower left.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.55f), glass.getRight() - 30.0f,
                                                 glass.getY() + 5.0f, juce::Colours::white.withAlpha (0.0f),
                                                 glass.getRight() - 100.0f, glass.getY() + 70.0f, false));
        g.fillPath (glare);
    }
    return image;
}

juce::Image panelTexture()
{
    auto image = stone (580, 220, 2203);
    juce::Graphics g (image);
    useWindowPixels (g);
    // The light falls on the part the pages show, with a little to spare.
    const juce::Rectangle<float> shown (89.0f, 34.0f, 402.0f, 152.0f);
    // A vertical gradient from a faint white at y 34 to 55% black at y 186.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.05f), 0.0f, shown.getY(),
                                             juce::Colours::black.withAlpha (0.55f), 0.0f, shown.getBottom(), false));
    // Fills the whole picture, not just the shown area.
    g.fillAll();
    // vignette fills only the area it is given, so the margins outside the shown area keep just
    // the gradient.
    vignette (g, shown, 0.3f);
    return image;
}

juce::Image filterEffectCaption()
{
    auto image = blankPicture (juce::Image::ARGB, 139, 26);
    juce::Graphics g (image);
    useWindowPixels (g);
    // Leaves a small margin around the text inside the 139 by 26 picture.
    const juce::Rectangle<float> area (2.0f, 1.0f, 135.0f, 23.0f);
    const auto text = placedText ("Filter/Effect:", boldFont (17.0f), area, juce::Justification::left, 0.2f);
    drawPrinted (g, text, juce::Colours::white, juce::Colours::black.withAlpha (0.9f));
    return image;
}

juce::Image settingsBackground()
{
    const Noise mottle (8101);
    auto image = shadePixels (800, 233, juce::Image::RGB,
                              [&] (const Texel& t)
                              {
                                  const float fx = t.x;
                                  const float fy = t.y;
                                  // A mid grey moved by a 40-pixel mottle, a per-picture-pixel
                                  // grain and streaks stretched along x (divisors 200 against
                                  // 1.2).
                                  const float tone = 0.5f +
                                                     0.12f * (mottle.fractal (fx / 40.0f, fy / 40.0f, 5) - 0.5f) +
                                                     0.1f * (mottle.grain (t.column, t.row) - 0.5f) +
                                                     0.05f * (mottle.at (fx / 200.0f, fy / 1.2f) - 0.5f);
                                  // Blue is raised by 1% for a cool tint.
                                  return rgb (tone, tone, tone * 1.01f);
                              });
    juce::Graphics g (image);
    useWindowPixels (g);
    const juce::Rectangle<float> whole (0.0f, 0.0f, 800.0f, 233.0f);
    // Radial, centred at (400, 110) with a radius of 400, so the full 20% darkening is reached at
    // the left and right edges of the middle row.
    juce::ColourGradient light (juce::Colours::white.withAlpha (0.35f), 400.0f, 110.0f,
                                juce::Colours::black.withAlpha (0.2f), 0.0f, 110.0f, true);
    g.setGradientFill (light);
    g.fillRect (whole);
    return image;
}

juce::Image settingsEmblem()
{
    auto image = blankPicture (juce::Image::ARGB, 150, 150);
    juce::Graphics g (image);
    useWindowPixels (g);
    // An 8 by 4 pixel inset sets the emblem inside the 150 by 150 picture.
    drawMakerEmblem (g, {8.0f, 4.0f, 134.0f, 142.0f});
    return image;
}

} // namespace gatevox::artwork
