#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace gatevox::artwork
{

// Every picture has this many pixels to each pixel of the window, so that it
// stays sharp on a window scaled up to twice its size. Sizes, positions and
// feature sizes in the drawing code are in window pixels.
constexpr int pictureScale = 2;

// A picture width x height window pixels large, transparent or black.
juce::Image blankPicture (juce::Image::PixelFormat format, int width, int height);

// Makes a context that draws into a picture take window pixels.
void useWindowPixels (juce::Graphics& g);

// One pixel of a picture being shaded: where it lies in window pixels, and its
// own column and row for grain that is independent per pixel.
struct Texel
{
    float x;
    float y;
    int column;
    int row;
};

// Builds a picture width x height window pixels large pixel by pixel from a
// shading function.
juce::Image shadePixels (int width, int height, juce::Image::PixelFormat format,
                         const std::function<juce::Colour (const Texel&)>& shade);

// Draws a picture with its top left corner at (x, y), at its size in window pixels.
void drawPictureAt (juce::Graphics& g, const juce::Image& picture, float x, float y);

// A colour from red, green and blue in 0-1, clamped.
juce::Colour rgb (float red, float green, float blue, float alpha = 1.0f);

// Darkens the corners and edges of an area, as light falling off away from its centre.
void vignette (juce::Graphics& g, juce::Rectangle<float> area, float strength);

// A linear light from above: brighter at the top, darker at the bottom.
void lightFromAbove (juce::Graphics& g, juce::Rectangle<float> area, float highlight, float shadow);

// A soft blurred shadow of a shape, drawn before the shape itself, at the
// resolution of the picture it is drawn into.
void softShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius, juce::Point<int> offset);

// A part of a picture (in window pixels) resampled to a picture width x height
// window pixels large, e.g. the window's background behind a key.
juce::Image resampledCrop (const juce::Image& source, juce::Rectangle<float> area, int width, int height);

} // namespace gatevox::artwork
