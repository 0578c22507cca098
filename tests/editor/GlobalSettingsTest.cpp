/*
 * Tests the Global Settings tab against the processor's global options. One test sets options,
 * reopens the window and checks the controls it builds from them, including the hidden controls.
 * Another picks items and clicks toggles and checks that each one writes its option; it also
 * checks that the default routing applies when the processor resets to blank. It finally shows
 * that a change made while the options' write counter is held is dropped, while the box still
 * shows it.
 */
#include "tests/editor/EditorRig.h"

#include "persistence/GlobalSettings.h"

using namespace gatevox;

class GlobalSettingsPage : public EditorRig
{
protected:
    GlobalSettings& showPage()
    {
        user::click (findNamed<juce::Component> (window->getTabPanel(), "Global Settings"));
        // The tab's content is cast by reference, so a different page there throws std::bad_cast.
        return dynamic_cast<GlobalSettings&> (*window->getTabPanel().getCurrentContentComponent());
    }

    [[nodiscard]] std::int32_t option (GlobalOptions::Option o) { return model().globalOptions.read (o); }
};

TEST_F (GlobalSettingsPage, ShowsTheOptionsAsTheyAre)
{
    processor.changeGlobalOption (GlobalOptions::patternFollowsSongPosition, 1.0f);
    processor.changeGlobalOption (GlobalOptions::additionalSmoothing, 4.0f);
    // Both options are set first, so the new window's controls start from them.
    reopenWindow();
    auto& page = showPage();

    EXPECT_TRUE (findNamed<juce::Button> (page, "toggle pattern pos follow").getToggleState());
    EXPECT_FALSE (findNamed<juce::Button> (page, "toggle effect autoselect").getToggleState());
    EXPECT_EQ (findNamed<juce::ComboBox> (page, "combo smoothing").getText(), "Moving Average 2");
    EXPECT_EQ (findNamed<juce::ComboBox> (page, "combo default routing").getSelectedId(), 0) << "never chosen";
    EXPECT_EQ (findNamed<juce::ComboBox> (page, "combo default routing").getTextWhenNothingSelected(), "Parallel");
    EXPECT_FALSE (findNamed<juce::ComboBox> (page, "new combo box").isVisible());
    EXPECT_FALSE (findNamed<juce::ComboBox> (page, "combo empty default").isVisible());
    EXPECT_FALSE (findNamed<juce::Label> (page, "label freq est").isVisible());
}

TEST_F (GlobalSettingsPage, EachChangeReachesTheProcessorsOptions)
{
    auto& page = showPage();
    user::choose (findNamed<juce::ComboBox> (page, "combo smoothing"), 5);
    EXPECT_EQ (option (GlobalOptions::additionalSmoothing), 5);
    user::choose (findNamed<juce::ComboBox> (page, "combo default routing"), 2);
    EXPECT_EQ (option (GlobalOptions::defaultRoutingPath), 2);
    processor.resetToBlank();
    for (int s = 0; s < numSlots; ++s)
        EXPECT_EQ (model().slot (s).ints.read (SlotSettings::routeType), 1)
            << "\"<Blank>\" routes slot " << s + 1 << " as the option says: series A";

    user::click (findNamed<juce::Button> (page, "toggle effect autoselect"));
    EXPECT_EQ (option (GlobalOptions::effectAutoSelect), 1);
    user::click (findNamed<juce::Button> (page, "toggle pattern pos follow"));
    EXPECT_EQ (option (GlobalOptions::patternFollowsSongPosition), 1);
    user::click (findNamed<juce::Button> (page, "toggle pattern pos follow"));
    EXPECT_EQ (option (GlobalOptions::patternFollowsSongPosition), 0);

    // A change while another write holds the options is dropped; the box keeps showing it.
    model().globalOptions.writeCounter().raise();
    user::choose (findNamed<juce::ComboBox> (page, "combo smoothing"), 2);
    model().globalOptions.writeCounter().lower();
    EXPECT_EQ (option (GlobalOptions::additionalSmoothing), 5);
    EXPECT_EQ (findNamed<juce::ComboBox> (page, "combo smoothing").getText(), "First Order Low Pass");
}
