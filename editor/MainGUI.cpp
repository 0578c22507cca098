/*
 * Builds and lays out the plug-in window. The three constructors all lead into one that takes a
 * PresetAccess. That constructor then builds the tab panel, the controls, the tooltips, the value
 * readouts and the window sizing, in that order. Every control is a child of one fixed 800 x 500
 * content component: resized() places the controls at layout coordinates and then scales content
 * by a transform, so the window's size only sets the scale. The chosen scale in percent goes to
 * the processor through rememberScale, both when a size is picked and when the timer sees the
 * corner dragged.
 */
#include "editor/MainGUI.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/ControlStyle.h"
#include "editor/Images.h"
#include "editor/MainLayout.h"
#include "editor/SettingComponent.h"
#include "persistence/GlobalSettings.h"

namespace gatevox
{
namespace layout = mainLayout;

namespace
{
// Radio group id shared by the layer buttons.
constexpr int layerRadioGroup = 1;
// Hover time in ms handed to every slider's value popup in enableReadouts.
constexpr int readoutHoverMs = 1500;
} // namespace

// The public constructors differ only in where the preset controls find their presets.
MainGUI::MainGUI (SkiptorAudioProcessor& p) : MainGUI (p, PresetAccess::throughProcessor (p)) {}

MainGUI::MainGUI (SkiptorAudioProcessor& p, const juce::File& presetFolder)
    : MainGUI (p, PresetAccess::inFolder (p, presetFolder))
{
}

// strip, stepEditing and patternFiles take audioProcessor in their default initialisers; this
// works because audioProcessor is declared before them in the class.
MainGUI::MainGUI (SkiptorAudioProcessor& p, PresetAccess presetAccess)
    : juce::AudioProcessorEditor (p), audioProcessor (p), historyButtons (p.getEditHistory()),
      presets (p, std::move (presetAccess), *this)
{
    // The look-and-feel comes from the feel member and is detached again in the destructor, before
    // feel itself is destroyed.
    setLookAndFeel (feel.get());
    buildTabs();
    strip.setTooltip ("Right-clicking on a step will set it using the last setting");
    // The strip reports a click on a step key with its index and whether it was a right-click;
    // clickStepKey hands both to stepEditing.
    strip.onKeyClicked = [this] (int index, bool rightClick) { clickStepKey (index, rightClick); };
    content.addAndMakeVisible (strip);
    // This must run before enableReadouts, which only reaches sliders already in content's tree.
    buildControls();
    background = images::windowBackground();
    historyButtons.onReplayed = [this] { showReplayedEdit(); };
    patternFiles.onImported = [this] { showReplayedEdit(); };
    content.addAndMakeVisible (historyButtons);
    addAndMakeVisible (content);
    enableReadouts();
    // Every press of a mouse button in the window begins a new edit.
    addMouseListener (this, true);

    stepEditing.showSelectedSteps();
    // Only the draw tool's toggle is set, without notification, so no buttonClicked runs here.
    drawTool.setToggleState (true, juce::dontSendNotification);
    // The list is filled with "Default" selected if it is listed; the box text is then overwritten
    // with the blank name.
    refreshPresetList ("Default");
    presetBox.setText (PresetShelf::blankName, juce::dontSendNotification);

    // Focus lets keyPressed receive the undo and redo shortcuts.
    setWantsKeyboardFocus (true);
    // The corner and the host resize the window at 8:5; it opens at the size
    // last chosen on this machine.
    setResizable (true, true);
    // At 75% and 200% of 800 x 500 the limits are 600 x 375 and 1600 x 1000.
    setResizeLimits (
        scaledLength (layout::windowWidth, smallestScale), scaledLength (layout::windowHeight, smallestScale),
        scaledLength (layout::windowWidth, largestScale), scaledLength (layout::windowHeight, largestScale));
    // 800 / 500 gives a fixed ratio of 1.6.
    getConstrainer()->setFixedAspectRatio (static_cast<double> (layout::windowWidth) / layout::windowHeight);
    // Read before setScale, so the rememberScale call inside setScale finds no change for an
    // in-range value and writes nothing back.
    rememberedScale = audioProcessor.windowScale();
    setScale (rememberedScale);
    // Started last, once every member a tick reads (tabs, slot pages, strip) exists.
    startTimer (layout::timerIntervalMs);
}

MainGUI::~MainGUI()
{
    // Stopped first so that no tick runs while members are being torn down.
    stopTimer();
    background = {};
    removeAllChildren();
    // The tabs were added with ownership, so clearing them deletes the slot pages and the settings
    // page; slotPages and settingsPage then point at deleted objects.
    tabs.clearTabs();
    setLookAndFeel (nullptr);
}

// Slot tabs come first, titled "Fx 1", "Fx 2" and so on, each holding a SettingComponent numbered
// from 1. Global Settings follows as the last tab, in the last colour.
void MainGUI::buildTabs()
{
    tabs.setTabBarDepth (layout::tabBarDepth);
    for (int slot = 0; slot < numSlots; ++slot)
        tabs.addTab ("Fx " + juce::String (slot + 1),
                     juce::Colour (layout::tabColours[static_cast<std::size_t> (slot)]),
                     new SettingComponent (slot + 1, audioProcessor), true);
    // The tab panel owns this page; settingsPage keeps a plain pointer so resized() can show the
    // percent, and a scale picked on the page goes to setScale.
    auto* settings = new GlobalSettings (audioProcessor);
    settings->onScaleChosen = [this] (int percent) { setScale (percent); };
    tabs.addTab ("Global Settings", juce::Colour (layout::tabColours.back()), settings, true);
    settingsPage = settings;
    tabs.setCurrentTabIndex (0, true);

    // Tab index i holds slot i because the slot tabs were added first, so each cast finds the
    // SettingComponent made above.
    for (int slot = 0; slot < numSlots; ++slot)
        slotPages[static_cast<std::size_t> (slot)] =
            dynamic_cast<SettingComponent*> (tabs.getTabContentComponent (slot));
    content.addAndMakeVisible (tabs);
}

void MainGUI::buildControls()
{
    // A generic lambda, since ComboBox, Slider and Button each have their own addListener; each
    // control reports to this window and is placed in content.
    const auto listen = [this] (auto& control)
    {
        control.addListener (this);
        content.addAndMakeVisible (control);
    };

    // Both boxes use ids 1 to numPatterns with the id as text; id - 1 is the 0-based pattern that
    // comboBoxChanged writes and showSequencerState reads back with + 1.
    for (auto* box : {&selectedPatternBox, &patternCountBox})
    {
        for (int id = 1; id <= numPatterns; ++id)
            box->addItem (juce::String (id), id);
        controlStyle::choiceBox (*box, {});
        listen (*box);
    }
    for (auto* knob : {&gainKnob, &mixKnob})
    {
        controlStyle::knob (*knob, juce::Colour (layout::knobThumbColour));
        listen (*knob);
    }
    // Gain 0-1 is -24 dB to +24 dB.
    gainKnob.textFromValueFunction = [] (double v)
    {
        // Example: v = 0.75 gives 48 * 0.75 - 24 = 12, shown as "+12.0 dB"; v = 0.25 gives -12,
        // whose minus sign comes from the number itself.
        const double decibels = 48.0 * v - 24.0;
        return (decibels > 0.05 ? "+" : "") + juce::String (decibels, 1) + " dB";
    };
    // Example: v = 0.333 rounds to "33 % wet".
    mixKnob.textFromValueFunction = [] (double v) { return juce::String (juce::roundToInt (100.0 * v)) + " % wet"; };
    describeControls();
    // The three speeds get ids 1 to 3; id - 1 is the index passed to patternSpeedParameterOf.
    patternSpeedBox.addItemList ({"1/2", "1/4", "1/8"}, 1);
    controlStyle::choiceBox (patternSpeedBox, "1/16");
    listen (patternSpeedBox);
    // The lights are only shown; they get no listener.
    for (auto& light : lights)
        content.addAndMakeVisible (light);

    controlStyle::imageButton (resetButton, images::resetKey (false), images::resetKey (true));
    listen (resetButton);

    controlStyle::choiceBox (presetBox, {});
    presetBox.setColour (juce::ComboBox::textColourId, juce::Colour (layout::presetBoxText));
    listen (presetBox);
    patternsButton.setButtonText ("Patterns");
    // Patterns is already named, so the loop names Load and Save; all three get the preset button
    // colours.
    for (auto* button : {&loadButton, &saveButton, &patternsButton})
    {
        if (button != &patternsButton)
            button->setButtonText (button == &loadButton ? "Load" : "Save");
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (layout::presetButtonColour));
        button->setColour (juce::TextButton::buttonOnColourId, juce::Colour (layout::presetButtonOnColour));
        listen (*button);
    }

    controlStyle::label (presetLabel, layout::presetLabelFontHeight);
    content.addAndMakeVisible (presetLabel);
    controlStyle::label (layerLabel, layout::footLabelFontHeight);
    layerLabel.setColour (juce::Label::textColourId, juce::Colour (layout::footLabelText));
    content.addAndMakeVisible (layerLabel);

    // Each layer button gets its own image pair and joins the shared radio group.
    for (int layer = 0; layer < numLayers; ++layer)
    {
        auto& button = layerButtons[static_cast<std::size_t> (layer)];
        controlStyle::imageButton (button, images::layerKey (layer, false), images::layerKey (layer, true));
        button.setRadioGroupId (layerRadioGroup);
        listen (button);
    }

    controlStyle::label (currentPatternLabel, layout::footLabelFontHeight);
    currentPatternLabel.setColour (juce::Label::textColourId, juce::Colour (layout::footLabelText));
    content.addAndMakeVisible (currentPatternLabel);

    copyButton.setButtonText ("copy button");
    // Fires on press, so the copy menu opens as soon as the mouse goes down.
    copyButton.setTriggeredOnMouseDown (true);
    controlStyle::imageButton (copyButton, images::copyKey (false), images::copyKey (true));
    pasteButton.setButtonText ("paste button");
    controlStyle::imageButton (pasteButton, images::pasteKey (false), images::pasteKey (true));
    fillButton.setButtonText ("Fill");
    controlStyle::imageButton (fillButton, images::fillKey (false), images::fillKey (true));
    deleteTool.setButtonText ("delete tool");
    controlStyle::imageButton (deleteTool, images::deleteTool (false), images::deleteTool (true));
    drawTool.setButtonText ("draw tool");
    controlStyle::imageButton (drawTool, images::drawTool (false), images::drawTool (true));
    // All five buttons report to buttonClicked.
    for (auto* button : {&copyButton, &pasteButton, &fillButton, &deleteTool, &drawTool})
        listen (*button);
}

void MainGUI::describeControls()
{
    // The tooltip text for each control; the TooltipWindow attached to content shows it.
    const std::initializer_list<std::pair<juce::SettableTooltipClient*, const char*>> tips{
        {&gainKnob, "Output level of the effect, -24 dB to +24 dB"},
        {&mixKnob, "Balance of the effected sound against the dry input"},
        {&selectedPatternBox, "The pattern shown in the step strip and edited"},
        {&patternCountBox, "How many patterns play in turn, from pattern 1"},
        {&patternSpeedBox, "How fast the steps advance: a step is this note length"},
        {&presetBox, "Choose a preset, then press Load; \"<Blank>\" starts afresh"},
        {&loadButton, "Load the preset chosen in the box (Ctrl+Z undoes it)"},
        {&saveButton, "Save everything as a preset under a name"},
        {&patternsButton, "Export the pattern or all patterns to a file, or import one"},
        {&resetButton, "Empty every step of this pattern's layer"},
        {&copyButton, "Copy this pattern's layer, or all its layers"},
        {&pasteButton, "Paste what was copied into this pattern"},
        {&fillButton, "Fill the empty steps with the last slot drawn"},
        {&drawTool, "Click a step to choose its slot; right-click repeats the last one"},
        {&deleteTool, "Click a step to empty it"}};
    for (const auto& [control, tip] : tips)
        control->setTooltip (tip);
    // Layer buttons are numbered from 1 in their tooltips.
    for (int layer = 0; layer < numLayers; ++layer)
        layerButtons[static_cast<std::size_t> (layer)].setTooltip ("Edit layer " + juce::String (layer + 1) +
                                                                   " of the pattern; all four layers play at once");
}

void MainGUI::paint (juce::Graphics& g)
{
    // White shows wherever the centred background image leaves the window uncovered.
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.drawImage (background, getLocalBounds().toFloat(), juce::RectanglePlacement::centred);
}

// The controls sit at their places in an 800 x 500 area that is drawn
// scaled to the window.
void MainGUI::resized()
{
    // The transform is cleared before setBounds so that content keeps its 800 x 500 bounds.
    // Example: a 1200 x 750 window gives scale 1.5, and content is drawn at 1.5 times its size.
    content.setTransform ({});
    content.setBounds (0, 0, layout::windowWidth, layout::windowHeight);
    content.setTransform (juce::AffineTransform::scale (scale()));
    // Example: a window 1200 wide shows 150 on the settings page.
    settingsPage->showScale (juce::roundToInt (scale() * 100.0f));

    // Every bound below is in 800 x 500 content coordinates, unaffected by the window's size.
    tabs.setBounds (layout::tabPanel);
    strip.setBounds (layout::stepStrip);
    // Light t is placed at lightX[t], so lightX needs an entry for each light.
    for (std::size_t t = 0; t < lights.size(); ++t)
        lights[t].setBounds (layout::lightX[t], layout::lightY, layout::lightWidth, layout::lightHeight);

    selectedPatternBox.setBounds (layout::selectedPatternBox);
    patternCountBox.setBounds (layout::patternCountBox);
    patternSpeedBox.setBounds (layout::patternSpeedBox);
    gainKnob.setBounds (layout::gainKnob);
    mixKnob.setBounds (layout::mixKnob);

    presetLabel.setBounds (layout::presetLabel);
    presetBox.setBounds (layout::presetBox);
    loadButton.setBounds (layout::loadButton);
    saveButton.setBounds (layout::saveButton);
    historyButtons.setBounds (layout::historyButtons);
    patternsButton.setBounds (layout::patternsButton);

    resetButton.setBounds (layout::resetButton);
    copyButton.setBounds (layout::copyButton);
    pasteButton.setBounds (layout::pasteButton);
    fillButton.setBounds (layout::fillButton);
    drawTool.setBounds (layout::drawTool);
    deleteTool.setBounds (layout::deleteTool);

    layerLabel.setBounds (layout::layerLabel);
    // Button k is placed at layerButtonX[k], so that array needs an entry for each layer button.
    for (std::size_t k = 0; k < layerButtons.size(); ++k)
        layerButtons[k].setBounds (layout::layerButtonX[k], layout::layerButtonY, layout::layerButtonWidth,
                                   layout::layerButtonHeight);
    currentPatternLabel.setBounds (layout::currentPatternLabel);
}

float MainGUI::scale() const noexcept
{
    // Taken from the width alone; the fixed aspect ratio keeps the height in step. Example: a
    // width of 1000 gives 1.25.
    return static_cast<float> (getWidth()) / static_cast<float> (layout::windowWidth);
}

int MainGUI::scaledLength (int length, int percent) noexcept
{
    // Example: 500 at 75% gives 37500 / 100.0 = 375.
    return juce::roundToInt (length * percent / 100.0);
}

void MainGUI::setScale (int percent)
{
    setSize (scaledLength (layout::windowWidth, percent), scaledLength (layout::windowHeight, percent));
    // A scale picked on the settings page is saved at once, without waiting for a tick.
    rememberScale();
}

// The size the window has now is the one every instance of the machine opens
// at next: kept at once when chosen, at the next tick while the corner drags.
void MainGUI::rememberScale()
{
    // Example: a width of 1000 gives 125. The processor is only called when the rounded value
    // changes, so ticks at a steady size write nothing.
    const int percent = juce::roundToInt (scale() * 100.0f);
    if (percent != rememberedScale)
    {
        audioProcessor.changeWindowScale (percent);
        rememberedScale = percent;
    }
}

// Every knob and slider shows its value, with its unit, while it is hovered
// or dragged.
void MainGUI::enableReadouts()
{
    // A std::function so the lambda can call itself; it walks content's whole tree, including the
    // slot pages inside the tabs, and covers the sliders that exist when it runs.
    std::function<void (juce::Component&)> enableBelow = [&] (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* slider = dynamic_cast<juce::Slider*> (child))
                slider->setPopupDisplayEnabled (true, true, &content, readoutHoverMs);
            enableBelow (*child);
        }
    };
    enableBelow (content);
}

const SequencerLight& MainGUI::getLight (int index) const noexcept
{
    // The index counts from 1 and is clamped: 0 gives the first light, and anything above numSteps
    // gives the last.
    return lights[static_cast<std::size_t> (std::clamp (index, 1, numSteps) - 1)];
}

SettingComponent& MainGUI::getSlotPage (int slot) const noexcept
{
    // The slot counts from 0 and is clamped to the pages that exist.
    return *slotPages[static_cast<std::size_t> (std::clamp (slot, 0, numSlots - 1))];
}

void MainGUI::refreshPresetList (const juce::String& presetName)
{
    presets.fillList (presetBox, presetName);
}

} // namespace gatevox
