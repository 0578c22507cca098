#pragma once

#include "core/SlotSettings.h"
#include "params/ParameterLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class SkiptorAudioProcessor;

namespace gatevox
{

// The "Setting Effect" page of a slot: the slot's kernel, gain, pan, route
// ("Layering"), envelope destination and LFO restart, and four knobs for the
// kernel's parameters, each with a box choosing the parameter it controls.
// Choosing a kernel loads its defaults and lays its first four parameters out
// on the knobs; every change goes to the processor as a host parameter. A
// knob turning a frequency travels logarithmically; every knob reads out its
// value with its unit.
class SettingEffect final : public juce::Component,
                            public juce::ComboBox::Listener,
                            public juce::Button::Listener,
                            public juce::Slider::Listener
{
public:
    static constexpr int numKnobs = static_cast<int> (SlotSettings::numKnobs);

    // slotNumber 1-5.
    SettingEffect (int slotNumber, SkiptorAudioProcessor& processor);

    // Shows the slot as the processor holds it. Which parameter each knob
    // controls is laid out again whenever the slot's kernel or parameter
    // choices differ from what the panel shows, and after a load
    // (`resyncing`), which may change the ranges alone.
    void refresh (bool resyncing);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void comboBoxChanged (juce::ComboBox* box) override;
    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider* slider) override;

private:
    // The slot's kernel and the parameter each knob selects, as laid out.
    using Layout = std::array<std::int32_t, 1 + numKnobs>;
    [[nodiscard]] Layout slotLayout() const noexcept;

    void chooseKernel();
    void showParameterChoices (bool sendChoices);
    void chooseParameter (int knob);
    void turnKnob (int knob);
    void fitTravel (int knob);
    [[nodiscard]] juce::String knobText (int knob, double position) const;
    [[nodiscard]] float knobPosition (int parameter) const noexcept;
    [[nodiscard]] int knobOf (const juce::Component* c) const noexcept;
    void sendParameter (ParameterAddress address, float value);

    const int slotIndex;
    SkiptorAudioProcessor& processor;

    juce::ComboBox kernelBox{"new combo box"};
    juce::ToggleButton continuous{"Wavetable Reset"};
    juce::Label layeringLabel{"Layering", "Layering"};
    juce::ComboBox layeringBox{"LayeringMethod"};
    juce::Label envelopeLabel{"EnvelopeControlLabel", "Envelope"};
    juce::ComboBox envelopeBox{"EnvelopeControl"};
    juce::Slider gain;
    juce::Slider pan;
    juce::Label gainLabel{"new label", "Gain"};
    juce::Label panLabel{"new label", "Pan"};
    std::array<juce::Slider, numKnobs> knobs;
    std::array<juce::ComboBox, numKnobs> parameterBoxes;

    Layout laidOut{};

    juce::Image texture;
    juce::Image caption;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingEffect)
};

} // namespace gatevox
