/*
 * Drives the first slot page of the editor through the SlotPageRig fixture and checks what its
 * kernel controls show and what they send to the host. The KernelPanel fixture finds each control
 * on page 0, either by component name or by the exact bounds it occupies. Tests choose kernels,
 * turn knobs or pick parameters, then read back host.received, the model's kernel parameter store
 * and the controls' text and enabled state. Order matters in several tests: a kernel is chosen
 * before any knob is live, and loads are followed by tick() before the page is read again.
 */
#include "tests/editor/SlotPageRig.h"

#include "editor/FrequencyTravel.h"
#include "editor/SettingEffect.h"
#include "editor/ValueText.h"
#include "kernels/KernelCatalogue.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"
#include "persistence/KernelParameterTable.h"

#include <cmath>

using namespace gatevox;

class KernelPanel : public SlotPageRig
{
protected:
    // Bounds of the four kernel knobs on page 0, indexed by knob number 0 to 3. knob() hands these
    // rectangles to control() to find each knob, so they must follow any change to the page
    // layout.
    static inline const std::array<juce::Rectangle<int>, 4> knobBounds{
        {{328, 4, 40, 40}, {199, 75, 40, 40}, {263, 75, 40, 40}, {329, 75, 40, 40}}};
    // Bounds of the parameter selector box under each knob, in the same 0 to 3 order as
    // knobBounds.
    static inline const std::array<juce::Rectangle<int>, 4> boxBounds{
        {{318, 47, 57, 18}, {192, 120, 57, 18}, {255, 120, 57, 18}, {318, 120, 57, 18}}};

    juce::ComboBox& kernelBox() { return findNamed<juce::ComboBox> (page (0), "new combo box"); }
    juce::ComboBox& envelopeBox() { return findNamed<juce::ComboBox> (page (0), "EnvelopeControl"); }
    // p must lie in 0 to 3, because std::array::operator[] does no bounds check.
    juce::Slider& knob (int p) { return control<juce::Slider> (page (0), knobBounds[static_cast<std::size_t> (p)]); }
    juce::ComboBox& parameterBox (int p)
    {
        return control<juce::ComboBox> (page (0), boxBounds[static_cast<std::size_t> (p)]);
    }
    // Slot knobs share the top row at y 4 and the 40-pixel size, so x alone tells them apart.
    juce::Slider& slotKnob (int x) { return control<juce::Slider> (page (0), {x, 4, 40, 40}); } // gain 198, pan 261

    // Passes the kernel id plus one, because a JUCE ComboBox item id of 0 means nothing is chosen.
    void chooseKernel (std::string_view name) { user::chooseGrouped (kernelBox(), kernelIdOfName (name) + 1); }

    // Reads each selector's text in knob order and appends " (off)" to a disabled box. One vector
    // comparison then checks both the labels and which knobs are live; for example, STEREO PAN
    // gives "Depth" followed by three "n/a (off)".
    std::vector<juce::String> shownParameters()
    {
        std::vector<juce::String> shown;
        for (int p = 0; p < 4; ++p)
            shown.push_back (parameterBox (p).getText() + (parameterBox (p).isEnabled() ? "" : " (off)"));
        return shown;
    }
};

TEST_F (KernelPanel, ValuesAreShownWithTheirUnits)
{
    // As these cases show, valueText picks a metric prefix by magnitude and keeps a space before a
    // bare unit. 2000 Hz becomes 2.00kHz, 0.05 s becomes 50.00ms, 440 Hz stays "440.00 Hz", and 0
    // Hz lands on the milli prefix.
    EXPECT_EQ (valueText (2000.0f, "Hz"), "2.00kHz");
    EXPECT_EQ (valueText (0.05f, "s"), "50.00ms");
    EXPECT_EQ (valueText (0.75f, "%"), "75.00 %");
    EXPECT_EQ (valueText (440.0f, "Hz"), "440.00 Hz");
    EXPECT_EQ (valueText (0.0f, "Hz"), "0.00mHz");
    EXPECT_EQ (valueText (0.1f, " "), "0.10 ");

    auto& gain = slotKnob (198);
    auto& pan = slotKnob (261);
    // Gain 0.5 reads -6.0 dB, consistent with 20·log10(0.5). Pan shows twice its offset from 0.5
    // as a percentage: 0.3 is 0.2 left of centre and reads L 40, while 0.625 is 0.125 right and
    // reads R 25. A kernel knob with no kernel chosen reads n/a.
    const std::vector<std::pair<juce::String, juce::String>> shown{
        {gain.getTextFromValue (0.5), "-6.0 dB"}, {gain.getTextFromValue (0.0), "-inf dB"},
        {pan.getTextFromValue (0.3), "L 40"},     {pan.getTextFromValue (0.5), "C"},
        {pan.getTextFromValue (0.625), "R 25"},   {knob (0).getTextFromValue (0.5), "n/a"}};
    for (const auto& [text, expected] : shown)
        EXPECT_EQ (text, expected);
}

// Families in the menu's order, each kernel in catalogue order within its
// family; the family of the chosen kernel is ticked.
TEST_F (KernelPanel, GroupedMenuChoosesTheKernelUnderItsFamily)
{
    // family and item are 1-based positions: family in the root menu, item within that family's
    // submenu.
    struct Choice
    {
        int family;
        int item;
        std::string_view kernel;
    };
    // Includes a high item number (12) and picks family 7 twice in a row, so the tick must stay
    // right when the family does not change.
    const std::vector<Choice> choices{{1, 1, "LPF 12dB"},      {1, 12, "RESONATOR"}, {2, 9, "DISTORT3"},
                                      {3, 1, "LPF COMB"},      {4, 2, "HPF COLOR"},  {5, 1, "TREMELO"},
                                      {6, 3, "FORMANT AMSSB"}, {7, 5, "SILENCE"},    {7, 1, "STEREO PAN"}};
    for (const auto& [family, item, kernel] : choices)
    {
        user::chooseInGroup (kernelBox(), family, item);
        EXPECT_EQ (kernelBox().getText(), juce::String (kernel.data(), kernel.size()));
        // The host receives the kernel's normalised parameter from kernelParameterOf, not the menu
        // item id.
        EXPECT_FLOAT_EQ (host.received.at (parameterIndex::kernel), kernelParameterOf (kernelIdOfName (kernel)));
        // Walks the root menu's top-level entries, one per family. position counts from 1, so
        // exactly the chosen family's entry must be ticked and every other entry unticked.
        int position = 0;
        for (juce::PopupMenu::MenuItemIterator group (*kernelBox().getRootMenu()); group.next();)
            EXPECT_EQ (group.getItem().isTicked, ++position == family) << kernel << " " << group.getItem().text;
    }
}

// The ends of a frequency control's travel send what a straight travel sends;
// its centre sends the designed centre frequency. Other knobs travel straight.
TEST_F (KernelPanel, FrequencyControlsTravelLogarithmically)
{
    chooseKernel ("LPF 12dB"); // Fc 1-20000 Hz on knob 1, Q on knob 3
    auto& lfoFrequency = findNamed<juce::Slider> (page (0), "FrequencyControl");
    struct Travel
    {
        juce::Slider& control;
        int index;
        double travel;
        float sent;
        float tolerance;
    };
    // The designed Fc centre is the geometric mean sqrt(20·20000), about 632.5 Hz. On a straight
    // 1-20000 Hz range that sits at (632.5-1)/19999, about 0.0316.
    const float fcCentre = (std::sqrt (20.0f * 20000.0f) - 1.0f) / 19999.0f;
    // The LFO centre is sqrt(0.1·20), about 1.414 Hz, which is about 0.0707 of its 0-20 Hz range.
    const float lfoCentre = std::sqrt (0.1f * 20.0f) / 20.0f;
    // The travel ends must send exactly 0 and 1, and centres must land within a tolerance. The LFO
    // tolerance is one 1/1024 Hz step divided by its 20 Hz span. Knob 3 (Q) has a straight travel,
    // so half travel sends 0.5.
    const std::vector<Travel> travels{
        {knob (0), parameterIndex::kernelValue, 0.0, 0.0f, 0.0f},
        {knob (0), parameterIndex::kernelValue, 1.0, 1.0f, 0.0f},
        {knob (0), parameterIndex::kernelValue, 0.5, fcCentre, 1e-6f},
        {lfoFrequency, parameterIndex::lfoFrequency, 1.0, 1.0f, 0.0f},
        {lfoFrequency, parameterIndex::lfoFrequency, 0.0, 0.0f, 0.0f},
        {lfoFrequency, parameterIndex::lfoFrequency, 0.5, lfoCentre, 1.0f / 1024.0f / 20.0f}, // 1/1024 Hz steps
        {knob (2), parameterIndex::kernelValue + 2, 0.5, 0.5f, 0.0f},
    };
    for (const auto& [control, index, travel, sent, tolerance] : travels)
    {
        // proportionOfLengthToValue maps the travel fraction through the slider's own skew, so the
        // value set is where a drag to that fraction would land. sendNotificationSync makes the
        // host see it before the check.
        control.setValue (control.proportionOfLengthToValue (travel), juce::sendNotificationSync);
        EXPECT_NEAR (host.received.at (index), sent, tolerance) << control.getName() << " at " << travel;
    }
    // A 1-20000 Hz range centred at 632 Hz: the straight position of 632 Hz, (632-1)/19999, must
    // come back as exactly half the travel.
    EXPECT_NEAR (FrequencyTravel::forRange (1.0, 20000.0, 632.0).travelOfPosition ((632.0 - 1.0) / 19999.0), 0.5,
                 1e-12);
    // The 12 Hz centre lies above the 0-20 Hz midpoint of 10, so forRange falls back to ratio 1, a
    // straight travel.
    EXPECT_EQ (FrequencyTravel::forRange (0.0, 20.0, 12.0).ratio, 1.0) << "a centre in the upper half: straight";
}

TEST_F (KernelPanel, StereoPanPutsItsOnlyParameterOnKnobOne)
{
    chooseKernel ("STEREO PAN");
    EXPECT_EQ (shownParameters(), (std::vector<juce::String>{"Depth", "n/a (off)", "n/a (off)", "n/a (off)"}));
    EXPECT_FALSE (knob (1).isEnabled());
    EXPECT_EQ (envelopeBox().getText(), "Gain") << "the destination the slot plays, unchanged by the choice";
    // With this kernel the Envelope box keeps item 4 selectable and greys out item 5.
    EXPECT_TRUE (envelopeBox().isItemEnabled (4));
    EXPECT_FALSE (envelopeBox().isItemEnabled (5));
    // The kernel goes to the host as 2/51, and knob 1's selector as a fraction of 40.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::kernel), 2.0f / 51.0f);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::kernelSelect), 24.0f / 40.0f);
    // The choice must not leave a reload counted as running.
    EXPECT_EQ (model().reload.inProgress.load(), 0);
}

TEST_F (KernelPanel, LpfFuzzLaysOutItsFirstFourParametersInListOrder)
{
    chooseKernel ("LPF FUZZ");
    EXPECT_EQ (shownParameters(), (std::vector<juce::String>{"Fc", "Fmin", "Q", "Drive"}));
    // Selector item ids are the kernelParam value plus one. mix is offered in every box, but vowel
    // is not offered in the first.
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE (parameterBox (p).isItemEnabled (static_cast<int> (kernelParam::mix) + 1));
    EXPECT_FALSE (parameterBox (0).isItemEnabled (static_cast<int> (kernelParam::vowel) + 1));

    // Another parameter on knob 4: its selector goes to the host, the knob
    // shows where its value lies.
    user::choose (parameterBox (3), static_cast<int> (kernelParam::mix) + 1);
    // The choice of mix reaches the host as 30/40 on knob 4's selector slot.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::kernelSelect + 3), 30.0f / 40.0f);
    // The knob shows the stored mix value as a straight fraction of its stored minimum-to-maximum
    // range, not the raw value.
    const auto& store = model().kernelParams (0);
    const auto mix = kernelParam::mix;
    EXPECT_NEAR (knob (3).getValue(),
                 (store.value.read (mix) - store.minimum.read (mix)) /
                     (store.maximum.read (mix) - store.minimum.read (mix)),
                 1e-6);
}

TEST_F (KernelPanel, Lpf12SendsFcAndItsDefault)
{
    // A separate store filled from the table gives the expected defaults without going through the
    // model.
    KernelParamStore defaults;
    loadTableDefaults (defaults, "LPF 12dB");
    const auto fc = kernelParam::fc;
    chooseKernel ("LPF 12dB");
    // 0.025 is 1/40, the fraction sent on knob 1's selector for this kernel.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::kernelSelect), 0.025f);
    // The host receives Fc's default as a straight fraction of its range, computed from the
    // table's own minimum and maximum.
    EXPECT_NEAR (host.received.at (parameterIndex::kernelValue),
                 (defaults.value.read (fc) - defaults.minimum.read (fc)) /
                     (defaults.maximum.read (fc) - defaults.minimum.read (fc)),
                 1e-6);
    EXPECT_EQ (model().kernelParams (0).value.read (fc), defaults.value.read (fc)) << "the default itself, not rounded";
}

// A choice in the box always loads the kernel's defaults and ranges, after a
// state restore and after a preset load too; after "<Blank>" no knob controls
// anything until a kernel is chosen.
TEST_F (KernelPanel, AChoiceLoadsTheDefaultsAfterEveryKindOfLoad)
{
    const std::vector<juce::String> nothingLive (4, "n/a (off)");
    ASSERT_EQ (shownParameters(), nothingLive) << "a fresh instance";
    EXPECT_FALSE (knob (0).isEnabled());

    KernelParamStore expected;
    loadTableDefaults (expected, "LPF 12dB");
    // Each load runs between choosing HPF 12dB and choosing LPF 12dB. The second choice must
    // therefore load the defaults even though a restore or preset has just written kernel state.
    const std::vector<std::pair<const char*, std::function<void()>>> loads{
        {"restore",
         [this]
         {
             // Round-trips the processor's whole state through a memory block.
             juce::MemoryBlock state;
             processor.getStateInformation (state);
             processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
         }},
        {"preset",
         [this]
         {
             // A failing ASSERT here returns only from the lambda, so the loop still runs this
             // load's checks.
             ASSERT_EQ (savePreset (model(), presetFolder, "Dark", 48000.0), PresetResult::done);
             ASSERT_EQ (loadPreset (model(), presetFolder, "Dark", processor.getEditorLock()), PresetResult::done);
         }},
    };
    for (const auto& [name, load] : loads)
    {
        chooseKernel ("HPF 12dB");
        load();
        tick();
        chooseKernel ("LPF 12dB");
        // Every entry of the store is compared, not only the four shown. Values and maxima must
        // match exactly.
        for (std::size_t k = 0; k < kernelParamArraySize; ++k)
        {
            EXPECT_EQ (model().kernelParams (0).value.read (k), expected.value.read (k)) << name << " " << k;
            EXPECT_EQ (model().kernelParams (0).maximum.read (k), expected.maximum.read (k)) << name << " " << k;
        }
        EXPECT_TRUE (knob (0).isEnabled()) << name;
    }

    processor.resetToBlank();
    tick();
    // The blank reset needs a tick() before the page is read, just as the loads above do.
    EXPECT_EQ (shownParameters(), nothingLive) << "after \"<Blank>\" the page lays its knobs out again";
}

TEST_F (KernelPanel, KnobReadsOutItsValueWhileDragged)
{
    chooseKernel ("LPF 12dB");
    // Three quarters of the way round the knob, by way of the left and the
    // top: about 3.6 kHz of 1 Hz-20 kHz on the logarithmic travel.
    const double angle = 1.2 * juce::MathConstants<double>::pi + 0.75 * 1.6 * juce::MathConstants<double>::pi;
    const juce::Point<int> centre (20, 20);
    // A point 100 pixels out along that angle. y grows downward, so the cosine is subtracted.
    const juce::Point<int> target (20 + juce::roundToInt (100 * std::sin (angle)),
                                   20 - juce::roundToInt (100 * std::cos (angle)));
    // The intermediate points take the pointer down-left, then left, then above the centre, so the
    // path goes round by the left and the top before reaching the target.
    pressAndDrag (knob (0), {centre, centre.translated (-10, 10), centre.translated (-30, 0),
                             centre.translated (0, -30), target});
    const float fc = model().kernelParams (0).value.read (kernelParam::fc);
    EXPECT_NEAR (fc, 3590.0f, 60.0f);
    // While the knob is still held, its text must equal valueText of the stored Fc. At about 3.6
    // kHz that text uses the kHz prefix.
    EXPECT_EQ (knob (0).getTextFromValue (knob (0).getValue()), valueText (fc, "Hz"));
    EXPECT_TRUE (valueText (fc, "Hz").endsWith ("kHz"));
    // The host receives the knob's own normalised value.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::kernelValue), static_cast<float> (knob (0).getValue()));
    // Released only after the checks, so the readout was tested mid-drag.
    release (knob (0));
}

TEST_F (KernelPanel, OtherControlsSendTheirParameters)
{
    // The Envelope box first: the Layering box's list opens over it.
    user::choose (envelopeBox(), 3); // no knob is live: "Param1" to "Param4" are off
    // Box choices reach the host as fractions: Envelope item 3 as 3/7 and Layering item 3 as 0.75.
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::envelopeDestination), 3.0f / 7.0f);
    user::choose (findNamed<juce::ComboBox> (page (0), "LayeringMethod"), 3);
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::routeType), 0.75f);
    // The click sends lfoContinuous 1 and leaves the slot's retrigger setting at 0.
    user::click (findNamed<juce::Button> (page (0), "Wavetable Reset"));
    EXPECT_FLOAT_EQ (host.received.at (parameterIndex::lfoContinuous), 1.0f);
    EXPECT_EQ (model().slot (0).ints.read (SlotSettings::retrigger), 0);
    // Drags the pan knob (x 261) to the right. The check asks only that the pan index was sent,
    // not for an exact amount.
    user::drag (control<juce::Slider> (page (0), {261, 4, 40, 40}), {{20, 20}, {30, 20}, {60, 20}});
    EXPECT_TRUE (host.receivedAny (parameterIndex::slotGainPan + 1, 1));
}
