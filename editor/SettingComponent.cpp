/*
 * Builds one slot's LFO page: waveform and snap-interval boxes, frequency, phase, duty and floor
 * bar sliders, a Snap toggle, a waveform preview and two inner tabs for the slot's effect and
 * envelope. Controls are filled from the processor's model without notifications. User changes go
 * back as host-notified parameters through sendParameter, converted where needed. refresh re-reads
 * the readouts on every call, but the shape controls, effect and envelope only for the current
 * tab's slot or during a resync. The preview draws from its own shown cache, replaced and
 * repainted whenever phase, duty or floor change.
 */
#include "editor/SettingComponent.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/ControlStyle.h"
#include "editor/FrequencyTravel.h"
#include "editor/Images.h"
#include "editor/SnapInterval.h"
#include "editor/ValueChange.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

#include <cmath>

namespace gatevox
{
namespace
{
using Bounds = juce::Rectangle<int>;

// The LFO's screen at the left with its frequency below; the waveform, the
// shape controls it takes, the phase and the snap grid in the middle column.
const Bounds waveformLabelBounds{7, 20, 150, 22};
const Bounds previewBounds{15, 52, 166, 92};
const Bounds frequencyLabelBounds{6, 156, 100, 22};
const Bounds snapBounds{120, 156, 64, 22};
const Bounds frequencyBounds{8, 180, 176, 24};
const Bounds waveformTypeLabelBounds{198, 20, 150, 22};
const Bounds waveformBoxBounds{200, 42, 142, 24};
const Bounds dutyLabelBounds{198, 70, 72, 16};
const Bounds dutyBounds{272, 73, 70, 10};
const Bounds floorLabelBounds{198, 88, 72, 16};
const Bounds floorBounds{272, 91, 70, 10};
const Bounds phaseLabelBounds{198, 108, 150, 22};
const Bounds phaseBounds{200, 130, 142, 24};
const Bounds snapIntervalLabelBounds{198, 158, 150, 22};
const Bounds snapIntervalBoxBounds{200, 180, 142, 24};
const Bounds innerTabBounds{360, 24, 384, 174};
const juce::Rectangle<float> backdropArea{0.0f, -4.0f, 752.0f, 228.0f};
const juce::Rectangle<float> screenArea{4.0f, 42.0f, 188.0f, 108.0f};

constexpr int innerTabDepth = 26;
const juce::Colour innerTabColour{0xffd3d3d3};
const juce::Colour pageTop{0xfff9f9f9};
const juce::Colour pageBottom{0xaa333333};
constexpr float backdropOpacity = 0.503f;
const juce::Colour barTrack{0xfffffefe};
const juce::Colour barFill{0xff6b6b6b};
// The frequency and phase values are written over the bar's near-white track:
// light grey there cannot be read, so both read in dark grey.
const juce::Colour valueText{0xff2b2b2b};
const juce::Colour phaseOutline{0x95aeaeae};
const juce::Colour shapeOutline{0xffa1a1a1};
constexpr float labelFontHeight = 14.0f;
constexpr float shapeLabelFontHeight = 12.9f;

const juce::StringArray waveformNames{"Sine",        "Triangle",    "Saw",         "Inverse Saw", "Square",
                                      "Waveform #1", "Waveform #2", "Waveform #3", "Waveform #4", "Waveform #5",
                                      "Waveform #6", "Waveform #7", "Waveform #8"};
constexpr double knobStep = 1.0 / 1024.0;
constexpr double maxFrequency = maxLfoFrequency;
constexpr double minFloor = 0.0125;
// Phase runs from -6.28 to 6.28 radians, and the parameter maps that span onto 0..1.
constexpr double phaseLimit = 6.28;
// The stored phase is multiplied by this to give the slider's radians.
constexpr double twoPi = 6.2831853;

// Waveforms whose shape takes a duty cycle, and those that also take a floor.
[[nodiscard]] bool takesDuty (std::int32_t w) noexcept
{
    // Waveform numbers are zero-based, in the order of waveformNames: Sine (0) and Saw through
    // Waveform #2 (2-6) take a duty cycle.
    return w == 0 || (w >= 2 && w <= 6);
}
[[nodiscard]] bool takesFloor (std::int32_t w) noexcept
{
    // Saw, Inverse Saw and Square (2-4) also take a floor; Triangle (1) and Waveform #3 onwards
    // take neither.
    return w >= 2 && w <= 4;
}

void barSlider (juce::Slider& slider, double minimum, double maximum, double step)
{
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setRange (minimum, maximum, step);
    slider.setColour (juce::Slider::trackColourId, barTrack);
    slider.setColour (juce::Slider::thumbColourId, barFill);
}

// The frequency slider's travel: logarithmic, centred on sqrt (0.1 x 20) Hz.
[[nodiscard]] juce::NormalisableRange<double> frequencyRange (double interval)
{
    return travelRange (
        0.0, maxFrequency,
        FrequencyTravel::forRange (0.0, maxFrequency, FrequencyTravel::designedCentre (0.0, maxFrequency)), interval);
}

[[nodiscard]] juce::String percentText (double share)
{
    // One decimal place: a share of 0.375 reads "37.5 %".
    return juce::String (100.0 * share, 1) + " %";
}

// The phase reads and is typed in degrees; the slider holds radians.
const juce::String degreeSign{juce::CharPointer_UTF8 ("\xc2\xb0")};
[[nodiscard]] juce::String degreesText (double radians)
{
    // Rounded to whole degrees: 0.5 radians reads as 29 degrees.
    return juce::String (juce::roundToInt (juce::radiansToDegrees (radians))) + degreeSign;
}
[[nodiscard]] double radiansOfText (const juce::String& text)
{
    // Text such as " 90 " is trimmed and read as 90 degrees, about 1.571 radians.
    return juce::degreesToRadians (text.trim().getDoubleValue());
}
} // namespace

// Slot numbers are 1-based and clamped into 1..numSlots; slotIndex is that minus 1, and the effect
// and envelope pages take the 1-based number again.
SettingComponent::SettingComponent (int slotNumber, SkiptorAudioProcessor& owner)
    : slotIndex (std::clamp (slotNumber, 1, numSlots) - 1), processor (owner), preview (owner, slotIndex),
      effect (slotIndex + 1, owner), envelope (slotIndex + 1, owner)
{
    // Controls are built before showInitialValues fills them, so each already has its range and
    // text functions when its first value arrives.
    buildControls();
    backdrop = images::slotBackdrop();
    screen = images::previewScreen();
    showInitialValues();
    setSize (width, height);
}

SettingComponent::~SettingComponent()
{
    // The tabs reference the effect and envelope members without owning them, since they were
    // added with false; clearing drops those references.
    innerTabs.clearTabs();
}

void SettingComponent::buildControls()
{
    controlStyle::choiceBox (waveformBox, "Sine");
    waveformBox.addItemList (waveformNames, 1);
    waveformBox.setTooltip ("Chooses the shape of the slot's LFO");
    // The box's empty text is the name of the fallback choice; choice IDs are 1-based, so choice n
    // is choices[n-1].
    controlStyle::choiceBox (snapIntervalBox, snapInterval::choices[snapInterval::shownWhenNoChoice - 1].name);
    for (int id = 1; id <= snapInterval::numChoices; ++id)
        snapIntervalBox.addItem (snapInterval::choices[static_cast<std::size_t> (id - 1)].name, id);
    snapIntervalBox.setTooltip ("Sets the beat division the frequency snaps to while Snap is on");
    for (auto* box : {&waveformBox, &snapIntervalBox})
    {
        box->addListener (this);
        addAndMakeVisible (*box);
    }
    addAndMakeVisible (preview);

    for (auto* label : {&waveformLabel, &frequencyLabel, &waveformTypeLabel, &phaseLabel, &snapIntervalLabel})
    {
        controlStyle::label (*label, labelFontHeight);
        addAndMakeVisible (*label);
    }
    for (auto* label : {&dutyLabel, &floorLabel})
    {
        controlStyle::label (*label, labelFontHeight);
        label->setFont (juce::Font (shapeLabelFontHeight, juce::Font::bold));
        // Duty, floor and their labels start hidden; showShape shows them only for waveforms that
        // take them.
        addChildComponent (*label);
    }

    innerTabs.setTabBarDepth (innerTabDepth);
    innerTabs.addTab ("Setting Effect", innerTabColour, &effect, false);
    innerTabs.addTab ("Envelope", innerTabColour, &envelope, false);
    innerTabs.setCurrentTabIndex (0);
    addAndMakeVisible (innerTabs);

    barSlider (duty, 0.0, 1.0, knobStep);
    duty.setTooltip ("Sets how much of each cycle the wave spends high");
    barSlider (floor, minFloor, 1.0, knobStep);
    floor.setTooltip ("Sets the lowest level the wave falls to");
    for (auto* slider : {&duty, &floor})
    {
        slider->textFromValueFunction = percentText;
        slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider->setColour (juce::Slider::textBoxHighlightColourId, barFill);
        slider->setColour (juce::Slider::textBoxOutlineColourId, shapeOutline);
        slider->addListener (this);
        addChildComponent (*slider);
    }
    barSlider (frequency, 0.0, maxFrequency, knobStep);
    // Replaces the linear range set just above with the logarithmic travel, keeping the 1/1024
    // step.
    frequency.setNormalisableRange (frequencyRange (knobStep));
    frequency.textFromValueFunction = [] (double hz) { return juce::String (hz, 2) + " Hz"; };
    frequency.setTooltip ("Sets how fast the LFO cycles; type a value to set it exactly");
    frequency.setColour (juce::Slider::textBoxTextColourId, valueText);
    // Phase has no step (0.0), so it moves continuously in radians.
    barSlider (phase, -phaseLimit, phaseLimit, 0.0);
    phase.textFromValueFunction = degreesText;
    phase.valueFromTextFunction = radiansOfText;
    phase.setTooltip ("Sets where in its cycle the LFO starts; type a value in degrees");
    phase.setColour (juce::Slider::textBoxTextColourId, valueText);
    phase.setColour (juce::Slider::textBoxOutlineColourId, phaseOutline);
    for (auto* slider : std::initializer_list<juce::Slider*>{&frequency, &phase})
    {
        slider->setTextBoxStyle (juce::Slider::TextBoxLeft, false, 80, 20);
        slider->updateText(); // in the readout's own words from the start
        slider->addListener (this);
        addAndMakeVisible (*slider);
    }

    snap.setButtonText ("Snap");
    snap.setTooltip ("Holds the frequency to divisions of the tempo");
    snap.addListener (this);
    addAndMakeVisible (snap);
}

void SettingComponent::showInitialValues()
{
    const auto& slot = processor.getModel().slot (slotIndex);
    // The floor slider is not set here; showShape sets it once it differs from the preview's
    // cache.
    duty.setValue (slot.floats.read (SlotSettings::dutyCycle), juce::dontSendNotification);
    showReadout();
    snap.setToggleState (slot.ints.read (SlotSettings::snapOn) != 0, juce::dontSendNotification);
    // With Snap on, the grid comes from the known tempo and the slot's snap interval; with it off,
    // the free 1/1024 step stays.
    if (snap.getToggleState())
        setSnapStep (snapInterval::step (processor.getModel().transport.knownTempo(),
                                         slot.floats.read (SlotSettings::snapIntervalNormalised)));
}

void SettingComponent::resized()
{
    waveformLabel.setBounds (waveformLabelBounds);
    preview.setBounds (previewBounds);
    dutyLabel.setBounds (dutyLabelBounds);
    duty.setBounds (dutyBounds);
    floorLabel.setBounds (floorLabelBounds);
    floor.setBounds (floorBounds);
    frequencyLabel.setBounds (frequencyLabelBounds);
    snap.setBounds (snapBounds);
    frequency.setBounds (frequencyBounds);
    waveformTypeLabel.setBounds (waveformTypeLabelBounds);
    waveformBox.setBounds (waveformBoxBounds);
    phaseLabel.setBounds (phaseLabelBounds);
    phase.setBounds (phaseBounds);
    snapIntervalLabel.setBounds (snapIntervalLabelBounds);
    snapIntervalBox.setBounds (snapIntervalBoxBounds);
    innerTabs.setBounds (innerTabBounds);
}

void SettingComponent::paint (juce::Graphics& g)
{
    g.setGradientFill ({pageTop, 0.0f, 0.0f, pageBottom, 753.0f, 300.0f, false});
    g.fillAll();
    // The backdrop is drawn at about half opacity, and opacity is reset so the screen image is
    // drawn fully opaque.
    g.setColour (juce::Colours::black.withAlpha (backdropOpacity));
    g.drawImage (backdrop, backdropArea);
    g.setOpacity (1.0f);
    g.drawImage (screen, screenArea);
}

void SettingComponent::refresh (int currentTab, bool resyncing)
{
    auto& model = processor.getModel();
    showReadout();

    const auto& floats = model.slot (slotIndex).floats;
    // currentTab is compared with the 0-based slot index; during a resync every slot updates
    // regardless of the tab.
    if (slotIndex == currentTab || resyncing)
    {
        effect.refresh (resyncing);
        showShape();
        envelope.refresh();
    }
    const float slotDuty = floats.read (SlotSettings::dutyCycle);
    // Duty is checked again outside the tab test, so a slot not on the current tab still has its
    // preview follow its duty.
    if (differs (preview.shown.duty, slotDuty))
        repaintPreview ({preview.shown.phase, slotDuty, preview.shown.floor});
}

void SettingComponent::showReadout()
{
    const auto& slot = processor.getModel().slot (slotIndex);
    // lfoShown keeps the raw model values that the readouts were built from.
    lfoShown = {slot.ints.read (SlotSettings::waveform), slot.floats.read (SlotSettings::phase),
                slot.floats.read (SlotSettings::lfoFrequency), slot.floats.read (SlotSettings::snapIntervalNormalised)};
    // The waveform number is clamped to the thirteen names, so an out-of-range value selects the
    // nearest end; IDs are the number plus 1.
    waveformBox.setSelectedId (std::clamp (lfoShown.waveformNumber, 0, waveformNames.size() - 1) + 1,
                               juce::dontSendNotification);
    // A non-finite phase or frequency leaves the slider where it was rather than passing NaN or
    // infinity into it.
    if (std::isfinite (lfoShown.phase))
        phase.setValue (twoPi * static_cast<double> (lfoShown.phase), juce::dontSendNotification);
    if (std::isfinite (lfoShown.frequencyHz))
        frequency.setValue (lfoShown.frequencyHz, juce::dontSendNotification);
    snapIntervalBox.setSelectedId (snapInterval::choiceOfParameter (lfoShown.snapInterval), juce::dontSendNotification);
}

// The duty and floor controls of the slot's waveform, and the preview's
// caches, left alone while the table is being rebuilt.
void SettingComponent::showShape()
{
    const auto& slot = processor.getModel().slot (slotIndex);
    const auto w = slot.ints.read (SlotSettings::waveform);
    const bool settled = !processor.getModel().lfo (slotIndex).isRebuilding();
    const WaveformPreview::Shown now{slot.floats.read (SlotSettings::phase), slot.floats.read (SlotSettings::dutyCycle),
                                     slot.floats.read (SlotSettings::floor)};

    dutyLabel.setVisible (takesDuty (w));
    duty.setVisible (takesDuty (w));
    floorLabel.setVisible (takesFloor (w));
    floor.setVisible (takesFloor (w));

    // Each shape control updates only when it is visible and differs from the cache. The preview
    // repaints after each step, then once more with all three values if any still differ, for
    // example after a phase change.
    if (duty.isVisible() && differs (preview.shown.duty, now.duty) && settled)
    {
        duty.setValue (now.duty, juce::dontSendNotification);
        repaintPreview ({preview.shown.phase, now.duty, preview.shown.floor});
    }
    if (floor.isVisible() && differs (preview.shown.floor, now.floor) && settled)
    {
        floor.setValue (now.floor, juce::dontSendNotification);
        repaintPreview ({preview.shown.phase, preview.shown.duty, now.floor});
    }
    const auto& shown = preview.shown;
    if (settled &&
        (differs (shown.phase, now.phase) || differs (shown.duty, now.duty) || differs (shown.floor, now.floor)))
        repaintPreview (now);

    // Snap is re-read from the model; turning it off here also drops the frequency grid, but
    // turning it on sets none until setSnapStep is called.
    snap.setToggleState (slot.ints.read (SlotSettings::snapOn) != 0, juce::dontSendNotification);
    if (!snap.getToggleState())
        setFrequencyGrid (0.0);
}

void SettingComponent::setSnapStep (float step)
{
    // A step given while Snap is off is ignored, so the slider stays free.
    if (snap.getToggleState())
        setFrequencyGrid (step);
}

void SettingComponent::repaintPreview (WaveformPreview::Shown cache)
{
    preview.shown = cache;
    preview.repaint();
}

void SettingComponent::sendParameter (ParameterFamily family, float value)
{
    // The family and 0-based slot select the parameter; callers convert the value to its parameter
    // form first, as the frequency and phase branches below do.
    processor.setParameterNotifyingHost (parameterIndexOf ({.family = family, .slot = slotIndex}), value);
}

void SettingComponent::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &waveformBox)
    {
        const int id = waveformBox.getSelectedId();
        // Box IDs are 1-based, so the waveform number is the ID minus 1 before it is converted to
        // a parameter.
        sendParameter (ParameterFamily::lfoWave, waveformParameterOf (id - 1));
        // The preview shows the new table at once.
        processor.applyPendingRebuilds();
        // Only the duty is re-read for the cache; phase and floor keep the preview's shown values.
        repaintPreview ({preview.shown.phase,
                         processor.getModel().slot (slotIndex).floats.read (SlotSettings::dutyCycle),
                         preview.shown.floor});
    }
    else if (box == &snapIntervalBox)
    {
        sendParameter (ParameterFamily::snapInterval,
                       snapInterval::parameterOfChoice (snapIntervalBox.getSelectedId()));
        // With Snap on, a new interval moves the frequency onto the new grid at once.
        if (snap.getToggleState())
            snapToGrid();
    }
}

void SettingComponent::sliderValueChanged (juce::Slider* slider)
{
    const auto value = static_cast<float> (slider->getValue());
    if (slider == &frequency)
    {
        // Values outside 0..maxLfoFrequency are not sent.
        if (value >= 0.0f && value <= maxLfoFrequency)
            sendParameter (ParameterFamily::lfoFrequency, lfoFrequencyParameterOf (value));
    }
    else if (slider == &phase)
    {
        constexpr auto limit = static_cast<float> (phaseLimit);
        if (value >= -limit && value <= limit)
            sendParameter (ParameterFamily::lfoPhase, (value + limit) * 0.5f / limit);
    }
    else if (slider == &duty || slider == &floor)
    {
        // Duty and floor go out as the raw slider value, already within 0..1 (the floor from
        // minFloor).
        sendParameter (slider == &duty ? ParameterFamily::lfoDuty : ParameterFamily::lfoFloor, value);
        // Rebuilds are applied before the repaint so the preview draws the changed shape.
        processor.applyPendingRebuilds();
        auto cache = preview.shown;
        (slider == &duty ? cache.duty : cache.floor) = value;
        repaintPreview (cache);
    }
}

void SettingComponent::buttonClicked (juce::Button* button)
{
    if (button == &snap)
        clickSnap();
}

void SettingComponent::clickSnap()
{
    // The toggle is read as it stands after the click. When on, the frequency snaps and sends
    // itself; when off, the grid is cleared. Snap's own parameter is sent last in both cases.
    if (snap.getToggleState())
        snapToGrid();
    else
        setFrequencyGrid (0.0);
    sendParameter (ParameterFamily::snapOn, snap.getToggleState() ? 1.0f : 0.0f);
}

// The frequency moves to the nearest point of the slot's snap grid and is
// sent, so that what the slider shows is what plays.
void SettingComponent::snapToGrid()
{
    auto& model = processor.getModel();
    setFrequencyGrid (snapInterval::step (model.transport.knownTempo(),
                                          model.slot (slotIndex).floats.read (SlotSettings::snapIntervalNormalised)));
    // Rounds to the grid set just above; a synchronous setValue makes sliderValueChanged send the
    // snapped frequency before this returns, and an exact match sends nothing.
    const double snapped = frequency.snapped (frequency.getValue());
    if (snapped != frequency.getValue())
        frequency.setValue (snapped, juce::sendNotificationSync);
}

// Snapped, the slider takes the grid's points exactly; free, it moves in
// 1/1024 Hz.
void SettingComponent::setFrequencyGrid (double step)
{
    frequency.setSnapStep (step);
    // A grid step replaces the range's interval with 0 (continuous); without one the 1/1024 step
    // returns. The range is rebuilt only when the interval actually changes.
    const double interval = frequency.getSnapStep() > 0.0 ? 0.0 : knobStep;
    if (frequency.getInterval() != interval)
        frequency.setNormalisableRange (frequencyRange (interval));
}

} // namespace gatevox
