/*
 * Paints the whole main-window background as one picture. It starts with mottled metal under
 * scratches, a sheen, light from above and a vignette, then adds the fixtures drawn on the metal,
 * then the wooden header and what sits on it. Positions come from windowLayout (aliased as layout)
 * and from mainLayout, so the artwork lines up with controls placed at those rectangles. Order in
 * windowBackground matters: the header's cast shadow falls on metal already painted, and the
 * emblem, wordmark, preset plate and knob seats go over the wood. Every helper draws into the one
 * Graphics that useWindowPixels has set to window pixels.
 */
#include "tools/artwork/WindowBackground.h"

#include "editor/MainLayout.h"
#include "tools/artwork/Emblems.h"
#include "tools/artwork/Lettering.h"
#include "tools/artwork/Materials.h"
#include "tools/artwork/Surface.h"
#include "tools/artwork/WindowLayout.h"

#include <cmath>

namespace gatevox::artwork
{
namespace
{
namespace layout = windowLayout;
constexpr float pi = juce::MathConstants<float>::pi;
const juce::Colour captionOnWood (0xfff1e4c8);
const juce::Colour captionOnMetal (0xffdad5cb);
const juce::Colour scaleTick (0xffe9dcc0);
const juce::Colour slitLight (0xfffff1c4);
constexpr std::uint32_t metalSeed = 5101;
constexpr std::uint32_t woodSeed = 7207;
constexpr std::uint32_t plateSeed = 3301;
// juce::Random takes a 64-bit seed.
constexpr juce::int64 scratchSeed = 1907;

// Draws the screw's shadow one pixel down and slightly larger, then a diagonally shaded head, then
// a slot 1.6 radii long.
void drawScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle)
{
    const juce::Rectangle<float> head (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillEllipse (head.translated (0.0f, 1.0f).expanded (0.6f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe4e4e0), head.getX(), head.getY(),
                                             juce::Colour (0xff6c6b68), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);
    juce::Path slot;
    // The slot is built about the origin, so the rotation below turns it about its own centre
    // before it is moved to the screw.
    slot.addRectangle (-radius * 0.8f, -0.7f, radius * 1.6f, 1.4f);
    g.setColour (juce::Colour (0xff2c2b29));
    g.fillPath (slot, juce::AffineTransform::rotation (slotAngle).translated (centre));
}

void drawHeader (juce::Graphics& g)
{
    const juce::Rectangle<float> header (0.0f, 0.0f, 800.0f, static_cast<float> (layout::headerHeight));
    drawPictureAt (g, woodGrain (800, layout::headerHeight, woodSeed), 0.0f, 0.0f);
    // A satin varnish: a soft sheen across the upper third, darker towards the lower edge.
    juce::ColourGradient varnish (juce::Colours::white.withAlpha (0.10f), 0.0f, 0.0f,
                                  juce::Colours::black.withAlpha (0.35f), 0.0f, header.getBottom(), false);
    // Stops: a faint white at 30% of the way down, clear at 60%, then darkening to 35% black at
    // the bottom edge.
    varnish.addColour (0.3, juce::Colours::white.withAlpha (0.05f));
    varnish.addColour (0.6, juce::Colours::transparentBlack);
    g.setGradientFill (varnish);
    g.fillRect (header);
    {
        // The wood darkens towards its ends as if lit from the middle.
        const juce::Graphics::ScopedSaveState saved (g);
        // The vignette area is 1.6 times the header's height, which puts its centre at 0.8 of that
        // height; the clip keeps it off the metal below.
        g.reduceClipRegion (header.toNearestInt());
        vignette (g, header.withHeight (header.getHeight() * 1.6f), 0.45f);
    }

    // The edge where the wood sits on the metal: a lit top edge, a dark lip and a shadow cast below.
    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.fillRect (0.0f, 0.0f, 800.0f, 1.0f);
    g.setColour (juce::Colour (0xff1a0f08));
    // A 2-pixel dark lip along the header's bottom edge.
    g.fillRect (0.0f, header.getBottom() - 2.0f, 800.0f, 2.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.6f), 0.0f, header.getBottom(),
                                             juce::Colours::transparentBlack, 0.0f, header.getBottom() + 10.0f, false));
    // A 10-pixel shadow below the header, fading from 60% black to clear, falls on the metal.
    g.fillRect (0.0f, header.getBottom(), 800.0f, 10.0f);

    // Four screws at the corners, each with its own slot angle.
    drawScrew (g, {8.0f, 8.0f}, 3.5f, 0.6f);
    drawScrew (g, {792.0f, 8.0f}, 3.5f, 2.1f);
    drawScrew (g, {8.0f, 110.0f}, 3.5f, 1.2f);
    drawScrew (g, {792.0f, 110.0f}, 3.5f, 0.2f);
}

void drawPresetPlate (juce::Graphics& g)
{
    const auto plate = layout::presetPlate;
    juce::Path outline;
    outline.addRoundedRectangle (plate, 5.0f);
    // Drawn before the plate, so the plate covers the shadow's inner part.
    softShadow (g, outline, juce::Colours::black.withAlpha (0.8f), 4, {0, 2});
    {
        const juce::Graphics::ScopedSaveState saved (g);
        // Clipping to the rounded outline trims the rectangular metal picture to the plate's
        // rounded shape.
        g.reduceClipRegion (outline);
        drawPictureAt (g,
                       brushedMetal (static_cast<int> (plate.getWidth()), static_cast<int> (plate.getHeight()),
                                     plateSeed, juce::Colour (0xffa9a8a4), juce::Colour (0xffe2e1dc)),
                       plate.getX(), plate.getY());
        lightFromAbove (g, plate, 0.25f, 0.25f);
    }
    g.setColour (juce::Colours::white.withAlpha (0.6f));
    // The highlight stops 5 pixels short of each end, inside the rounded corners.
    g.drawLine (plate.getX() + 5.0f, plate.getY() + 1.0f, plate.getRight() - 5.0f, plate.getY() + 1.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

// The seat of a knob, its scale of eleven ticks from 7 to 5 o'clock and its caption above.
void drawKnobSeat (juce::Graphics& g, juce::Rectangle<int> knob, const juce::String& caption)
{
    const auto centre = knob.toFloat().getCentre();
    // A soft dark halo where the knob stands on the wood.
    const float seatRadius = 42.0f;
    juce::Path seat;
    // An 84-pixel-wide disc centred on the knob casts the halo.
    seat.addEllipse (juce::Rectangle<float> (2.0f * seatRadius, 2.0f * seatRadius).withCentre (centre));
    softShadow (g, seat, juce::Colours::black.withAlpha (0.85f), 7, {0, 2});

    constexpr int ticks = 11;
    for (int i = 0; i < ticks; ++i)
    {
        // Angle 0 points up and runs clockwise: i = 0 gives 1.2π (about 7 o'clock), i = 10 gives
        // 2.8π, which is 0.8π (about 5 o'clock), and each step adds 0.16π, about 28.8°.
        const float angle = 1.2f * pi + 1.6f * pi * static_cast<float> (i) / static_cast<float> (ticks - 1);
        // Majors are ticks 0, 5 and 10: both ends and the top.
        const bool major = i == 0 || i == ticks - 1 || i == ticks / 2;
        // The scale stays clear of the cap (radius 41) and above the wood's lower edge.
        const float inner = 43.5f;
        // Major ticks are 4 pixels long, minor ticks 2.5.
        const float outer = major ? 47.5f : 46.0f;
        const juce::Line<float> tick (centre.x + inner * std::sin (angle), centre.y - inner * std::cos (angle),
                                      centre.x + outer * std::sin (angle), centre.y - outer * std::cos (angle));
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        // A wider dark line under each tick, lengthened by half a pixel at its inner end, edges it
        // in shadow.
        g.drawLine (tick.withShortenedStart (-0.5f), major ? 2.4f : 1.6f);
        g.setColour (scaleTick.withAlpha (major ? 1.0f : 0.8f));
        g.drawLine (tick, major ? 1.6f : 1.0f);
    }

    // An 80-pixel-wide caption area centred on the knob.
    const juce::Rectangle<float> captionArea (centre.x - 40.0f, layout::knobCaptionTop, 80.0f,
                                              layout::knobCaptionHeight);
    drawEngraved (g, placedText (caption, boldFont (12.5f), captionArea, juce::Justification::centred, 1.8f),
                  captionOnWood);
}

void drawOutputBracket (juce::Graphics& g)
{
    const auto area = layout::outputBracket;
    const auto text = placedText ("OUTPUT SIGNAL", boldFont (10.0f), area, juce::Justification::centred, 1.6f);
    // Widens the text's bounds by 7 pixels on each side, leaving a gap in the bracket around the
    // words.
    const auto ink = text.getBounds().expanded (7.0f, 0.0f);
    const float y = area.getCentreY();

    juce::Path bracket;
    // Two subpaths, left riser to the gap and gap to right riser, so the horizontal line breaks
    // under the caption.
    bracket.startNewSubPath (area.getX(), area.getY());
    bracket.lineTo (area.getX(), y);
    bracket.lineTo (ink.getX(), y);
    bracket.startNewSubPath (ink.getRight(), y);
    bracket.lineTo (area.getRight(), y);
    bracket.lineTo (area.getRight(), area.getY());

    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // A dark copy one pixel lower acts as the bracket's shadow.
    g.strokePath (bracket, juce::PathStrokeType (1.2f), juce::AffineTransform::translation (0.0f, 1.0f));
    g.setColour (captionOnMetal.withAlpha (0.85f));
    g.strokePath (bracket, juce::PathStrokeType (1.2f));
    drawPrinted (g, text, captionOnMetal, juce::Colours::black.withAlpha (0.9f));
}

// A caption left of its box, and between them a thin slit with light behind it.
void drawBoxCaption (juce::Graphics& g, const juce::String& caption, juce::Rectangle<int> box)
{
    const auto bounds = box.toFloat();
    const float slitX = bounds.getX() - 6.0f;
    // A 2-pixel-wide slit centred 6 pixels left of the box, inset 2 pixels at its top and bottom.
    const juce::Rectangle<float> slit (slitX - 1.0f, bounds.getY() + 2.0f, 2.0f, bounds.getHeight() - 4.0f);
    juce::Path slitShape;
    slitShape.addRoundedRectangle (slit, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    // A dark recess 1.2 pixels larger than the slit.
    g.fillRoundedRectangle (slit.expanded (1.2f), 1.5f);
    // A light-coloured shadow with no offset works as a glow around the slit.
    softShadow (g, slitShape, slitLight.withAlpha (0.9f), 5, {});
    g.setGradientFill (
        juce::ColourGradient (slitLight, 0.0f, slit.getY(), slitLight.withAlpha (0.7f), 0.0f, slit.getBottom(), false));
    g.fillPath (slitShape);

    // The caption area ends captionGap pixels left of the box, and the right-justified text ends
    // there.
    const juce::Rectangle<float> captionArea (
        bounds.getX() - static_cast<float> (layout::captionGap + layout::captionWidth), bounds.getY(),
        static_cast<float> (layout::captionWidth), bounds.getHeight());
    drawEngraved (g, placedText (caption, boldFont (11.5f), captionArea, juce::Justification::right, 0.3f),
                  captionOnMetal);
}

void drawStripSeat (juce::Graphics& g)
{
    const auto strip = mainLayout::stepStrip.toFloat();
    juce::Path seat;
    // The seat is 3 pixels larger than the strip on every side.
    seat.addRoundedRectangle (strip.expanded (3.0f), 4.0f);
    softShadow (g, seat, juce::Colours::black.withAlpha (0.9f), 6, {0, 2});
    g.setColour (juce::Colour (0xff141312));
    g.fillPath (seat);
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    // A light line half a pixel above the seat's bottom edge makes its lit lower lip.
    g.drawLine (strip.getX() - 2.0f, strip.getBottom() + 3.5f, strip.getRight() + 2.0f, strip.getBottom() + 3.5f, 1.0f);
}

// Fine scratches in the metal, mostly along its length, some catching the light.
void drawScratches (juce::Graphics& g, juce::Rectangle<float> area, int count)
{
    // The fixed seed gives the same scratches on every call, and each scratch takes exactly six
    // random numbers.
    juce::Random random (scratchSeed);
    for (int i = 0; i < count; ++i)
    {
        const juce::Point<float> start (area.getX() + random.nextFloat() * area.getWidth(),
                                        area.getY() + random.nextFloat() * area.getHeight());
        // Within ±0.25 radians (about ±14°) of horizontal.
        const float angle = (random.nextFloat() - 0.5f) * 0.5f;
        // Scratches are between 8 and 58 pixels long.
        const float length = 8.0f + 50.0f * random.nextFloat();
        const juce::Line<float> scratch (start,
                                         start + juce::Point<float> (std::cos (angle), std::sin (angle)) * length);
        // About 60% are light, and their alpha runs from 0.05 to 0.12.
        const bool lit = random.nextFloat() < 0.6f;
        g.setColour (
            (lit ? juce::Colours::white : juce::Colours::black).withAlpha (0.05f + 0.07f * random.nextFloat()));
        g.drawLine (scratch, 0.8f);
    }
}

void drawGroove (juce::Graphics& g, float y)
{
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    // A dark line with a light line one pixel below it, from x 16 to 784, reads as an engraved
    // groove.
    g.drawLine (16.0f, y, 784.0f, y, 1.0f);
    g.setColour (juce::Colours::white.withAlpha (0.14f));
    g.drawLine (16.0f, y + 1.0f, 784.0f, y + 1.0f, 1.0f);
}
} // namespace

juce::Image windowBackground()
{
    auto image = mottledMetal (layout::window.getWidth(), layout::window.getHeight(), metalSeed);
    juce::Graphics g (image);
    useWindowPixels (g);
    const auto whole = layout::window.toFloat();
    // Drawn before the sheen, light and vignette, so those overlays tone the scratches too.
    drawScratches (g, whole, 260);
    // A broad sheen across the metal from the upper left, as from a window.
    juce::ColourGradient sheen (juce::Colours::transparentWhite, 0.0f, 120.0f, juce::Colours::transparentWhite, 800.0f,
                                500.0f, false);
    // A faint white band at 42% of the way along the diagonal from (0, 120) to (800, 500); both
    // ends are clear.
    sheen.addColour (0.42, juce::Colours::white.withAlpha (0.07f));
    g.setGradientFill (sheen);
    g.fillRect (whole);
    lightFromAbove (g, whole, 0.08f, 0.3f);
    vignette (g, whole, 0.55f);

    drawGroove (g, layout::bottomGrooveY);
    drawStripSeat (g);
    drawOutputBracket (g);
    drawBoxCaption (g, "Pattern #", mainLayout::selectedPatternBox);
    drawBoxCaption (g, "# of Patterns:", mainLayout::patternCountBox);
    drawBoxCaption (g, "Pattern Speed:", mainLayout::patternSpeedBox);
    drawMakerEmblem (g, layout::makerEmblem);

    // The header comes after the metal fixtures and before the emblem, wordmark, plate and knob
    // seats that sit on the wood.
    drawHeader (g);
    drawProductEmblem (g, layout::emblem);
    drawWordmark (g, layout::wordmark);
    drawPresetPlate (g);
    drawKnobSeat (g, mainLayout::gainKnob, "GAIN");
    drawKnobSeat (g, mainLayout::mixKnob, "MIX");
    return image;
}

} // namespace gatevox::artwork
