/*
 * Paints the SkiptorFeel look and feel into offscreen images and checks pixels: combo box bodies
 * and arrows, tick boxes, rotary knobs, linear bars and tooltips, and finally the sizes of the
 * bundled pictures. Each helper builds a JUCE component, attaches feel, paints it into an ARGB
 * image through render, and detaches feel with setLookAndFeel(nullptr) before the local component
 * goes out of scope. Tests then sample chosen pixels, scan for exact colours or compare
 * brightness, so they depend on the bounds and angles the feel draws with.
 */
#include "editor/SkiptorFeel.h"
#include "editor/Images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace gatevox
{
namespace
{
juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    // The true argument clears the image to full transparency, so any pixel with alpha above 0 was
    // drawn by draw. isEmpty relies on this.
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    draw (g);
    return image;
}

class SkiptorFeelTest : public ::testing::Test
{
protected:
    juce::Image comboBox (int width, int height, juce::Colour text = {})
    {
        juce::ComboBox box;
        box.setLookAndFeel (&feel);
        // A transparent colour, the default, leaves the box's own text colour in place, so that
        // case tests the feel's default.
        if (!text.isTransparent())
            box.setColour (juce::ComboBox::textColourId, text);
        box.setSize (width, height);
        auto image = render (width, height, [&] (juce::Graphics& g) { box.paintEntireComponent (g, false); });
        box.setLookAndFeel (nullptr);
        return image;
    }

    juce::Image tickBox (bool enabled, bool pointedAt)
    {
        juce::ToggleButton button;
        return render (18, 18,
                       [&] (juce::Graphics& g) {
                           // Called directly with ticked true and pointedAt passed for both the
                           // highlighted and down flags, so the button's own state plays no part.
                           feel.drawTickBox (g, button, 0.0f, 0.0f, 18.0f, 18.0f, true, enabled, pointedAt, pointedAt);
                       });
    }

    // A knob drawn as the window's sliders draw it: rotary, no text box, default angles.
    juce::Image knob (int size, double position)
    {
        juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        slider.setLookAndFeel (&feel);
        // A 0 to 1 range makes position the knob's proportion of its travel.
        slider.setRange (0.0, 1.0);
        slider.setValue (position, juce::dontSendNotification);
        slider.setSize (size, size);
        auto image = render (size, size, [&] (juce::Graphics& g) { slider.paintEntireComponent (g, false); });
        slider.setLookAndFeel (nullptr);
        return image;
    }

    // A bar as the slot pages draw one, without its text.
    juce::Image bar (juce::Slider::SliderStyle style, int width, int height, double minimum, double maximum,
                     double value)
    {
        juce::Slider slider (style, juce::Slider::NoTextBox);
        slider.setLookAndFeel (&feel);
        slider.setRange (minimum, maximum);
        slider.setValue (value, juce::dontSendNotification);
        slider.setSize (width, height);
        auto image = render (width, height, [&] (juce::Graphics& g) { slider.paintEntireComponent (g, false); });
        slider.setLookAndFeel (nullptr);
        return image;
    }

    SkiptorFeel feel;
};

// True only when every pixel has alpha 0. An image of zero size also counts as empty.
bool isEmpty (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;
    return true;
}

// The point at radius r from a square knob's centre in the direction of an
// angle measured clockwise from 12 o'clock.
juce::Colour along (const juce::Image& image, float angle, float r)
{
    // The -0.5 turns the continuous point into the pixel whose centre is nearest, since pixel x
    // covers x to x+1.
    const float centre = static_cast<float> (image.getWidth()) / 2.0f;
    return image.getPixelAt (juce::roundToInt (centre + r * std::sin (angle) - 0.5f),
                             juce::roundToInt (centre - r * std::cos (angle) - 0.5f));
}
} // namespace

// Light text gets a dark body, dark text (also the default) a light one; either
// way a chevron in the text's colour stands out in the square at the right.
TEST_F (SkiptorFeelTest, ComboBoxBodyContrastsWithItsTextAndShowsAnArrow)
{
    // Three light-text cases at window box sizes, one with dark text, and one with the default
    // text colour.
    const struct
    {
        int width, height;
        juce::Colour text;
        bool darkBody;
    } cases[] = {
        {57, 18, juce::Colour (0xffeaeaea), true},  {96, 16, juce::Colour (0xfff0f0f0), true},
        {126, 24, juce::Colour (0xffeaeaea), true}, {126, 24, juce::Colour (0xff111111), false},
        {142, 24, juce::Colour(), false},
    };
    for (const auto& c : cases)
    {
        const auto image = comboBox (c.width, c.height, c.text);
        // The body is sampled a third of the way across, left of the arrow square.
        const auto body = image.getPixelAt (c.width / 3, c.height / 2);
        EXPECT_EQ (body.getPerceivedBrightness() < 0.2f, c.darkBody) << c.width << " x " << c.height;
        EXPECT_EQ (body.getPerceivedBrightness() > 0.8f, !c.darkBody) << c.width << " x " << c.height;
        // The body must be nearly opaque, with alpha of at least 0xd0.
        EXPECT_GE (body.getAlpha(), 0xd0);
        float contrast = 0.0f;
        // Scans the right-hand square, as wide as the box is high and inset by 2 pixels, for any
        // pixel whose brightness differs from the body by more than 0.5. Only an arrow drawn there
        // can supply one.
        for (int x = c.width - c.height; x < c.width - 2; ++x)
            for (int y = 2; y < c.height - 2; ++y)
                contrast = juce::jmax (contrast, std::abs (image.getPixelAt (x, y).getPerceivedBrightness() -
                                                           body.getPerceivedBrightness()));
        EXPECT_GT (contrast, 0.5f) << c.width << " x " << c.height << ": no arrow";
    }

    // Held down, the body darkens.
    juce::ComboBox box;
    box.setColour (juce::ComboBox::textColourId, juce::Colours::black);
    // Draws with the button area at x 122, 20 wide, and samples at (60, 12) to its left. The
    // pressed body must be darker by more than 0.05.
    const auto body = [&] (bool pressed)
    {
        return render (142, 24,
                       [&] (juce::Graphics& g) { feel.drawComboBox (g, 142, 24, pressed, 122, 0, 20, 24, box); })
            .getPixelAt (60, 12);
    };
    EXPECT_LT (body (true).getBrightness() + 0.05f, body (false).getBrightness());
}

TEST_F (SkiptorFeelTest, ComboBoxFontIsTwelvePixelsInEveryBoxOfTheWindow)
{
    for (int height : {16, 18, 20, 24})
    {
        juce::ComboBox box;
        box.setSize (57, height);
        EXPECT_FLOAT_EQ (feel.getComboBoxFont (box).getHeight(), 12.0f) << height;
    }
    // A 10-pixel box gets 8.5, below the 12 used by every taller box tested.
    juce::ComboBox low;
    low.setSize (57, 10);
    EXPECT_FLOAT_EQ (feel.getComboBoxFont (low).getHeight(), 8.5f);
}

TEST_F (SkiptorFeelTest, TickIsAmberGreyedWhenDisabledAndIgnoresThePointer)
{
    // Looks for an exact ARGB match anywhere in the image.
    const auto shows = [] (const juce::Image& image, juce::uint32 colour)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getARGB() == colour)
                    return true;
        return false;
    };
    // The enabled tick must contain its colour exactly. A disabled one must contain the grey and
    // none of the enabled colour.
    EXPECT_TRUE (shows (tickBox (true, false), 0xffe8701au));
    EXPECT_TRUE (shows (tickBox (false, false), 0xff9a9893u));
    EXPECT_FALSE (shows (tickBox (false, false), 0xffe8701au));

    // When disabled, the pointer flags must change no pixel at all.
    const auto still = tickBox (false, false);
    const auto pointed = tickBox (false, true);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ (still.getPixelAt (x, y).getARGB(), pointed.getPixelAt (x, y).getARGB()) << x << ", " << y;
}

TEST_F (SkiptorFeelTest, KnobPointerTurnsFromLowerLeftThroughTopToLowerRight)
{
    constexpr float pi = juce::MathConstants<float>::pi;
    // The small knob's white pointer lies between its centre cap and its rim.
    const auto pointerAt = [] (const juce::Image& image, float angle)
    { return along (image, angle, 14.0f).getBrightness() > 0.8f; };

    // Position 0 points at 1.2 pi (7 o'clock), 0.5 at 2 pi (12 o'clock) and 1 at 2.8 pi (5
    // o'clock).
    const struct
    {
        double position;
        float angle;
    } cases[] = {{0.0, 1.2f * pi}, {0.5, 2.0f * pi}, {1.0, 2.8f * pi}};

    for (const auto& c : cases)
    {
        const auto image = knob (40, c.position);
        EXPECT_TRUE (pointerAt (image, c.angle)) << c.position;
        // Each image must also lack the pointer at the other two angles, so a bright mark at every
        // angle cannot pass.
        for (const auto& other : cases)
        {
            if (other.position == c.position)
                continue;
            EXPECT_FALSE (pointerAt (image, other.angle)) << c.position << " at " << other.position;
        }
    }

    // The large cap's orange pointer points straight up at the middle position.
    const auto large = along (knob (94, 0.5), 0.0f, 22.0f);
    EXPECT_GT (large.getRed(), 0xc0);
    EXPECT_LT (large.getBlue(), 0x60);
}

// A knob turns about its picture's centre: wherever it points, its solid body
// stays centred in the slider, for the large cap (in a 94-pixel slider) and the small one.
TEST_F (SkiptorFeelTest, KnobBodyStaysCentredAsItTurns)
{
    for (int size : {94, 40})
        for (double position : {0.0, 0.25, 0.5, 1.0})
        {
            const auto image = knob (size, position);
            // Bounding box of the fully opaque pixels. Its centre must lie within half a pixel of
            // the image centre for both knob sizes.
            juce::Rectangle<int> solid;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (image.getPixelAt (x, y).getAlpha() == 255)
                        solid = solid.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1)
                                                : solid.getUnion (juce::Rectangle<int> (x, y, 1, 1));
            EXPECT_NEAR (solid.toFloat().getCentreX(), static_cast<float> (size) / 2.0f, 0.5f)
                << size << " at " << position;
            EXPECT_NEAR (solid.toFloat().getCentreY(), static_cast<float> (size) / 2.0f, 0.5f)
                << size << " at " << position;
        }
}

// A bar is lit from the start of its range, or from zero when the range spans
// zero (the LFO phase), to its value: at zero a phase bar shows nothing lit.
TEST_F (SkiptorFeelTest, BarIsLitFromZeroOrItsStartToTheValue)
{
    // Lit means red above 0xd0 and blue below 0x80.
    const auto lit = [] (juce::Colour c) { return c.getRed() > 0xd0 && c.getBlue() < 0x80; };
    // The -6.28 to 6.28 range spans zero, so lighting starts from the middle. On a 100-pixel bar,
    // 4.71 lights from 50 to about 87.5, which reaches the sample at 75 but not the one at 25;
    // -4.71 does the opposite. For 0 to 20 at 10, pixels 0 to 50 are lit, so only the start sample
    // is.
    const struct
    {
        juce::Slider::SliderStyle style;
        double minimum, maximum, value;
        bool nearStartLit, nearEndLit;
    } cases[] = {
        {juce::Slider::LinearBar, -6.28, 6.28, 0.0, false, false},
        {juce::Slider::LinearBar, -6.28, 6.28, 4.71, false, true},
        {juce::Slider::LinearBar, -6.28, 6.28, -4.71, true, false},
        {juce::Slider::LinearBar, 0.0, 20.0, 0.0, false, false},
        {juce::Slider::LinearBar, 0.0, 20.0, 10.0, true, false},
        {juce::Slider::LinearBar, 0.0125, 1.0, 1.0, true, true},
        {juce::Slider::LinearBarVertical, 0.0, 1.0, 0.5, true, false},
    };
    for (const auto& c : cases)
    {
        const bool vertical = c.style == juce::Slider::LinearBarVertical;
        const auto image = vertical ? bar (c.style, 10, 100, c.minimum, c.maximum, c.value)
                                    : bar (c.style, 100, 10, c.minimum, c.maximum, c.value);
        // A quarter of the way in from the start (left, or bottom) and from the end.
        const auto nearStart = vertical ? image.getPixelAt (5, 75) : image.getPixelAt (25, 5);
        // The vertical bar's start is at the bottom, so y 75 is near the start and y 25 near the
        // end.
        const auto nearEnd = vertical ? image.getPixelAt (5, 25) : image.getPixelAt (75, 5);
        EXPECT_EQ (lit (nearStart), c.nearStartLit) << c.minimum << " to " << c.maximum << " at " << c.value;
        EXPECT_EQ (lit (nearEnd), c.nearEndLit) << c.minimum << " to " << c.maximum << " at " << c.value;
    }
}

TEST_F (SkiptorFeelTest, TooltipIsADarkPanelThatHoldsItsText)
{
    const juce::String tip ("Turns the kernel parameter chosen in the box above");
    // Mouse at (100, 100) inside an 800 by 500 area.
    const auto bounds = feel.getTooltipBounds (tip, {100, 100}, {0, 0, 800, 500});
    // Wider than the single word "parameter" in a 13-point font, and capped at 340 pixels.
    EXPECT_GT (bounds.getWidth(), juce::Font (13.0f).getStringWidth ("parameter"));
    EXPECT_LE (bounds.getWidth(), 340);
    EXPECT_GE (bounds.getHeight(), 20);
    EXPECT_GE (bounds.getX(), 100) << "beside the mouse, not under it";

    const auto image =
        render (bounds.getWidth(), bounds.getHeight(),
                [&] (juce::Graphics& g) { feel.drawTooltip (g, tip, bounds.getWidth(), bounds.getHeight()); });
    // Near the top-right corner, away from the text, the panel must be dark.
    EXPECT_LT (image.getPixelAt (bounds.getWidth() - 3, 2).getPerceivedBrightness(), 0.2f);
    // The brightest pixel along the middle row must come from the light text.
    float brightest = 0.0f;
    for (int x = 0; x < bounds.getWidth(); ++x)
        brightest = juce::jmax (brightest, image.getPixelAt (x, bounds.getHeight() / 2).getPerceivedBrightness());
    EXPECT_GT (brightest, 0.8f) << "light text";
}

TEST_F (SkiptorFeelTest, KnobOutsideItsRangeIsNotDrawn)
{
    juce::Slider slider;
    // Out-of-range positions and NaN must each leave the transparent image untouched.
    for (float position : {-0.01f, 1.01f, std::nanf ("")})
        EXPECT_TRUE (isEmpty (render (40, 40,
                                      [&] (juce::Graphics& g)
                                      {
                                          feel.drawRotarySlider (g, 0, 0, 40, 40, position,
                                                                 1.2f * juce::MathConstants<float>::pi,
                                                                 2.8f * juce::MathConstants<float>::pi, slider);
                                      })))
            << position;
}

// Sizes in window pixels: every picture has twice as many pixels each way.
TEST (Images, EveryPictureDecodesAtTwiceItsSize)
{
    // The expected size of each picture in window pixels.
    const struct
    {
        const char* name;
        juce::Image image;
        int width;
        int height;
    } pictures[] = {
        {"window background", images::windowBackground(), 800, 500},
        {"reset", images::resetKey (false), 51, 24},
        {"reset pressed", images::resetKey (true), 51, 24},
        {"copy", images::copyKey (false), 51, 24},
        {"copy pressed", images::copyKey (true), 51, 24},
        {"paste", images::pasteKey (false), 51, 24},
        {"paste pressed", images::pasteKey (true), 51, 24},
        {"fill", images::fillKey (false), 83, 27},
        {"fill pressed", images::fillKey (true), 83, 27},
        {"draw", images::drawTool (false), 60, 25},
        {"draw on", images::drawTool (true), 60, 25},
        {"delete", images::deleteTool (false), 60, 25},
        {"delete on", images::deleteTool (true), 60, 25},
        {"layer 1", images::layerKey (0, false), 44, 36},
        {"layer 2 on", images::layerKey (1, true), 44, 36},
        {"layer 3", images::layerKey (2, false), 44, 36},
        {"layer 4 on", images::layerKey (3, true), 44, 36},
        {"strip", images::stripBackground(), 657, 54},
        {"Fx 1", images::stepKey (0), 35, 37},
        {"Fx 5", images::stepKey (4), 35, 37},
        {"empty step", images::emptyStepKey(), 35, 37},
        {"slot backdrop", images::slotBackdrop(), 762, 230},
        {"preview screen", images::previewScreen(), 300, 203},
        {"panel texture", images::panelTexture(), 580, 220},
        {"Filter/Effect caption", images::filterEffectCaption(), 139, 26},
        {"large knob", images::largeKnob(), 90, 90},
        {"large knob pointer", images::largeKnobPointer(), 90, 90},
        {"small knob", images::smallKnob(), 40, 40},
        {"settings background", images::settingsBackground(), 800, 233},
        {"settings emblem", images::settingsEmblem(), 150, 150},
    };
    for (const auto& p : pictures)
    {
        ASSERT_TRUE (p.image.isValid()) << p.name;
        // Each decoded image is pictureScale times its window size in each direction.
        EXPECT_EQ (p.image.getWidth(), images::pictureScale * p.width) << p.name;
        EXPECT_EQ (p.image.getHeight(), images::pictureScale * p.height) << p.name;
    }

    // Every layer and slot has its own picture; out-of-range numbers fall on the nearest.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (images::layerKey (i, true).isValid() && images::layerKey (i, false).isValid()) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE (images::stepKey (i).isValid()) << i;
    // A single-pixel spot check: stepKey(9) must match stepKey(4), and layerKey(-1) must match
    // layerKey(0), at a pixel inside the scaled images.
    EXPECT_EQ (images::stepKey (9).getPixelAt (34, 60), images::stepKey (4).getPixelAt (34, 60));
    EXPECT_EQ (images::layerKey (-1, true).getPixelAt (44, 36), images::layerKey (0, true).getPixelAt (44, 36));
}

} // namespace gatevox
