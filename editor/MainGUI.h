#pragma once

#include "core/ModelSizes.h"
#include "editor/HistoryButtons.h"
#include "editor/InstalledFeel.h"
#include "editor/PatternFiles.h"
#include "editor/PresetShelf.h"
#include "editor/SequencerButtons.h"
#include "editor/SequencerLight.h"
#include "editor/StepEditing.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

class SkiptorAudioProcessor;

namespace gatevox
{

class GlobalSettings;
class SettingComponent;

// The plug-in window, 800 x 500: the slot pages and the settings page in a
// tab panel, the step strip with its lights, the pattern, layer, tool and
// preset controls and the master knobs. User actions reach the processor
// through its operations, which tell the host what to record; a 200 ms timer
// only shows the processor's state, without notification.
class MainGUI final : public juce::AudioProcessorEditor,
                      public juce::ComboBox::Listener,
                      public juce::Slider::Listener,
                      public juce::Button::Listener,
                      public juce::Timer
{
public:
    // The preset controls work on the machine's preset folder through the
    // processor, or on the folder given.
    explicit MainGUI (SkiptorAudioProcessor& processor);
    MainGUI (SkiptorAudioProcessor& processor, const juce::File& presetFolder);
    ~MainGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* box) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void timerCallback() override;
    void mouseDown (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;

    // Undoes or redoes the last edit and shows the result at once.
    void undoEdit();
    void redoEdit();

    // The window's size in percent of 800 x 500 (75-200), kept for every
    // instance of the machine by the settings page and the corner.
    static constexpr int smallestScale = 75;
    static constexpr int largestScale = 200;
    void setScale (int percent);
    [[nodiscard]] float scale() const noexcept;

    // Rebuilds the Presets box and selects the named preset if it is listed.
    void refreshPresetList (const juce::String& presetName);

    [[nodiscard]] juce::TabbedComponent& getTabPanel() noexcept { return tabs; }
    [[nodiscard]] SequencerButtons& getStrip() noexcept { return strip; }
    [[nodiscard]] const SequencerLight& getLight (int index) const noexcept;
    [[nodiscard]] const PresetShelf& getPresets() const noexcept { return presets; }
    [[nodiscard]] SettingComponent& getSlotPage (int slot) const noexcept;
    [[nodiscard]] HistoryButtons& getHistoryButtons() noexcept { return historyButtons; }
    [[nodiscard]] PatternFiles& getPatternFiles() noexcept { return patternFiles; }

private:
    MainGUI (SkiptorAudioProcessor& processor, PresetAccess presetAccess);

    void buildTabs();
    void buildControls();
    void enableReadouts();
    void describeControls();
    void rememberScale();
    [[nodiscard]] static int scaledLength (int length, int percent) noexcept;
    void choosePatternFromBox (juce::ComboBox& box);
    void chooseLayer (int layer);
    void chooseTool (SequencerButtons::Tool tool);
    void clickStepKey (int index, bool rightClick);
    void showCopyMenu();
    void loadPreset();
    void savePreset();
    void showReplayedEdit();

    // The timer's steps.
    void refreshSlotPages (int currentTab, bool resyncing);
    void showSequencerState();
    void passSnapStep (int currentTab, float tempo);
    [[nodiscard]] int followPlayingPattern (int selectedPattern);
    void showPlayingStep (int shownPattern);

    SkiptorAudioProcessor& audioProcessor;
    InstalledFeel feel;

    // Every control lies in this 800 x 500 area, scaled to the window.
    juce::Component content;
    juce::TooltipWindow tooltips{&content};
    juce::TabbedComponent tabs{juce::TabbedButtonBar::TabsAtTop};
    std::array<SettingComponent*, numSlots> slotPages{};
    GlobalSettings* settingsPage = nullptr;
    int rememberedScale = 0;
    SequencerButtons strip{audioProcessor};

    juce::ComboBox selectedPatternBox;
    juce::ComboBox patternCountBox;
    juce::Slider gainKnob;
    juce::Slider mixKnob;
    juce::ComboBox patternSpeedBox{"Pattern Speed"};
    std::array<SequencerLight, numSteps> lights;
    juce::ImageButton resetButton{"new button"};
    juce::ComboBox presetBox{"Presets"};
    juce::TextButton loadButton{"Load Preset"};
    juce::TextButton saveButton{"Save Preset"};
    juce::TextButton patternsButton{"Patterns"};
    juce::Label presetLabel{"new label", "Preset:"};
    juce::Label layerLabel{"Pattern Layer", "Pattern Layer:"};
    std::array<juce::ImageButton, numLayers> layerButtons;
    juce::Label currentPatternLabel{"Debug", "Debugging Text"};
    juce::ImageButton copyButton{"Copy Button"};
    juce::ImageButton pasteButton{"Paste Button"};
    juce::ImageButton fillButton{"fill button"};
    juce::ImageButton deleteTool{"toolDelete"};
    juce::ImageButton drawTool{"toolDraw"};
    HistoryButtons historyButtons;

    juce::Image background;
    StepEditing stepEditing{audioProcessor, strip};
    PresetShelf presets;
    PatternFiles patternFiles{audioProcessor, *this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainGUI)
};

} // namespace gatevox
