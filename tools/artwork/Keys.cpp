/*
 * Draws the window's button faces into images with juce::Graphics. Most public functions start
 * from canvas, which is a copy of a given backdrop or a blank transparent picture; the step keys
 * use an opaque RGB picture instead. Each then switches the context to window pixels and paints
 * body, lettering and lights back to front, so later fills cover earlier ones. drawKeyBody gives
 * the raised keys their shared shadow, face gradient, gloss, rim and outline. The word is placed
 * as a path and filled twice, once offset and once in place, for an embossed or glowing look.
 * Pressed and on states change only colours and glows, never geometry.
 */
#include "tools/artwork/Keys.h"

#include "tools/artwork/Lettering.h"
#include "tools/artwork/Surface.h"

namespace gatevox::artwork
{
namespace
{
const juce::Colour lightKeyTop (0xffeeeeeb);
const juce::Colour lightKeyBottom (0xffb9b9b5);
const juce::Colour darkKeyTop (0xff3d3c3a);
const juce::Colour darkKeyBottom (0xff161615);
const juce::Colour wordGrey (0xffa9a9a6);
const juce::Colour wordLight (0xffd4d4d0);
const juce::Colour wordYellow (0xffffd83a);
const juce::Colour ledWindow (0xff2a2622);
const juce::Colour emptyKeyTop (0xff121110);
const juce::Colour emptyKeyBottom (0xff2e2c2a);
constexpr float lightKeyFontHeight = 12.0f;

// A valid backdrop fixes the picture's size, and width and height are then ignored; it is copied
// so drawing never touches the caller's image.
juce::Image canvas (int width, int height, const juce::Image& backdrop)
{
    if (backdrop.isValid())
        return backdrop.createCopy();
    return blankPicture (juce::Image::ARGB, width, height);
}

juce::Path roundedBody (juce::Rectangle<float> area, float corner)
{
    juce::Path body;
    body.addRoundedRectangle (area, corner);
    return body;
}

// A raised key: shadow, face gradient, a light rim along the top and a dark edge.
void drawKeyBody (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour top, juce::Colour bottom)
{
    const auto body = roundedBody (area, corner);
    // The shadow is painted before the face, so only the part outside the body, offset 1 px down,
    // stays visible.
    softShadow (g, body, juce::Colours::black.withAlpha (0.65f), 3, {0, 1});

    g.setGradientFill (juce::ColourGradient (top, 0.0f, area.getY(), bottom, 0.0f, area.getBottom(), false));
    g.fillPath (body);

    // The upper half catches more light, as on a gently domed face.
    juce::ColourGradient gloss (juce::Colours::white.withAlpha (0.22f), 0.0f, area.getY(),
                                juce::Colours::transparentWhite, 0.0f, area.getCentreY(), false);
    g.setGradientFill (gloss);
    // The gloss is the face inset by 1 px, cut to half its height, with a corner 1 px smaller. For
    // the dark button's 76 × 21 face at (3.5, 2.5) this gives 74 × 10.5 at (4.5, 3.5) with corner
    // 7.
    g.fillPath (roundedBody (area.reduced (1.0f).withHeight (area.getHeight() * 0.5f), corner - 1.0f));

    g.setColour (juce::Colours::white.withAlpha (0.35f));
    // The rim line starts and ends one corner radius in from the sides, so it follows only the
    // straight part of the top edge, 1 px below it.
    g.drawLine (area.getX() + corner, area.getY() + 1.0f, area.getRight() - corner, area.getY() + 1.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.75f));
    // The outline is stroked last so it sits over the gloss and the rim.
    g.strokePath (body, juce::PathStrokeType (1.0f));
}

// The window behind the step's light (10 x 5 at 13, 7 of the key), its lower
// edge catching the light as strongly as given.
void drawLightWindow (juce::Graphics& g, float edgeLight)
{
    // The window spans x 12 to 24 and y 6 to 13 of the key; the edge light runs 1 px in from each
    // side, half a pixel below its bottom at y 13.5.
    const juce::Rectangle<float> window (12.0f, 6.0f, 12.0f, 7.0f);
    g.setColour (ledWindow);
    g.fillRoundedRectangle (window, 1.5f);
    g.setColour (juce::Colours::white.withAlpha (edgeLight));
    g.drawLine (window.getX() + 1.0f, window.getBottom() + 0.5f, window.getRight() - 1.0f, window.getBottom() + 0.5f,
                1.0f);
}

void drawGlowingWord (juce::Graphics& g, const juce::Path& word, juce::Colour colour)
{
    // The glow is an unoffset shadow of the word in its own colour, painted first so the solid
    // letters sit on top.
    softShadow (g, word, colour.withAlpha (0.55f), 4, {});
    g.setColour (colour);
    g.fillPath (word);
}
} // namespace

juce::Image lightKey (const juce::String& word, bool pressed, int width, int height, const juce::Image& backdrop)
{
    auto image = canvas (width, height, backdrop);
    juce::Graphics g (image);
    useWindowPixels (g);
    // The face leaves room for its shadow below; its edges fall on pixel centres, so its outline stays sharp.
    const auto area = juce::Rectangle<float> (static_cast<float> (width), static_cast<float> (height))
                          .withTrimmedBottom (2.0f)
                          .reduced (1.5f);
    // Pressed brightens top and bottom by different amounts, so the gradient flattens as well as
    // lightens.
    drawKeyBody (g, area, 4.0f, pressed ? lightKeyTop.brighter (0.4f) : lightKeyTop,
                 pressed ? lightKeyBottom.brighter (0.25f) : lightKeyBottom);
    const auto text = placedText (word, boldFont (lightKeyFontHeight), area, juce::Justification::centred, 0.3f);
    g.setColour (juce::Colours::white.withAlpha (0.45f));
    // A pale copy one pixel lower, under the black word, makes the letters look pressed into the
    // face.
    g.fillPath (text, juce::AffineTransform::translation (0.0f, 1.0f));
    g.setColour (juce::Colours::black);
    g.fillPath (text);
    return image;
}

juce::Image darkButton (const juce::String& word, bool pressed, const juce::Image& backdrop)
{
    auto image = canvas (83, 27, backdrop);
    juce::Graphics g (image);
    useWindowPixels (g);
    // The face spans x 3.5 to 79.5 and y 2.5 to 23.5 of the 83 × 27 picture, leaving room around
    // it and below for the shadow.
    const juce::Rectangle<float> area (3.5f, 2.5f, 76.0f, 21.0f);
    drawKeyBody (g, area, 8.0f, pressed ? darkKeyTop.brighter (0.3f) : darkKeyTop,
                 pressed ? darkKeyBottom.brighter (0.3f) : darkKeyBottom);
    const auto text = placedText (word, boldFont (15.0f), area, juce::Justification::centred, 0.5f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    // Here the offset copy is dark and one pixel above, the reverse of the light key, to suit
    // light letters on a dark face.
    g.fillPath (text, juce::AffineTransform::translation (0.0f, -1.0f));
    g.setColour (pressed ? juce::Colours::white : wordLight);
    g.fillPath (text);
    return image;
}

juce::Image toolKey (const juce::String& word, bool on)
{
    // An empty image is never valid, so canvas always returns a blank transparent 60 × 25 picture
    // here.
    auto image = canvas (60, 25, {});
    juce::Graphics g (image);
    useWindowPixels (g);
    const juce::Rectangle<float> area (2.5f, 2.0f, 55.0f, 20.0f);
    drawKeyBody (g, area, 3.5f, darkKeyTop, darkKeyBottom);
    const auto text = placedText (word, boldFont (11.5f), area, juce::Justification::centred, 0.4f);
    if (on)
        drawGlowingWord (g, text, wordYellow);
    else
    {
        g.setColour (wordGrey);
        g.fillPath (text);
    }
    return image;
}

juce::Image layerKey (int digit, bool on)
{
    auto image = canvas (44, 36, {});
    juce::Graphics g (image);
    useWindowPixels (g);
    // The visible key is narrower than the picture: neighbouring layer keys overlap by 12 pixels.
    const juce::Rectangle<float> area (8.5f, 4.5f, 27.0f, 26.0f);
    if (on)
    {
        // The lit frame lies 2 px outside the key with a 5 px corner and is drawn before the body,
        // so the key covers the inner part of its glow.
        const auto frame = roundedBody (area.expanded (2.0f), 5.0f);
        softShadow (g, frame, wordYellow.withAlpha (0.8f), 5, {});
        g.setColour (wordYellow.withAlpha (0.9f));
        g.strokePath (frame, juce::PathStrokeType (1.5f));
    }
    drawKeyBody (g, area, 3.5f, darkKeyTop, darkKeyBottom);
    const auto text = placedText (juce::String (digit), boldFont (15.0f), area, juce::Justification::centred);
    if (on)
        drawGlowingWord (g, text, wordYellow);
    else
    {
        g.setColour (wordGrey);
        g.fillPath (text);
    }
    return image;
}

juce::Image stepKey (juce::Colour colour)
{
    // RGB has no alpha, so the whole 35 × 37 picture is opaque; the fill paints the one-pixel
    // margin around the cap in a darker shade.
    auto image = blankPicture (juce::Image::RGB, 35, 37);
    juce::Graphics g (image);
    useWindowPixels (g);
    g.fillAll (colour.darker (0.8f));

    const juce::Rectangle<float> cap (1.0f, 1.0f, 33.0f, 35.0f);
    g.setGradientFill (juce::ColourGradient (colour.brighter (0.25f), 0.0f, cap.getY(), colour.darker (0.3f), 0.0f,
                                             cap.getBottom(), false));
    g.fillRoundedRectangle (cap, 3.0f);

    // A shallow dish in the middle of the cap, lit from above.
    const auto dish = cap.reduced (4.0f).withTrimmedTop (8.0f);
    // The dish runs dark to light downward, the reverse of the cap, which makes it read as hollow.
    g.setGradientFill (juce::ColourGradient (colour.darker (0.18f), 0.0f, dish.getY(), colour.brighter (0.15f), 0.0f,
                                             dish.getBottom(), false));
    g.fillRoundedRectangle (dish, 3.0f);

    g.setColour (juce::Colours::white.withAlpha (0.45f));
    g.drawLine (3.0f, 1.6f, 32.0f, 1.6f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.drawRoundedRectangle (cap, 3.0f, 1.0f);

    // The window is drawn last so it lies over the cap; its edge light is 0.4 here against 0.12 on
    // the empty key.
    drawLightWindow (g, 0.4f);
    return image;
}

juce::Image emptyStepKey()
{
    auto image = blankPicture (juce::Image::RGB, 35, 37);
    juce::Graphics g (image);
    useWindowPixels (g);
    // The fill colours the margin outside the rounded hollow in the gradient's top colour.
    g.fillAll (emptyKeyTop);

    // Sunk below the strip: its upper wall in shadow, its lower edge catching the light.
    const juce::Rectangle<float> hollow (1.0f, 1.0f, 33.0f, 35.0f);
    g.setGradientFill (
        juce::ColourGradient (emptyKeyTop, 0.0f, hollow.getY(), emptyKeyBottom, 0.0f, hollow.getBottom(), false));
    g.fillRoundedRectangle (hollow, 3.0f);
    // A black band fading out over the top 6 px darkens the upper wall.
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.7f), 0.0f, hollow.getY(),
                                             juce::Colours::transparentBlack, 0.0f, hollow.getY() + 6.0f, false));
    g.fillRoundedRectangle (hollow.withHeight (6.0f), 3.0f);
    g.setColour (juce::Colours::white.withAlpha (0.16f));
    g.drawLine (4.0f, hollow.getBottom() - 0.5f, 31.0f, hollow.getBottom() - 0.5f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.drawRoundedRectangle (hollow, 3.0f, 1.0f);

    // A short dash where a key shows its slot's colour: no effect plays here.
    g.setColour (juce::Colours::white.withAlpha (0.14f));
    g.fillRoundedRectangle (12.5f, 23.0f, 10.0f, 2.0f, 1.0f);

    drawLightWindow (g, 0.12f);
    return image;
}

} // namespace gatevox::artwork
