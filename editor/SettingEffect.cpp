/*
 * Runs the slot's effect page. The constructor styles the kernel, route and envelope boxes, the
 * gain and pan knobs, and four parameter knobs, each paired with a box, then shows the slot
 * through refresh. User changes arrive in the listener callbacks, which send them as host
 * parameters through sendParameter. refresh reads the processor's model back. When the slot's
 * layout (its kernel id plus four parameter selections) differs from laidOut, refresh re-runs
 * showParameterChoices, which enables only parameters with a range and records the new laidOut.
 * Each knob's position and readout are derived from its parameter's stored minimum, value and
 * maximum.
 */
#include "editor/SettingEffect.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/ControlStyle.h"
#include "editor/EnvelopeDestinations.h"
#include "editor/FrequencyTravel.h"
#include "editor/Images.h"
#include "editor/KernelMenu.h"
#include "editor/ValueChange.h"
#include "editor/ValueText.h"
#include "kernels/KernelCatalogue.h"
#include "params/ParameterConversions.h"
#include "params/ParameterReadBack.h"

#include <cmath>

namespace gatevox
{
namespace
{
using Bounds = juce::Rectangle<int>;
using F = ParameterFamily;

const Bounds kernelBoxBounds{8, 32, 159, 24};
const Bounds continuousBounds{16, 60, 160, 24};
const Bounds layeringLabelBounds{4, 86, 94, 24};
const Bounds layeringBoxBounds{100, 89, 76, 18};
const Bounds envelopeLabelBounds{4, 110, 94, 24};
const Bounds envelopeBoxBounds{100, 112, 76, 18};
const Bounds gainBounds{198, 4, 40, 40};
const Bounds panBounds{261, 4, 40, 40};
// Each name centred under its knob.
const Bounds gainLabelBounds{190, 44, 56, 24};
const Bounds panLabelBounds{253, 44, 56, 24};
// Index p of knobBounds, parameterBoxBounds and parameterBoxNames belongs to knob p. Knob 0 sits
// on the top row beside gain and pan, knobs 1-3 on the second row, and each box lies just below
// its knob.
const std::array<Bounds, SettingEffect::numKnobs> knobBounds{
    {{328, 4, 40, 40}, {199, 75, 40, 40}, {263, 75, 40, 40}, {329, 75, 40, 40}}};
const std::array<Bounds, SettingEffect::numKnobs> parameterBoxBounds{
    {{318, 47, 57, 18}, {192, 120, 57, 18}, {255, 120, 57, 18}, {318, 120, 57, 18}}};
constexpr std::array<const char*, SettingEffect::numKnobs> parameterBoxNames{"Param Select 1", "Param Select 2",
                                                                             "Param Select 2", "Param Select 2"};
// The texture's area starts left of and above the panel, so its edges are clipped by the panel's
// bounds.
const juce::Rectangle<float> textureArea{-92.0f, -36.0f, 580.0f, 220.0f};
const juce::Rectangle<float> captionArea{4.0f, 4.0f, 112.0f, 24.0f};

const juce::Colour panelWash{0x7bffffff};
const juce::Colour lightText{0xffeaeaea};
const juce::Colour parameterText{0xffe6e6e6};
const juce::Colour knobThumb{0xff8b8b8b};
constexpr float sideLabelFontHeight = 14.0f;
constexpr float labelFontHeight = 15.0f;

// The order gives item ids 1-4. refresh clamps the stored route into 0-3 before adding 1, and
// comboBoxChanged subtracts 1 again before routeParameterOf.
const juce::StringArray routeNames{"Parallel", "Series A", "Series B", "Series C"};
// Envelope destination item ids from 4 upward belong to the knobs in order: 4 for the first knob,
// 7 for the fourth. showParameterChoices enables each one only while its knob has a parameter.
constexpr int firstParamDestinationId = 4;
const juce::String absent{"n/a"};
// Straight knobs move in 1/1024 steps. This is why showParameterChoices sends a default value read
// from the model rather than the knob's rounded position.
constexpr double knobStep = 1.0 / 1024.0;

// Gain 0-1 as a level in decibels.
[[nodiscard]] juce::String gainText (double gain)
{
    // For example, 0.5 gives 20 × log10(0.5) ≈ -6.0 dB. Zero or below reads "-inf dB" instead of
    // taking the log of zero.
    return gain > 0.0 ? juce::String (20.0 * std::log10 (gain), 1) + " dB" : juce::String ("-inf dB");
}

// Pan 0-1 as its side and distance from the centre: "L 40", "C", "R 25".
[[nodiscard]] juce::String panText (double pan)
{
    // Maps 0-1 onto -100 to 100. Pan 0.3 gives round(200 × -0.2) = -40, so "L 40"; 0.5 gives "C";
    // 1.0 gives "R 100".
    const int away = juce::roundToInt (200.0 * (pan - 0.5));
    return away == 0 ? juce::String ("C") : (away < 0 ? "L " : "R ") + juce::String (std::abs (away));
}

// Builds the String from the view's pointer and length together, since a string_view need not end
// in a null.
[[nodiscard]] juce::String toString (std::string_view text)
{
    return {text.data(), text.size()};
}
} // namespace

// The slot number is clamped, so 0 maps to index 0 and anything past the last slot maps to the
// last index.
SettingEffect::SettingEffect (int slotNumber, SkiptorAudioProcessor& owner)
    : slotIndex (std::clamp (slotNumber - 1, 0, numSlots - 1)), processor (owner)
{
    controlStyle::choiceBox (kernelBox, {});
    // The kernel box's item id is the kernel id plus 1, both when refresh shows it and when
    // chooseKernel reads it back.
    kernelMenu::fill (kernelBox);
    kernelBox.setTooltip ("Chooses the effect this slot runs, with its default settings");
    controlStyle::choiceBox (layeringBox, {});
    layeringBox.addItemList (routeNames, 1);
    controlStyle::choiceBox (envelopeBox, {});
    envelopeBox.addItemList (envelopeDestinationNames, 1);
    layeringBox.setTooltip ("Mixes the slot in parallel or runs it in one of three series chains");
    envelopeBox.setTooltip ("Chooses what the slot's envelope moves");
    for (auto* box : {&layeringBox, &envelopeBox})
        box->setColour (juce::ComboBox::textColourId, lightText);
    // All three boxes notify this page. refresh sets them with dontSendNotification, so only a
    // user's change reaches comboBoxChanged.
    for (auto* box : {&kernelBox, &layeringBox, &envelopeBox})
    {
        box->addListener (this);
        addAndMakeVisible (*box);
    }

    continuous.setButtonText ("Continuous LFO");
    continuous.setTooltip ("Lets the LFO run on instead of restarting each time the sequencer enters the slot");
    continuous.setColour (juce::ToggleButton::textColourId, lightText);
    continuous.addListener (this);
    addAndMakeVisible (continuous);

    for (auto* label : {&layeringLabel, &envelopeLabel, &gainLabel, &panLabel})
    {
        // The two labels beside boxes are right-aligned against their boxes; the gain and pan
        // names are centred under their knobs.
        const bool side = label == &layeringLabel || label == &envelopeLabel;
        controlStyle::label (*label, side ? sideLabelFontHeight : labelFontHeight);
        label->setJustificationType (side ? juce::Justification::centredRight : juce::Justification::centred);
        label->setColour (juce::Label::textColourId, lightText);
        addAndMakeVisible (*label);
    }

    for (auto* knob : {&gain, &pan})
    {
        controlStyle::knob (*knob, knobThumb);
        knob->addListener (this);
        addAndMakeVisible (*knob);
    }
    gain.textFromValueFunction = gainText;
    gain.setTooltip ("Sets the slot's output level");
    pan.textFromValueFunction = panText;
    pan.setTooltip ("Places the slot's output between left and right");
    for (std::size_t p = 0; p < knobs.size(); ++p)
    {
        auto& knob = knobs[p];
        controlStyle::knob (knob, knobThumb);
        knob.setColour (juce::TextEditor::textColourId, parameterText);
        // The readout captures the knob's index, so its text follows whatever parameter that
        // knob's box selects at the time, through knobText.
        knob.textFromValueFunction = [this, p] (double position) { return knobText (static_cast<int> (p), position); };
        knob.setTooltip ("Turns the kernel parameter chosen in the box below it");
        knob.addListener (this);
        addAndMakeVisible (knob);

        auto& box = parameterBoxes[p];
        box.setName (parameterBoxNames[p]);
        controlStyle::choiceBox (box, {});
        // Every box lists every kernel parameter with id = parameter index + 1. Parameters without
        // a range are later disabled rather than removed, which keeps the ids stable.
        for (int k = 0; k < numKernelParameters; ++k)
            box.addItem (toString (kernelParameterNames[static_cast<std::size_t> (k)]), k + 1);
        box.setColour (juce::ComboBox::textColourId, parameterText);
        box.setTextWhenNothingSelected (absent); // a fresh page, before any kernel laid out its knobs
        box.setTooltip ("Chooses which of the kernel's parameters the knob above turns");
        box.addListener (this);
        addAndMakeVisible (box);
    }

    texture = images::panelTexture();
    caption = images::filterEffectCaption();
    // laidOut starts as all zeros, which could equal a real slot layout. Passing true forces the
    // first layout regardless.
    refresh (true);
    setSize (600, 400);
}

void SettingEffect::resized()
{
    kernelBox.setBounds (kernelBoxBounds);
    continuous.setBounds (continuousBounds);
    layeringLabel.setBounds (layeringLabelBounds);
    layeringBox.setBounds (layeringBoxBounds);
    envelopeLabel.setBounds (envelopeLabelBounds);
    envelopeBox.setBounds (envelopeBoxBounds);
    gain.setBounds (gainBounds);
    pan.setBounds (panBounds);
    gainLabel.setBounds (gainLabelBounds);
    panLabel.setBounds (panLabelBounds);
    for (std::size_t p = 0; p < knobs.size(); ++p)
    {
        knobs[p].setBounds (knobBounds[p]);
        parameterBoxes[p].setBounds (parameterBoxBounds[p]);
    }
}

void SettingEffect::paint (juce::Graphics& g)
{
    g.fillAll (panelWash);
    // Images are centred and shrunk to fit their areas if needed, but never enlarged.
    const auto fit = juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize;
    g.drawImage (texture, textureArea, fit);
    g.drawImage (caption, captionArea, fit);
}

void SettingEffect::refresh (bool resyncing)
{
    auto& model = processor.getModel();
    auto& slot = model.slot (slotIndex);
    // A stored kernel id outside 0 to numKernels-1 shows as the nearest valid kernel.
    kernelBox.setSelectedId (std::clamp (slot.ints.read (SlotSettings::kernelId), 0, numKernels - 1) + 1,
                             juce::dontSendNotification);
    kernelMenu::tickChosenFamily (kernelBox);
    gain.setValue (slot.floats.read (SlotSettings::gain), juce::dontSendNotification);
    pan.setValue (slot.floats.read (SlotSettings::pan), juce::dontSendNotification);
    layeringBox.setSelectedId (std::clamp (slot.ints.read (SlotSettings::routeType), 0, routeNames.size() - 1) + 1,
                               juce::dontSendNotification);
    envelopeBox.setSelectedId (shownEnvelopeDestination (model.envelope (slotIndex).destination.read (0)),
                               juce::dontSendNotification);
    // The box is ticked when the slot's retrigger setting is 0, meaning the LFO is not restarted.
    continuous.setToggleState (slot.ints.read (SlotSettings::retrigger) == 0, juce::dontSendNotification);

    if (resyncing || slotLayout() != laidOut)
        showParameterChoices (false);
    // Knobs follow the model on each refresh, except disabled knobs and a knob held under the
    // mouse. Skipping the held knob stops the timer from pulling a drag back mid-gesture.
    for (std::size_t p = 0; p < knobs.size(); ++p)
        if (knobs[p].isEnabled() && !knobs[p].isMouseButtonDown())
            knobs[p].setValue (knobPosition (parameterBoxes[p].getSelectedId() - 1), juce::dontSendNotification);
}

// Position 0-1 of a parameter's value in its range; 0 without a range.
float SettingEffect::knobPosition (int parameter) const noexcept
{
    // -1, meaning no selection, and any other out-of-range index give position 0.
    if (parameter < 0 || parameter >= numKernelParameters)
        return 0.0f;
    const auto& store = processor.getModel().kernelParams (slotIndex);
    const auto k = static_cast<std::size_t> (parameter);
    const float low = store.minimum.read (k);
    // For example, minimum 20, maximum 20000 and value 1010 give 990 / 19980 ≈ 0.05. A zero-width
    // range yields a non-finite result, which becomes 0.
    const float position = (store.value.read (k) - low) / (store.maximum.read (k) - low);
    return std::isfinite (position) ? std::clamp (position, 0.0f, 1.0f) : 0.0f;
}

SettingEffect::Layout SettingEffect::slotLayout() const noexcept
{
    const auto& ints = processor.getModel().slot (slotIndex).ints;
    // Element 0 holds the kernel id; elements 1-4 hold each knob's stored selection, which is the
    // parameter index plus 1.
    Layout layout{ints.read (SlotSettings::kernelId)};
    for (std::size_t p = 0; p < SlotSettings::numKnobs; ++p)
        layout[1 + p] = ints.read (SlotSettings::paramSelect1 + p);
    return layout;
}

// A choice in the box always loads the kernel's defaults and ranges; the
// window's own showing of the box never notifies, so only a user's choice
// gets here.
void SettingEffect::chooseKernel()
{
    processor.chooseKernel (slotIndex, kernelBox.getSelectedId() - 1);
    kernelMenu::tickChosenFamily (kernelBox);
    // This must follow processor.chooseKernel, because showParameterChoices reads the ranges that
    // call loads.
    showParameterChoices (true);
    repaint();
}

// Lays the slot's parameters out on the knobs: parameters with a range are
// selectable in every box; with `sendChoices` the first four present ones go
// to knobs 1-4 (as a kernel choice does), otherwise each knob shows the
// parameter the slot selects for it.
void SettingEffect::showParameterChoices (bool sendChoices)
{
    auto& model = processor.getModel();
    const auto& store = model.kernelParams (slotIndex);
    const auto& slot = model.slot (slotIndex);
    std::array<bool, numKernelParameters> present{};
    for (std::size_t k = 0; k < present.size(); ++k)
        present[k] = std::abs (store.maximum.read (k)) > valueChangeThreshold;

    int nextPresent = 0;
    // A parameter shows on one knob only: a knob left selecting one that an
    // earlier knob shows (a kernel choice leaves the knobs it does not need
    // as they were) reads "n/a".
    std::array<bool, numKernelParameters> shown{};
    for (int p = 0; p < numKnobs; ++p)
    {
        auto& box = parameterBoxes[static_cast<std::size_t> (p)];
        auto& knob = knobs[static_cast<std::size_t> (p)];
        for (int k = 0; k < numKernelParameters; ++k)
            box.setItemEnabled (k + 1, present[static_cast<std::size_t> (k)]);

        int parameter = -1;
        if (sendChoices)
        {
            // Takes present parameters in order. With only parameters 0, 2 and 5 present, the
            // knobs get 0, 2 and 5, and the fourth knob gets -1 and reads "n/a".
            while (nextPresent < numKernelParameters && !present[static_cast<std::size_t> (nextPresent)])
                ++nextPresent;
            parameter = nextPresent < numKernelParameters ? nextPresent++ : -1;
        }
        else
        {
            // A stored selection is kept only if it is in range, present and not already shown on
            // an earlier knob.
            const int selected = slot.ints.read (SlotSettings::paramSelect1 + static_cast<std::size_t> (p)) - 1;
            if (selected >= 0 && selected < numKernelParameters && present[static_cast<std::size_t> (selected)] &&
                !shown[static_cast<std::size_t> (selected)])
                parameter = selected;
        }
        if (parameter >= 0)
            shown[static_cast<std::size_t> (parameter)] = true;

        const bool live = parameter >= 0;
        envelopeBox.setItemEnabled (firstParamDestinationId + p, live);
        box.setEnabled (live);
        knob.setEnabled (live);
        if (!live)
        {
            // A knob without a parameter is disabled, reads "n/a" and rests at position 0.
            box.setText (absent, juce::dontSendNotification);
            knob.setValue (0.0, juce::dontSendNotification);
            continue;
        }
        box.setSelectedId (parameter + 1, juce::dontSendNotification);
        // The travel is fitted before the value is set. Otherwise a frequency knob's position
        // would be rounded to the previous range's 1/1024 steps.
        fitTravel (p);
        knob.setValue (knobPosition (parameter), juce::dontSendNotification);
        if (sendChoices)
        {
            // The knob's selection is sent first, then the default value for that selection.
            sendParameter ({.family = F::kernelSelect, .slot = slotIndex, .selector = p},
                           selectorParameterOf (parameter + 1));
            // The value that selects the default exactly: the knob's own
            // position is rounded to its 1/1024 steps.
            const ParameterAddress value{.family = F::kernelValue, .slot = slotIndex, .selector = p};
            sendParameter (value, reportedParameterValue (processor.getModel(), parameterIndexOf (value)));
        }
    }
    // Recording the layout stops the next refresh from laying the knobs out again unless the model
    // changes.
    laidOut = slotLayout();
}

void SettingEffect::chooseParameter (int p)
{
    auto& box = parameterBoxes[static_cast<std::size_t> (p)];
    const int id = box.getSelectedId();
    // The new selection goes to the host. The knob's travel and position are then refitted to the
    // newly chosen parameter's range.
    sendParameter ({.family = F::kernelSelect, .slot = slotIndex, .selector = p}, selectorParameterOf (id));
    fitTravel (p);
    knobs[static_cast<std::size_t> (p)].setValue (knobPosition (id - 1), juce::dontSendNotification);
    // Keeps laidOut equal to the layout this page has just shown, so refresh does not undo the
    // choice.
    laidOut = slotLayout();
}

void SettingEffect::turnKnob (int p)
{
    // The host parameter receives the knob's 0-1 position, not the parameter's own value; knobText
    // converts positions with valueOfNormalisedPosition.
    sendParameter ({.family = F::kernelValue, .slot = slotIndex, .selector = p},
                   static_cast<float> (knobs[static_cast<std::size_t> (p)].getValue()));
}

// A knob on a parameter in hertz travels logarithmically over the
// parameter's range, and continuously (its low end would otherwise be one
// step wide); any other knob travels straight, in 1/1024 steps.
void SettingEffect::fitTravel (int p)
{
    auto& knob = knobs[static_cast<std::size_t> (p)];
    const int parameter = parameterBoxes[static_cast<std::size_t> (p)].getSelectedId() - 1;
    if (parameter < 0 || parameter >= numKernelParameters ||
        kernelParameterUnits[static_cast<std::size_t> (parameter)] != "Hz")
    {
        knob.setNormalisableRange ({0.0, 1.0, knobStep});
        return;
    }
    const auto& store = processor.getModel().kernelParams (slotIndex);
    const auto k = static_cast<std::size_t> (parameter);
    const double low = store.minimum.read (k);
    const double high = store.maximum.read (k);
    // An interval of 0.0 makes the frequency travel continuous. The skew comes from
    // FrequencyTravel, fitted to the parameter's low and high ends.
    knob.setNormalisableRange (travelRange (
        0.0, 1.0, FrequencyTravel::forRange (low, high, FrequencyTravel::designedCentre (low, high)), 0.0));
}

// The value a knob position gives its parameter, with the parameter's unit.
juce::String SettingEffect::knobText (int p, double position) const
{
    const int parameter = parameterBoxes[static_cast<std::size_t> (p)].getSelectedId() - 1;
    if (parameter < 0 || parameter >= numKernelParameters)
        return absent;
    const auto k = static_cast<std::size_t> (parameter);
    const auto& store = processor.getModel().kernelParams (slotIndex);
    // The readout uses the parameter's own units; trimEnd keeps trailing whitespace out of the
    // text.
    return valueText (valueOfNormalisedPosition (store, k, static_cast<float> (position)), kernelParameterUnits[k])
        .trimEnd();
}

void SettingEffect::comboBoxChanged (juce::ComboBox* box)
{
    // The route box's id is converted back to a 0-based route. The envelope box's id goes to
    // envelopeDestinationParameterOf unchanged. Any other box is matched against the four
    // parameter boxes.
    if (box == &kernelBox)
        chooseKernel();
    else if (box == &layeringBox)
        sendParameter ({.family = F::routeType, .slot = slotIndex}, routeParameterOf (layeringBox.getSelectedId() - 1));
    else if (box == &envelopeBox)
        sendParameter ({.family = F::envelopeDestination, .slot = slotIndex},
                       envelopeDestinationParameterOf (envelopeBox.getSelectedId()));
    else
        for (int p = 0; p < numKnobs; ++p)
            if (box == &parameterBoxes[static_cast<std::size_t> (p)])
                chooseParameter (p);
}

void SettingEffect::buttonClicked (juce::Button* button)
{
    if (button == &continuous)
        sendParameter ({.family = F::lfoContinuous, .slot = slotIndex}, continuous.getToggleState() ? 1.0f : 0.0f);
}

void SettingEffect::sliderValueChanged (juce::Slider* slider)
{
    // Gain and pan send their 0-1 slider values directly. Any other slider is looked up among the
    // knobs, and knobOf's -1 leaves unknown sliders ignored.
    if (slider == &gain || slider == &pan)
        sendParameter ({.family = slider == &pan ? F::slotPan : F::slotGain, .slot = slotIndex},
                       static_cast<float> (slider->getValue()));
    else if (const int p = knobOf (slider); p >= 0)
        turnKnob (p);
}

int SettingEffect::knobOf (const juce::Component* c) const noexcept
{
    for (int p = 0; p < numKnobs; ++p)
        if (c == &knobs[static_cast<std::size_t> (p)])
            return p;
    return -1;
}

void SettingEffect::sendParameter (ParameterAddress address, float value)
{
    // Each change is addressed by family, slot and selector, and parameterIndexOf turns that
    // address into the host parameter's index.
    processor.setParameterNotifyingHost (parameterIndexOf (address), value);
}

} // namespace gatevox
