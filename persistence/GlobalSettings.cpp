/*
 * Builds the machine-wide settings page from the model's global options and sends each change the
 * user makes back through processor.changeGlobalOption, with the box and toggle listeners as the
 * only path back. Boxes and toggles are set from the options when built, with notifications off,
 * so building them writes nothing. The window-size box is the exception: it reaches the owner
 * through onScaleChosen, and showScale sets it from outside without echoing back. Painting and
 * layout use fixed pixel rectangles and do not follow the component's size.
 */
#include "persistence/GlobalSettings.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/ControlStyle.h"
#include "editor/Images.h"

#include <algorithm>
#include <array>

namespace gatevox
{
namespace
{
constexpr float labelFontHeight = 12.9f;
constexpr float backgroundOpacity = 0.604f;
constexpr float emblemOpacity = 0.868f;

// Three cards side by side, each a title, its controls and a note under
// each control; the emblem on the right.
struct Card
{
    const char* title;
    juce::Rectangle<int> area;
};
constexpr int cardTop = 12;
constexpr int cardHeight = 186;
// The cards sit 10 px apart: 12 + 236 ends at 248 and the next starts at 258; 258 + 250 ends at
// 508 and the last starts at 518, ending at 640 before the emblem at 658.
const std::array<Card, 3> cards{{{"SOUND", {12, cardTop, 236, cardHeight}},
                                 {"SEQUENCER", {258, cardTop, 250, cardHeight}},
                                 {"WINDOW", {518, cardTop, 122, cardHeight}}}};

// Each control's rectangle lies inside its card: smoothing and routing inside SOUND (x 12 to 248),
// the toggles inside SEQUENCER (258 to 508), the size box inside WINDOW (518 to 640).
const juce::Rectangle<int> smoothingLabelBounds{20, 38, 200, 20};
const juce::Rectangle<int> smoothingBoxBounds{24, 58, 210, 22};
const juce::Rectangle<int> routingLabelBounds{20, 112, 200, 20};
const juce::Rectangle<int> routingBoxBounds{24, 132, 210, 22};
const juce::Rectangle<int> followToggleBounds{264, 40, 240, 24};
const juce::Rectangle<int> autoSelectToggleBounds{264, 114, 240, 24};
const juce::Rectangle<int> scaleLabelBounds{526, 38, 110, 20};
const juce::Rectangle<int> scaleBoxBounds{530, 58, 100, 22};
const juce::Rectangle<float> backgroundArea{0.0f, 0.0f, 800.0f, 218.0f};
const juce::Rectangle<float> emblemArea{658.0f, 28.0f, 76.0f, 76.0f};

struct Note
{
    const char* text;
    juce::Rectangle<int> area;
};
// Each note starts 2 px under its control, for example 82 under the smoothing box that ends at 58
// + 22 = 80. The window note is twice as tall because its card is narrower.
const std::array<Note, 5> notes{{
    {"Smooths each change of step beyond the built-in transition filters.", {24, 82, 214, 28}},
    {"How the slots of a new instance and of \"<Blank>\" are chained.", {24, 156, 214, 28}},
    {"The playing pattern follows the host's song position, bar by bar.", {286, 64, 214, 28}},
    {"Drawing a step brings its slot's page to the front.", {286, 138, 214, 28}},
    {"The corner of the window drags it to any size from 75 to 200 %.", {526, 82, 108, 56}},
}};

const juce::Colour cardFill{0x40ffffff};
const juce::Colour cardEdge{0x38000000};
const juce::Colour titleText{0xff3c4046};
const juce::Colour noteText{0xff5a5e64};
constexpr float titleFontHeight = 12.0f;
constexpr float noteFontHeight = 11.5f;

// Item ids are index + 1, so 125 % has id 3. Id 0 means no item is selected, which is why the size
// box's handler ignores an index below 0.
constexpr std::array<int, 5> scaleChoices{75, 100, 125, 150, 200};

const char* const smoothingTooltip = "* Transitions are already smoothed with LPFs that are triggered on transitions "
                                     "by an adaptive identity matrix";
const char* const autoSelectTooltip =
    "Changing a sequence step will automatically take you to the respective effect kernel";

void drawImageInto (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area, float opacity)
{
    g.setOpacity (opacity);
    g.drawImage (image, area, juce::RectanglePlacement::stretchToFit);
}
} // namespace

GlobalSettings::GlobalSettings (SkiptorAudioProcessor& owner) : processor (owner)
{
    buildChoice (smoothing, "Additional Smoothing:\n",
                 {"None", "First Order Low Pass", "Moving Average 1", "Moving Average 2", "Exponential"});
    smoothing.label.setTooltip (smoothingTooltip);
    buildChoice (frequencyEstimation, "Frequency Estimation:", {"FFT", "ZCR", "ZCR w/ Thres"});
    buildChoice (emptySequence, "Empty Sequence Defaults To:", {"Bypass", "Silence"});
    buildChoice (routing, "Default Routing Path:", {"Parallel", "Series"});
    buildToggle (followSongPosition, "Pattern Switches with Song Position", GlobalOptions::patternFollowsSongPosition);
    buildToggle (effectAutoSelect, "Automatic Pattern Switching", GlobalOptions::effectAutoSelect);
    effectAutoSelect.setTooltip (autoSelectTooltip);
    routing.box.setTooltip ("How the slots of a new instance and of \"<Blank>\" are routed");
    followSongPosition.setTooltip ("The playing pattern follows the host's song position");

    controlStyle::label (scaleLabel, labelFontHeight);
    addAndMakeVisible (scaleLabel);
    for (std::size_t i = 0; i < scaleChoices.size(); ++i)
        scaleBox.addItem (juce::String (scaleChoices[i]) + " %", static_cast<int> (i) + 1);
    controlStyle::choiceBox (scaleBox, {});
    scaleBox.setTooltip ("The size of this window on every instance of this machine; the corner drags it too");
    // A size shown by setText in showScale leaves the selected id at 0, giving item -1, so it
    // never calls onScaleChosen. A missing onScaleChosen also drops the choice.
    scaleBox.onChange = [this]
    {
        const int item = scaleBox.getSelectedId() - 1;
        if (item >= 0 && onScaleChosen)
            onScaleChosen (scaleChoices[static_cast<std::size_t> (item)]);
    };
    addAndMakeVisible (scaleBox);

    // Only the settings file changes these two.
    for (auto* hidden : std::initializer_list<Choice*>{&frequencyEstimation, &emptySequence})
    {
        hidden->label.setVisible (false);
        hidden->box.setVisible (false);
    }

    // Fixed at 800 x 214. The hidden choices never get bounds.
    setSize (width, height);
}

GlobalSettings::~GlobalSettings()
{
    // Unregisters from every box and toggle that buildChoice and buildToggle registered with. The
    // size box uses onChange and has no listener to remove.
    for (auto* choice : {&smoothing, &frequencyEstimation, &emptySequence, &routing})
        choice->box.removeListener (this);
    followSongPosition.removeListener (this);
    effectAutoSelect.removeListener (this);
}

void GlobalSettings::buildChoice (Choice& choice, const juce::String& labelText, const juce::StringArray& items)
{
    choice.label.setText (labelText, juce::dontSendNotification);
    controlStyle::label (choice.label, labelFontHeight);
    addAndMakeVisible (choice.label);

    // A box shows the option as it is; an option never chosen (0) shows the
    // first item's text as a placeholder.
    choice.box.addItemList (items, 1);
    controlStyle::choiceBox (choice.box, items[0]);
    // The option's stored value is used directly as the item id. Since items are numbered from 1,
    // a value of 2 selects the second item. comboBoxChanged writes the id back, so the stored
    // value and the id stay the same number.
    choice.box.setSelectedId (processor.getModel().globalOptions.read (choice.option), juce::dontSendNotification);
    choice.box.addListener (this);
    addAndMakeVisible (choice.box);
}

void GlobalSettings::buildToggle (juce::ToggleButton& toggle, const juce::String& text, GlobalOptions::Option option)
{
    toggle.setButtonText (text);
    // Only a stored 1 shows the toggle ticked; 0 and any other value show it clear.
    toggle.setToggleState (processor.getModel().globalOptions.read (option) == 1, juce::dontSendNotification);
    toggle.addListener (this);
    addAndMakeVisible (toggle);
}

void GlobalSettings::showScale (int percent)
{
    // A size with an item selects that item, for example 150 selects id 4. Any other size, such as
    // 110 from the corner, is shown as bare text with no item selected.
    const auto choice = std::find (scaleChoices.begin(), scaleChoices.end(), percent);
    if (choice != scaleChoices.end())
        scaleBox.setSelectedId (static_cast<int> (choice - scaleChoices.begin()) + 1, juce::dontSendNotification);
    else
        scaleBox.setText (juce::String (percent) + " %", juce::dontSendNotification);
}

void GlobalSettings::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    drawImageInto (g, images::settingsBackground(), backgroundArea, backgroundOpacity);
    drawImageInto (g, images::settingsEmblem(), emblemArea, emblemOpacity);
    // Resets opacity so the cards and text are not drawn at the emblem's 0.868.
    g.setOpacity (1.0f);

    for (const auto& card : cards)
    {
        const auto area = card.area.toFloat();
        g.setColour (cardFill);
        g.fillRoundedRectangle (area, 6.0f);
        g.setColour (cardEdge);
        // Shrinking by half a pixel keeps the 1 px edge stroke inside the filled card.
        g.drawRoundedRectangle (area.reduced (0.5f), 6.0f, 1.0f);
        g.setColour (titleText);
        g.setFont (juce::Font (titleFontHeight, juce::Font::bold).withExtraKerningFactor (0.12f));
        // The title sits in the card's top 24 px, inset 10 px on each side.
        g.drawText (card.title, card.area.withHeight (24).reduced (10, 0), juce::Justification::centredLeft);
    }

    g.setColour (noteText);
    g.setFont (juce::Font (noteFontHeight));
    for (const auto& note : notes)
        g.drawFittedText (note.text, note.area, juce::Justification::topLeft, 4, 1.0f);
}

void GlobalSettings::resized()
{
    smoothing.label.setBounds (smoothingLabelBounds);
    smoothing.box.setBounds (smoothingBoxBounds);
    routing.label.setBounds (routingLabelBounds);
    routing.box.setBounds (routingBoxBounds);
    followSongPosition.setBounds (followToggleBounds);
    effectAutoSelect.setBounds (autoSelectToggleBounds);
    scaleLabel.setBounds (scaleLabelBounds);
    scaleBox.setBounds (scaleBoxBounds);
}

// Looks up the choice that owns the box and stores its id as the option's value. A box not in the
// list changes nothing.
void GlobalSettings::comboBoxChanged (juce::ComboBox* box)
{
    for (auto* choice : {&smoothing, &frequencyEstimation, &emptySequence, &routing})
        if (box == &choice->box)
            processor.changeGlobalOption (choice->option, static_cast<float> (box->getSelectedId()));
}

void GlobalSettings::buttonClicked (juce::Button* button)
{
    // Any button other than followSongPosition is taken as effectAutoSelect; these two toggles are
    // the only buttons the page listens to. Storing 1 or 0 matches the read rule in buildToggle.
    const auto option =
        button == &followSongPosition ? GlobalOptions::patternFollowsSongPosition : GlobalOptions::effectAutoSelect;
    processor.changeGlobalOption (option, button->getToggleState() ? 1.0f : 0.0f);
}

} // namespace gatevox
