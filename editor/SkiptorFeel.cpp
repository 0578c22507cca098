#include "editor/SkiptorFeel.h"

#include "editor/Images.h"

#include <cmath>

namespace gatevox
{
namespace
{
// A tick box is a small well sunk into the page, like the bars; its mark, in
// the window's amber, reaches out over its upper edge.
namespace tick
{
const juce::Colour wellTop{0xffc9c7c1};
const juce::Colour wellBottom{0xfff6f5f1};
const juce::Colour outline{0xff7c7a75};
const juce::Colour markEnabled{0xffe8701a};
const juce::Colour markDisabled{0xff9a9893};
constexpr float boxShare = 0.7f; // of the tick area's width and height
constexpr float cornerSize = 2.0f;
constexpr float markThickness = 2.5f;
constexpr float markGrid = 9.0f; // the mark's points lie on a 9 x 9 grid
} // namespace tick

// A box written in a light colour has a dark body, one written in a dark colour
// a light body, so that its text always reads; either way a chevron in the
// text's colour points down at the right, behind a fine divider.
struct BoxPalette
{
    juce::Colour top, bottom, outline, lip, divider;
};
const BoxPalette darkBox{juce::Colour (0xd9141312), juce::Colour (0xd92b2927), juce::Colour (0xff5e5b57),
                         juce::Colour (0x1fffffff), juce::Colour (0x30ffffff)};
const BoxPalette lightBox{juce::Colour (0xfffdfdfb), juce::Colour (0xffdedcd7), juce::Colour (0xff8f8d88),
                          juce::Colour (0x99ffffff), juce::Colour (0x2e000000)};
constexpr float boxCornerSize = 2.5f;
constexpr float boxPressedDarkening = 0.12f;
constexpr float chevronStrength = 0.8f; // of the text colour
constexpr float chevronShare = 0.3f;    // of the arrow square's side, each way from its centre
constexpr float chevronThickness = 1.6f;

constexpr float comboFontHeight = 12.0f;
constexpr float placeholderStrength = 0.8f;
constexpr float comboFontShare = 0.85f; // of the box's height, for boxes too low for 12 pixels
constexpr float darkTextBrightness = 0.5f;

// Knobs 90 to 100 pixels wide show the large cap, 90 pixels across; all others
// the small cap as large as they are. Each turns about the centre of its
// slider, which is also the centre of its picture.
namespace knob
{
constexpr int largeMinWidth = 90;
constexpr int largeMaxWidth = 100;
constexpr float largeSize = 90.0f;
constexpr float disabledOpacity = 0.35f;
} // namespace knob

// The bars (LinearBar, LinearBarVertical): a meter sunk into the page, lit in
// the window's amber from the start of the range, or from zero when the range
// spans it.
namespace meter
{
const juce::Colour wellTop{0xffcfcdc7};
const juce::Colour wellBottom{0xfff6f5f1};
const juce::Colour wellShadow{0x59000000};
const juce::Colour outline{0xff7c7a75};
const juce::Colour fillLight{0xffffb25a};
const juce::Colour fillDark{0xffe8701a};
const juce::Colour fillEdge{0xffa94a08};
const juce::Colour sheen{0x66ffffff};
constexpr float cornerSize = 2.5f;
constexpr float shadowDepth = 3.0f;
constexpr float hoverBrightening = 0.12f;
constexpr float disabledOpacity = 0.45f;
} // namespace meter

// The value bubble of a slider and the tooltips: a dark panel with light text,
// edged in the window's amber.
namespace popup
{
const juce::Colour top{0xf22a2826};
const juce::Colour bottom{0xf2151413};
const juce::Colour edge{0xccff8a2a};
const juce::Colour text{0xfff2eee4};
const juce::Colour tooltipOutline{0xff5e5b57};
constexpr float cornerSize = 4.0f;
constexpr float bubbleFontHeight = 14.0f;
constexpr float tooltipFontHeight = 13.0f;
constexpr float tooltipMaxWidth = 320.0f;
constexpr int tooltipPaddingX = 8;
constexpr int tooltipPaddingY = 4;
constexpr int tooltipGapX = 14; // from the mouse to the tip's near edge
constexpr int tooltipGapY = 18;
} // namespace popup

// The lists of the combo boxes: the same dark panel, the item under the mouse
// lit in amber.
namespace menu
{
const juce::Colour highlight{0xffe8801f};
const juce::Colour highlightedText{0xff141312};
const juce::Colour header{0xffffb25a};
constexpr float fontHeight = 14.0f;
} // namespace menu

void drawBoxBody (juce::Graphics& g, int width, int height, bool isDown, const juce::Rectangle<float>& button,
                  const juce::ComboBox& box)
{
    const auto ink = box.findColour (juce::ComboBox::textColourId);
    const auto& palette = ink.getPerceivedBrightness() < darkTextBrightness ? lightBox : darkBox;
    const float press = isDown ? boxPressedDarkening : 0.0f;
    const auto body = juce::Rectangle<float> ((float)width, (float)height).reduced (0.5f);

    g.setGradientFill (juce::ColourGradient (palette.top.darker (press), 0.0f, 0.0f, palette.bottom.darker (press),
                                             0.0f, (float)height, false));
    g.fillRoundedRectangle (body, boxCornerSize);
    g.setColour (palette.lip);
    g.drawHorizontalLine (height - 2, boxCornerSize, (float)width - boxCornerSize);
    g.setColour (palette.outline);
    g.drawRoundedRectangle (body, boxCornerSize, 1.0f);

    if (button.getWidth() < 1.0f)
        return;
    g.setColour (palette.divider);
    g.drawVerticalLine (juce::roundToInt (button.getX()), 4.0f, (float)height - 4.0f);

    const float size = juce::jmin (button.getWidth(), button.getHeight()) * chevronShare;
    const auto centre = button.getCentre();
    juce::Path chevron;
    chevron.startNewSubPath (centre.x - size, centre.y - size * 0.45f);
    chevron.lineTo (centre.x, centre.y + size * 0.55f);
    chevron.lineTo (centre.x + size, centre.y - size * 0.45f);
    g.setColour (ink.withMultipliedAlpha (box.isEnabled() ? chevronStrength : 0.4f * chevronStrength));
    g.strokePath (chevron,
                  juce::PathStrokeType (chevronThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::TextLayout tooltipLayout (const juce::String& text, juce::Colour colour)
{
    juce::AttributedString string;
    string.setJustification (juce::Justification::centredLeft);
    string.append (text, juce::Font (popup::tooltipFontHeight), colour);
    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (string, popup::tooltipMaxWidth);
    return layout;
}
} // namespace

SkiptorFeel::SkiptorFeel()
{
    // The slider's value bubble writes in the tooltip's text colour.
    setColour (juce::TooltipWindow::textColourId, popup::text);
    setColour (juce::TooltipWindow::backgroundColourId, popup::bottom.withAlpha (1.0f));
    setColour (juce::TooltipWindow::outlineColourId, popup::tooltipOutline);
    setColour (juce::BubbleComponent::backgroundColourId, popup::bottom);
    setColour (juce::BubbleComponent::outlineColourId, popup::edge);
    setColour (juce::PopupMenu::backgroundColourId, popup::bottom.withAlpha (1.0f));
    setColour (juce::PopupMenu::textColourId, popup::text);
    setColour (juce::PopupMenu::headerTextColourId, menu::header);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, menu::highlight);
    setColour (juce::PopupMenu::highlightedTextColourId, menu::highlightedText);
}

void SkiptorFeel::drawTickBox (juce::Graphics& g, juce::Component&, float x, float y, float w, float h, bool ticked,
                               bool isEnabled, bool, bool)
{
    const float size = tick::boxShare * w;
    const juce::Rectangle<float> box (x, y + (h - size) / 2.0f, size, tick::boxShare * h);

    g.setGradientFill (
        juce::ColourGradient (tick::wellTop, 0.0f, box.getY(), tick::wellBottom, 0.0f, box.getBottom(), false));
    g.fillRoundedRectangle (box, tick::cornerSize);
    g.setColour (tick::outline);
    g.drawRoundedRectangle (box, tick::cornerSize, 1.0f);

    if (!ticked)
        return;

    juce::Path mark;
    mark.startNewSubPath (1.5f, 3.0f);
    mark.lineTo (3.0f, 6.0f);
    mark.lineTo (6.0f, 0.0f);
    mark.applyTransform (juce::AffineTransform::scale (w / tick::markGrid, h / tick::markGrid).translated (x, y));

    g.setColour (isEnabled ? tick::markEnabled : tick::markDisabled);
    g.strokePath (
        mark, juce::PathStrokeType (tick::markThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void SkiptorFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isDown, int buttonX, int buttonY,
                                int buttonW, int buttonH, juce::ComboBox& box)
{
    drawBoxBody (g, width, height, isDown, juce::Rectangle<int> (buttonX, buttonY, buttonW, buttonH).toFloat(), box);
}

juce::Font SkiptorFeel::getComboBoxFont (juce::ComboBox& box)
{
    return juce::Font (juce::jmin (comboFontHeight, comboFontShare * (float)box.getHeight()));
}

// The classic look writes a box's text for "nothing chosen" in its own text
// colour at half strength, a pale grey on the light boxes that is hard to
// read; here it takes the box's text colour, lightened just enough to read
// as a placeholder.
void SkiptorFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    g.setColour (box.findColour (juce::ComboBox::textColourId).withMultipliedAlpha (placeholderStrength));
    const auto font = label.getLookAndFeel().getLabelFont (label);
    g.setFont (font);
    const auto area = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    g.drawFittedText (box.getTextWhenNothingSelected(), area, label.getJustificationType(),
                      juce::jmax (1, static_cast<int> (static_cast<float> (area.getHeight()) / font.getHeight())),
                      label.getMinimumHorizontalScale());
}

void SkiptorFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                    float startAngle, float endAngle, juce::Slider& slider)
{
    if (!(position >= 0.0f && position <= 1.0f)) // also refuses NaN
        return;

    const auto bounds = juce::Rectangle<int> (x, y, width, height).toFloat();
    const auto centre = bounds.getCentre();
    const bool large = width >= knob::largeMinWidth && width <= knob::largeMaxWidth;
    const float side = large ? knob::largeSize : juce::jmin (bounds.getWidth(), bounds.getHeight());

    const auto area = juce::Rectangle<float> (side, side).withCentre (centre);
    const auto turned =
        juce::AffineTransform::rotation (startAngle + position * (endAngle - startAngle), centre.x, centre.y);

    const juce::Graphics::ScopedSaveState saved (g);
    // A knob that controls nothing reads as switched off.
    g.setOpacity (slider.isEnabled() ? 1.0f : knob::disabledOpacity);
    if (large)
    {
        // The large cap keeps its light where it falls; only its pointer turns.
        g.drawImage (images::largeKnob(), area);
        g.addTransform (turned);
        g.drawImage (images::largeKnobPointer(), area);
        return;
    }
    g.addTransform (turned);
    g.drawImage (images::smallKnob(), area);
}

void SkiptorFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                    float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                    juce::Slider& slider)
{
    if (!slider.isBar())
    {
        LookAndFeel_V2::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    using namespace meter;
    const bool vertical = style == juce::Slider::LinearBarVertical;
    const auto well = slider.getLocalBounds().toFloat().reduced (0.5f);
    const juce::Graphics::ScopedSaveState saved (g);
    if (!slider.isEnabled())
        g.setOpacity (disabledOpacity);

    g.setGradientFill (juce::ColourGradient (wellTop, 0.0f, well.getY(), wellBottom, 0.0f, well.getBottom(), false));
    g.fillRoundedRectangle (well, cornerSize);

    // The lit part runs from the range's start (left, or bottom) or, when the
    // range spans zero, from zero, to the value.
    const auto range = slider.getRange();
    const bool fromZero = range.getStart() < 0.0 && range.getEnd() > 0.0;
    const float origin = fromZero ? static_cast<float> (slider.getPositionOfValue (0.0))
                                  : (vertical ? static_cast<float> (y + height) : static_cast<float> (x));
    const float low = juce::jmin (origin, sliderPos);
    const float high = juce::jmax (origin, sliderPos);
    const auto lit = vertical ? juce::Rectangle<float> ((float)x, low, (float)width, high - low)
                              : juce::Rectangle<float> (low, (float)y, high - low, (float)height);
    if (!lit.isEmpty())
    {
        const bool pointedAt = slider.isMouseOverOrDragging() && slider.isEnabled();
        const float lift = pointedAt ? hoverBrightening : 0.0f;
        g.setGradientFill (juce::ColourGradient (fillLight.brighter (lift), 0.0f, lit.getY(), fillDark.brighter (lift),
                                                 0.0f, lit.getBottom(), false));
        g.fillRect (lit);
        g.setColour (sheen);
        g.fillRect (lit.withHeight (1.0f));
        // The value's own edge.
        g.setColour (fillEdge);
        if (vertical)
            g.fillRect (lit.getX(), sliderPos - 0.5f, lit.getWidth(), 1.0f);
        else
            g.fillRect (sliderPos - 0.5f, lit.getY(), 1.0f, lit.getHeight());
    }

    // The well's upper wall casts a shadow into it.
    g.setGradientFill (juce::ColourGradient (wellShadow, 0.0f, well.getY(), wellShadow.withAlpha (0.0f), 0.0f,
                                             well.getY() + juce::jmin (shadowDepth, well.getHeight() / 3.0f), false));
    g.fillRoundedRectangle (well.withHeight (juce::jmin (shadowDepth, well.getHeight() / 3.0f)), cornerSize);
    g.setColour (outline);
    g.drawRoundedRectangle (well, cornerSize, 1.0f);
}

void SkiptorFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    using namespace popup;
    g.setGradientFill (
        juce::ColourGradient (top.withAlpha (1.0f), 0.0f, 0.0f, bottom.withAlpha (1.0f), 0.0f, (float)height, false));
    g.fillAll();
    g.setColour (tooltipOutline);
    g.drawRect (0, 0, width, height, 1);
}

juce::Font SkiptorFeel::getPopupMenuFont()
{
    return juce::Font (menu::fontHeight);
}

void SkiptorFeel::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                              const juce::Rectangle<float>& body)
{
    using namespace popup;
    juce::Path shape;
    shape.addBubble (body.reduced (0.5f), body.getUnion (juce::Rectangle<float> (tip.x, tip.y, 1.0f, 1.0f)), tip,
                     cornerSize, juce::jmin (12.0f, body.getWidth() * 0.2f, body.getHeight() * 0.5f));
    g.setGradientFill (juce::ColourGradient (top, 0.0f, body.getY(), bottom, 0.0f, body.getBottom(), false));
    g.fillPath (shape);
    g.setColour (edge);
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

juce::Font SkiptorFeel::getSliderPopupFont (juce::Slider&)
{
    return juce::Font (popup::bubbleFontHeight, juce::Font::bold);
}

juce::Rectangle<int> SkiptorFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                    juce::Rectangle<int> parentArea)
{
    using namespace popup;
    const auto layout = tooltipLayout (tipText, text);
    const int w = juce::roundToInt (layout.getWidth()) + 2 * tooltipPaddingX;
    const int h = juce::roundToInt (layout.getHeight()) + 2 * tooltipPaddingY;
    // Beside the mouse, on the side of it with more room.
    const int left = screenPos.x > parentArea.getCentreX() ? screenPos.x - w - tooltipGapX : screenPos.x + tooltipGapX;
    const int top =
        screenPos.y > parentArea.getCentreY() ? screenPos.y - h - tooltipGapY / 3 : screenPos.y + tooltipGapY;
    return juce::Rectangle<int> (left, top, w, h).constrainedWithin (parentArea);
}

void SkiptorFeel::drawTooltip (juce::Graphics& g, const juce::String& tipText, int width, int height)
{
    using namespace popup;
    // The tip's window is opaque: it fills every pixel, corners included.
    const auto area = juce::Rectangle<int> (width, height).toFloat();
    g.setGradientFill (
        juce::ColourGradient (top.withAlpha (1.0f), 0.0f, 0.0f, bottom.withAlpha (1.0f), 0.0f, (float)height, false));
    g.fillAll();
    g.setColour (tooltipOutline);
    g.drawRect (area, 1.0f);
    g.setColour (edge);
    g.fillRect (area.withWidth (2.0f).reduced (0.0f, 1.0f).withX (1.0f));
    tooltipLayout (tipText, text).draw (g, area.reduced ((float)tooltipPaddingX, (float)tooltipPaddingY));
}

} // namespace gatevox
