/*
 * Builds and runs one slot's envelope page: a preview, three knobs for each segment, step labels,
 * the enable toggle and the destination box. Edits flow out through the listener callbacks. Each
 * callback maps its control to a parameter index with parameterIndexOf and sends the value with
 * setParameterNotifyingHost, and knob moves also update the preview straight away. refresh and
 * setKnob go the other way: they write the model's values into the controls without notifications,
 * so showing a value does not send it back to the host. Layout uses fixed pixel positions that
 * line the knobs up under the preview's segment columns.
 */
#include "editor/EnvelopeTab.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/ControlStyle.h"
#include "editor/EnvelopeDestinations.h"
#include "editor/Images.h"
#include "editor/ValueChange.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

#include <cmath>

namespace gatevox
{
namespace
{
using Bounds = juce::Rectangle<int>;

// The 368-pixel width holds four 92-pixel segments, matching the column spacing of the preview's
// grid.
const Bounds previewBounds{6, 4, 368, 80};
// Each segment's label and three knobs sit centred under its quarter of the
// preview, the knobs 4 pixels apart.
constexpr int segmentX = 6;
// Equals the preview's segment width, so each label and knob group sits under its own column.
constexpr int segmentWidth = 92;
constexpr int stepLabelY = 86;
constexpr int stepLabelHeight = 14;
constexpr int knobInset = 4;
// For segment 1, left is 98, so the knobs sit at 102, 131 and 160, and the last one ends at 185,
// inside its 98-190 column.
constexpr int knobPitch = 29;
constexpr int knobY = 101;
constexpr int knobSize = 25;
const std::array<juce::String, numEnvelopeSegments> stepLabelTexts{"STEPS 1:4", "STEPS 5:8", "STEPS 9:12",
                                                                   "STEPS 13:16"};
const Bounds enableBounds{8, 129, 140, 18};
const Bounds destinationLabelBounds{190, 129, 84, 18};
const Bounds destinationBounds{276, 129, 96, 18};

const std::array<const char*, knobsPerSegment> knobNames{"Start", "Bend", "End"};
// Each tip ends in a space because stepsOf is appended, giving for example "Sets the level at the
// start of steps 1-4".
const std::array<const char*, knobsPerSegment> knobTips{"Sets the level at the start of steps ",
                                                        "Bends the curve between the levels over steps ",
                                                        "Sets the level at the end of steps "};
const juce::Rectangle<float> textureArea{-92.0f, -36.0f, 580.0f, 220.0f};

const juce::Colour panelWash{0x7bffffff};
const juce::Colour labelText{0xfff5f5f5};
const juce::Colour destinationText{0xfff0f0f0};
const juce::Colour enableText{0xffd3d3d3};
constexpr float labelFontHeight = 13.0f;
constexpr float destinationFontHeight = 14.0f;

// "1-4" for segment 0.
[[nodiscard]] juce::String stepsOf (int g)
{
    // Segment 3 gives "13-16".
    return juce::String (4 * g + 1) + "-" + juce::String (4 * g + 4);
}
} // namespace

EnvelopeTab::EnvelopeTab (int number, SkiptorAudioProcessor& owner)
    : slotIndex (std::clamp (number - 1, 0, numSlots - 1)), processor (owner), preview (number)
{
    addAndMakeVisible (preview);
    for (std::size_t g = 0; g < knobs.size(); ++g)
        for (std::size_t k = 0; k < knobs[g].size(); ++k)
        {
            auto& knob = knobs[g][k];
            knob.setSliderStyle (juce::Slider::Rotary);
            knob.setRange (0.0, 1.0);
            knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 80, 20);
            // This text only labels a knob's value, since the knob has no text box; 0.456 gives
            // "Start 46 %".
            knob.textFromValueFunction = [name = juce::String (knobNames[k])] (double level)
            { return name + " " + juce::String (juce::roundToInt (100.0 * level)) + " %"; };
            knob.setTooltip (knobTips[k] + stepsOf (static_cast<int> (g)));
            knob.addListener (this);
            addAndMakeVisible (knob);
        }
    for (std::size_t g = 0; g < stepLabels.size(); ++g)
    {
        auto& label = stepLabels[g];
        label.setName ("new label");
        label.setText (stepLabelTexts[g], juce::dontSendNotification);
        controlStyle::label (label, labelFontHeight);
        label.setFont (juce::Font (labelFontHeight, juce::Font::bold));
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::textColourId, labelText);
        addAndMakeVisible (label);
    }
    enable.setButtonText ("Enable Envelope");
    enable.setTooltip ("Switches the slot's envelope on or off");
    enable.setColour (juce::ToggleButton::textColourId, enableText);
    enable.addListener (this);
    addAndMakeVisible (enable);
    controlStyle::label (destinationLabel, destinationFontHeight);
    destinationLabel.setJustificationType (juce::Justification::centredRight);
    destinationLabel.setColour (juce::Label::textColourId, destinationText);
    addAndMakeVisible (destinationLabel);
    controlStyle::choiceBox (destinationBox, {});
    destinationBox.addItemList (envelopeDestinationNames, 1);
    destinationBox.setTooltip ("Chooses what the slot's envelope moves");
    destinationBox.setColour (juce::ComboBox::textColourId, destinationText);
    destinationBox.addListener (this);
    addAndMakeVisible (destinationBox);

    texture = images::panelTexture();
    // refresh runs before setSize, so the controls already hold the model's values when the page
    // is first laid out and shown.
    refresh();
    setSize (600, 410);
}

void EnvelopeTab::resized()
{
    preview.setBounds (previewBounds);
    for (int g = 0; g < numEnvelopeSegments; ++g)
    {
        const int left = segmentX + segmentWidth * g;
        stepLabels[static_cast<std::size_t> (g)].setBounds (left, stepLabelY, segmentWidth, stepLabelHeight);
        for (int k = 0; k < knobsPerSegment; ++k)
            knobs[static_cast<std::size_t> (g)][static_cast<std::size_t> (k)].setBounds (
                left + knobInset + knobPitch * k, knobY, knobSize, knobSize);
    }
    enable.setBounds (enableBounds);
    destinationLabel.setBounds (destinationLabelBounds);
    destinationBox.setBounds (destinationBounds);
}

void EnvelopeTab::paint (juce::Graphics& g)
{
    g.fillAll (panelWash);
    g.drawImage (texture, textureArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
}

bool EnvelopeTab::envelopeOn() const noexcept
{
    // Any stored switch value above valueChangeThreshold counts as on, rather than only an exact
    // 1.
    return processor.getModel().envelope (slotIndex).switches.read (EnvelopeSettings::envelopeOn) >
           valueChangeThreshold;
}

void EnvelopeTab::refresh()
{
    const auto& settings = processor.getModel().envelope (slotIndex);
    enable.setToggleState (envelopeOn(), juce::dontSendNotification);
    for (int g = 0; g < numEnvelopeSegments; ++g)
        for (int k = 0; k < knobsPerSegment; ++k)
            setKnob (g, k, settings.knobs.read (EnvelopeSettings::knobIndex (g, k)));
    // shownEnvelopeDestination maps a stored 0 to "Gain". dontSendNotification keeps
    // comboBoxChanged from sending the shown value back to the host.
    destinationBox.setSelectedId (shownEnvelopeDestination (settings.destination.read (0)), juce::dontSendNotification);
}

void EnvelopeTab::setKnob (int g, int k, float value)
{
    preview.setKnob (g, k, value);
    auto& knob = knobs[static_cast<std::size_t> (std::clamp (g, 0, numEnvelopeSegments - 1))]
                      [static_cast<std::size_t> (std::clamp (k, 0, knobsPerSegment - 1))];
    // While the user drags this knob, model updates leave it alone so it does not jump under the
    // mouse.
    if (!knob.isMouseButtonDown())
        knob.setValue (value, juce::dontSendNotification);
}

void EnvelopeTab::sliderValueChanged (juce::Slider* slider)
{
    // Every knob is compared with the sender to find its segment and knob numbers.
    for (int g = 0; g < numEnvelopeSegments; ++g)
        for (int k = 0; k < knobsPerSegment; ++k)
            if (slider == &knobs[static_cast<std::size_t> (g)][static_cast<std::size_t> (k)])
            {
                const auto value = static_cast<float> (slider->getValue());
                processor.setParameterNotifyingHost (
                    parameterIndexOf (
                        {.family = ParameterFamily::envelopeKnob, .slot = slotIndex, .knob = k, .segment = g}),
                    value);
                // The preview follows the drag at once instead of waiting for the next refresh.
                preview.setKnob (g, k, value);
            }
}

void EnvelopeTab::buttonClicked (juce::Button* button)
{
    if (button == &enable)
        processor.setParameterNotifyingHost (
            parameterIndexOf ({.family = ParameterFamily::envelopeOn, .slot = slotIndex}),
            enable.getToggleState() ? 1.0f : 0.0f);
}

void EnvelopeTab::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &destinationBox)
        processor.setParameterNotifyingHost (
            parameterIndexOf ({.family = ParameterFamily::envelopeDestination, .slot = slotIndex}),
            envelopeDestinationParameterOf (destinationBox.getSelectedId()));
}

} // namespace gatevox
