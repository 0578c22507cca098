#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace gatevox
{

// The window's look-and-feel: its own tick boxes, combo boxes and their lists,
// knobs, bars, value bubbles and tooltips; every other control keeps the
// classic drawing and colours.
// The classic look is LookAndFeel_V2 in this framework (the bare LookAndFeel is abstract).
class SkiptorFeel final : public juce::LookAndFeel_V2, public juce::DeletedAtShutdown
{
public:
    SkiptorFeel();

    void drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool isMouseOver, bool isDown) override;

    void drawComboBox (juce::Graphics& g, int width, int height, bool isDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox& box) override;

    juce::Font getComboBoxFont (juce::ComboBox& box) override;

    void drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider& slider) override;

    // Bars as meters; the other linear styles keep the classic drawing.
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    void drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    juce::Font getSliderPopupFont (juce::Slider& slider) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SkiptorFeel)
};

} // namespace gatevox
