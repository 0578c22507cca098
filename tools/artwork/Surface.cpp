/*
 * Provides the shared plumbing for pictures drawn at pictureScale times window resolution:
 * pictures are allocated at the scaled size, drawing contexts are scaled up so callers work in
 * window pixels, and finished pictures are scaled back down when drawn into another.
 * useWindowPixels multiplies by scale and drawPictureAt divides by it, so a picture drawn into a
 * context set up by useWindowPixels lands one picture pixel per picture pixel. shadePixels fills a
 * picture one pixel at a time through a callback. The other functions paint overlays (vignette,
 * light from above, soft shadows) or resample part of a picture into a new one.
 */
#include "tools/artwork/Surface.h"

namespace gatevox::artwork
{
namespace
{
// A float copy of pictureScale, for use in divisions.
constexpr float scale = static_cast<float> (pictureScale);
} // namespace

juce::Image blankPicture (juce::Image::PixelFormat format, int width, int height)
{
    return juce::Image (format, width * pictureScale, height * pictureScale, true);
}

void useWindowPixels (juce::Graphics& g)
{
    // addTransform composes with the context's existing transform, so calling this twice on one
    // context would scale by four.
    g.addTransform (juce::AffineTransform::scale (scale));
}

juce::Image shadePixels (int width, int height, juce::Image::PixelFormat format,
                         const std::function<juce::Colour (const Texel&)>& shade)
{
    auto image = blankPicture (format, width, height);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    // Loops over picture pixels, not window pixels: at scale 2 the callback runs four times for
    // each window pixel.
    for (int row = 0; row < pixels.height; ++row)
        for (int column = 0; column < pixels.width; ++column)
        {
            // The pixel's centre less half a window pixel: whole numbers when one pixel is one window pixel.
            const Texel texel{(static_cast<float> (column) + 0.5f) / scale - 0.5f,
                              (static_cast<float> (row) + 0.5f) / scale - 0.5f, column, row};
            pixels.setPixelColour (column, row, shade (texel));
        }
    return image;
}

void drawPictureAt (juce::Graphics& g, const juce::Image& picture, float x, float y)
{
    // The scale is applied before the translation, so x and y stay in window pixels.
    g.drawImageTransformed (picture, juce::AffineTransform::scale (1.0f / scale).translated (x, y));
}

juce::Colour rgb (float red, float green, float blue, float alpha)
{
    return juce::Colour::fromFloatRGBA (juce::jlimit (0.0f, 1.0f, red), juce::jlimit (0.0f, 1.0f, green),
                                        juce::jlimit (0.0f, 1.0f, blue), juce::jlimit (0.0f, 1.0f, alpha));
}

void vignette (juce::Graphics& g, juce::Rectangle<float> area, float strength)
{
    const auto centre = area.getCentre();
    // The gradient reaches full strength a little beyond the corners.
    const float reach = 0.62f * std::hypot (area.getWidth(), area.getHeight());
    juce::ColourGradient fade (juce::Colours::transparentBlack, centre.x, centre.y,
                               juce::Colours::black.withAlpha (strength), centre.x + reach, centre.y, true);
    // A clear stop at 0.55 keeps the middle untouched: within about 284 pixels of the centre in
    // the 800 by 233 example, nothing is darkened.
    fade.addColour (0.55, juce::Colours::transparentBlack);
    g.setGradientFill (fade);
    g.fillRect (area);
}

void lightFromAbove (juce::Graphics& g, juce::Rectangle<float> area, float highlight, float shadow)
{
    juce::ColourGradient light (juce::Colours::white.withAlpha (highlight), area.getX(), area.getY(),
                                juce::Colours::black.withAlpha (shadow), area.getX(), area.getBottom(), false);
    // The top 45% of the area fades from the highlight to clear; the rest fades from clear to the
    // shadow.
    light.addColour (0.45, juce::Colours::transparentBlack);
    g.setGradientFill (light);
    g.fillRect (area);
}

void softShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius, juce::Point<int> offset)
{
    // The shadow is blurred in the picture's own pixels and drawn back into
    // window pixels, so that it is as fine as the shape it follows.
    const float pixels = g.getInternalContext().getPhysicalPixelScaleFactor();
    // A copy of the shape measured in the context's physical pixels.
    auto fine = shape;
    fine.applyTransform (juce::AffineTransform::scale (pixels));
    const auto fineOffset = (offset.toFloat() * pixels).roundToInt();
    // At least one pixel, so a small radius at a low scale still blurs.
    const int fineRadius = juce::jmax (1, juce::roundToInt (static_cast<float> (radius) * pixels));
    // Bounds padded by the radius plus 2 pixels, so the blur is not cut off at the edge of the
    // layer.
    const auto area = (fine.getBounds().getSmallestIntegerContainer() + fineOffset).expanded (fineRadius + 2);

    juce::Image layer (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    {
        juce::Graphics layerGraphics (layer);
        // Shifts the layer's origin so that the path's coordinates fall inside it.
        layerGraphics.setOrigin (-area.getPosition());
        juce::DropShadow (colour, fineRadius, fineOffset).drawForPath (layerGraphics, fine);
    }
    // Moves the layer back to its position and undoes the physical scale, so the layer's pixels
    // map one to one onto the target's.
    g.drawImageTransformed (layer,
                            juce::AffineTransform::translation (area.getPosition().toFloat()).scaled (1.0f / pixels));
}

juce::Image resampledCrop (const juce::Image& source, juce::Rectangle<float> area, int width, int height)
{
    auto result = blankPicture (juce::Image::RGB, width, height);
    juce::Graphics g (result);
    useWindowPixels (g);
    // Requests JUCE's highest resampling quality for the scaled copy.
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // The source is in picture pixels, the area and the result's drawing in window pixels.
    g.drawImageTransformed (source, juce::AffineTransform::scale (1.0f / scale)
                                        .translated (-area.getX(), -area.getY())
                                        .scaled (static_cast<float> (width) / area.getWidth(),
                                                 static_cast<float> (height) / area.getHeight()));
    return result;
}

} // namespace gatevox::artwork
