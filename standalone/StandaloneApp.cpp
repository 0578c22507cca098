// The standalone app: the processor with its window, our own transport and
// sources, and the state kept between runs where JUCE's own standalone kept
// it ("~/.config/Gatevox.settings"), so an earlier run's sound comes back.
// The very first run opens on a factory preset, so that the first Play sounds.
#include "standalone/StandaloneWindow.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/MainGUI.h"
#include "tools/render/DemoMaterial.h"

#include <juce_data_structures/juce_data_structures.h>

namespace gatevox::player
{
namespace
{
// Keys in the user settings: the processor's state as base64 text, and the device manager's XML.
constexpr const char* stateKey = "filterState";
constexpr const char* audioSetupKey = "audioSetup";
constexpr const char* firstRunPreset = "GATE Sixteenth Trance";

class StandaloneApp final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Gatevox"; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        juce::PropertiesFile::Options options;
        options.applicationName = getApplicationName();
        options.filenameSuffix = ".settings";
        options.osxLibrarySubFolder = "Application Support";
        options.folderName = "~/.config";
        settings.setStorageParameters (options);

        // Only the processor made between these two calls is marked as standalone; the type is
        // reset for any later one.
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
        processor = std::make_unique<SkiptorAudioProcessor>();
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
        const bool restored = restoreState();
        // The preset is tried only when no state was restored, so a saved sound is never replaced.
        // Its success also decides below whether the editor shows it as chosen.
        const bool firstPresetLoaded = !restored && processor->loadPreset (firstRunPreset) == PresetResult::done;
        if (!restored && !firstPresetLoaded)
            render::loadDemoPattern (*processor); // the bank is not installed: the demo pattern sounds instead

        // Null when no setup was saved; the player then opens the system's default device.
        const auto audioSetup = settings.getUserSettings()->getXmlValue (audioSetupKey);
        player = std::make_unique<StandalonePlayer> (*processor, true, audioSetup.get());
        window = std::make_unique<StandaloneWindow> (*processor, *player);
        // The preset list is refreshed only when the editor is a MainGUI and the first-run preset
        // was the one loaded.
        if (auto* editor = dynamic_cast<MainGUI*> (window->getContent().getEditor());
            editor != nullptr && firstPresetLoaded)
            editor->refreshPresetList (firstRunPreset);
        window->setVisible (true);
    }

    void shutdown() override
    {
        // State is saved while the processor and the player still exist. The window goes first
        // because its content refers to both, and then the player, which refers to the processor.
        saveState();
        window.reset();
        player.reset();
        processor.reset();
    }

    void systemRequestedQuit() override { quit(); }

private:
    bool restoreState()
    {
        juce::MemoryBlock state;
        auto* file = settings.getUserSettings();
        // A missing file, bad base64 or an empty value all count as no state, and the caller then
        // falls back to the preset.
        if (file == nullptr || !state.fromBase64Encoding (file->getValue (stateKey)) || state.getSize() == 0)
            return false;
        processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        return true;
    }

    void saveState()
    {
        if (processor == nullptr)
            return;
        juce::MemoryBlock state;
        processor->getStateInformation (state);
        if (auto* file = settings.getUserSettings())
        {
            file->setValue (stateKey, state.toBase64Encoding());
            // The setup is written only when the manager gives one; otherwise the earlier run's
            // setup stays in the file.
            if (player != nullptr)
                if (const auto setup = player->deviceSetup())
                    file->setValue (audioSetupKey, setup.get());
            file->saveIfNeeded();
        }
    }

    juce::ApplicationProperties settings;
    std::unique_ptr<SkiptorAudioProcessor> processor;
    std::unique_ptr<StandalonePlayer> player;
    std::unique_ptr<StandaloneWindow> window;
};
} // namespace
} // namespace gatevox::player

juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication()
{
    return new gatevox::player::StandaloneApp();
}
