/*
 * Checks window scaling: a size chosen on the Global Settings page resizes the window and its
 * controls, the resize corner's constrainer keeps an 8 : 5 shape within width limits, and a knob
 * shows its value in a pop-up while dragged. The fixture's destructor puts the scale back to 100
 * so the next test starts at the design size.
 */
#include "tests/editor/EditorRig.h"

#include "editor/MainLayout.h"
#include "params/ParameterLayout.h"
#include "persistence/GlobalSettings.h"

using namespace gatevox;

class WindowScale : public EditorRig
{
protected:
    // Restores the 800 x 500 design size after each test.
    ~WindowScale() override { window->setScale (100); }

    juce::ComboBox& scaleBox()
    {
        // Opens the settings tab first so the size combo box is showing.
        user::click (findNamed<juce::Component> (window->getTabPanel(), "Global Settings"));
        return findNamed<juce::ComboBox> (*window, "combo window size");
    }
};

// At 150 % every control keeps its place in the 800 x 500 design, drawn
// half as large again, and reacts where it is drawn.
TEST_F (WindowScale, TheSettingsPageScalesTheWindowAndItsControls)
{
    // Item 4 gives 1200 x 750, which is 800 x 500 times 1.5.
    user::choose (scaleBox(), 4);
    EXPECT_EQ (window->getWidth(), 1200);
    EXPECT_EQ (window->getHeight(), 750);

    auto& gain = at<juce::Slider> (mainLayout::gainKnob.getCentre() * 3 / 2);
    const auto drawn = window->getLocalArea (&gain, gain.getLocalBounds().toFloat());
    EXPECT_TRUE (drawn.getCentre().getDistanceFrom (mainLayout::gainKnob.toFloat().getCentre() * 1.5f) < 1.0f);
    // 141 pixels at 150 % is 94 pixels in the design.
    EXPECT_NEAR (drawn.getWidth(), 141.0f, 1.0f);
    // Back on the first tab, where the keys are.
    window->getTabPanel().setCurrentTabIndex (0);
    user::click (key (2), user::Button::left);
    EXPECT_EQ (step (0, 0, 1), 0) << "a key takes clicks where it is drawn";
}

TEST_F (WindowScale, TheCornerKeepsEightToFiveAndTheSizeWithinItsLimits)
{
    auto* constrainer = window->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // 1.6 is 8 / 5; widths 600 to 1600 mean heights 375 to 1000.
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 1.6);
    EXPECT_EQ (constrainer->getMinimumWidth(), 600);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1600);

    window->setSize (1000, 625);
    // 1000 / 800 = 1.25, and the combo box follows with "125 %".
    EXPECT_FLOAT_EQ (window->scale(), 1.25f);
    EXPECT_EQ (scaleBox().getText(), "125 %");
}

TEST_F (WindowScale, AKnobShowsItsValueWhileDragged)
{
    auto& mix = at<juce::Slider> (mainLayout::mixKnob.getCentre());
    // Mouse events go through the peer, so they take the window's own hit testing and scaling as
    // real input would.
    auto& peer = *window->getPeer();
    const auto send = [&] (juce::Point<int> where, juce::ModifierKeys buttons)
    {
        peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                               window->getLocalPoint (&mix, where).toFloat(), buttons,
                               juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                               juce::Time::currentTimeMillis());
    };
    const auto centre = mix.getLocalBounds().getCentre();
    // Move, press, drag 40 pixels up, then release.
    send (centre, {});
    send (centre, juce::ModifierKeys::leftButtonModifier);
    send (centre - juce::Point<int> (0, 40), juce::ModifierKeys::leftButtonModifier);
    EXPECT_NE (mix.getCurrentPopupDisplay(), nullptr) << "shown while the knob is held";
    EXPECT_EQ (mix.getTextFromValue (mix.getValue()), "50 % wet");
    send (centre - juce::Point<int> (0, 40), {});
    auto& gain = at<juce::Slider> (mainLayout::gainKnob.getCentre());
    EXPECT_EQ (gain.getTextFromValue (0.75), "+12.0 dB");
}
