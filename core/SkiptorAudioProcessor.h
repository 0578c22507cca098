#pragma once

#include "core/ProcessorModel.h"
#include "core/SkiptorEditHistory.h"
#include "core/SkiptorRebuildWorker.h"
#include "engine/RenderLoop.h"
#include "engine/TransportFollower.h"
#include "persistence/GlobalSettingsFile.h"
#include "persistence/KernelDefaults.h"
#include "persistence/PresetFolder.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's processor: owns the engine model and adapts it to the host.
class SkiptorAudioProcessor final : public juce::AudioProcessor, private juce::AsyncUpdater
{
public:
    SkiptorAudioProcessor();
    ~SkiptorAudioProcessor() override;

    const juce::String getName() const override { return "Gatevox"; }

    const juce::String getInputChannelName (int channelIndex) const override;
    const juce::String getOutputChannelName (int channelIndex) const override;
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }
    bool silenceInProducesSilenceOut() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int index) override { return "Program " + juce::String (index + 1); }
    void changeProgramName (int, const juce::String&) override {}

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void reset() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // Presets in the shared folder's "Presets" folder, by name (a single file
    // name: anything that could reach outside the folder is refused).
    gatevox::PresetResult savePreset (const juce::String& name);
    gatevox::PresetResult loadPreset (const juce::String& name);
    // The same in another folder (the window's tests).
    gatevox::PresetResult loadPreset (const juce::String& name, const juce::File& folder);
    [[nodiscard]] juce::StringArray presetNames() const;

    // The settings page's change of a machine-wide option; saved at once.
    bool changeGlobalOption (gatevox::GlobalOptions::Option option, float value);

    // The window's size in percent of 800 x 500, kept for every instance of
    // the machine (75-200). Message thread.
    [[nodiscard]] int windowScale() { return globalSettings.windowScale(); }
    void changeWindowScale (int percent) { globalSettings.changeWindowScale (percent); }

    // Puts the model back to the blank state ("<Blank>" in the preset list).
    void resetToBlank();

    // The window's kernel choice for slot s: the kernel's default parameter
    // values and ranges fill the slot's store while the slot runs no kernel,
    // then the kernel is published and the host told of it. An id outside the
    // catalogue runs as "BYPASS". Message thread.
    void chooseKernel (int s, int kernelId);

    // The window's step edits: the row becomes the steps of (pattern, layer)
    // at once, in the grid the render loop plays and in the one that is saved,
    // and the host is told every "Step N" value that changed when they are
    // the selected pattern and layer, each as one gesture. Message thread.
    void editSteps (int pattern, int layer, const gatevox::StepRow& row);

    // The window following the playing pattern: the selected pattern changes
    // as a host write would change it, which the host shows but does not
    // record.
    void followPattern (int pattern);

    // The editor's road for a parameter change: the same as host automation,
    // and the host is told, so that it records the change.
    void setParameterNotifyingHost (int index, float value);

    // The window's edits above (parameters, steps, kernel choices, preset
    // loads and "<Blank>") are kept here for undo and redo; host automation
    // is not, and a state restore empties it. Message thread.
    [[nodiscard]] gatevox::EditHistory& getEditHistory() noexcept { return editHistory; }

    // Undo and redo replay edits through these as well as through the
    // operations above. A parameter's replayed value reaches the host as one
    // gesture; a slot gets back a kernel with the values and ranges it had;
    // the model gets back a state the window replaced, told to the host as a
    // window load is.
    void replayParameter (int index, float value);
    void restoreKernel (int s, int kernelId, const gatevox::KernelParamStore::Contents& store);
    void replaceModel (const juce::MemoryBlock& state);

    // Where host automation and the editor change the model. The LFO table or
    // envelope segment a change needs is left to the rebuild worker, which
    // turns a burst of changes into one rebuild and keeps rebuilds off the
    // audio thread; offline rendering rebuilds at once, so renders repeat.
    void setParameterFromHost (int index, float value);

    // Runs the rebuilds still waiting for the worker on the calling thread,
    // for a caller that needs the new LFO table or envelope at once.
    void applyPendingRebuilds() { model->applyPendingRebuilds(); }

    // The value a parameter reads back in the blank state, which hosts take
    // as its default.
    [[nodiscard]] float blankValue (int index) const noexcept;

    [[nodiscard]] gatevox::ProcessorModel& getModel() noexcept { return *model; }
    [[nodiscard]] juce::CriticalSection& getEditorLock() noexcept { return editorLock; }

private:
    [[nodiscard]] std::optional<gatevox::HostPosition> hostPosition (int numSamples);

    // Who loaded the model: the host (a state restore) or the window (a
    // preset or "<Blank>").
    enum class LoadOrigin
    {
        host,
        window
    };

    // After a load: every parameter reads back the model's value and each
    // host learns it without an automation gesture (see the .cpp).
    void publishModelToHost (LoadOrigin origin);
    void tellHostEveryValue();
    void publishKernel (int slot, int kernelId);
    [[nodiscard]] juce::MemoryBlock windowState();
    void recordModelStep (juce::MemoryBlock before);
    void tellHostEditedValue (int index);
    // A host write changed other parameters' values: the rebuild worker's poll
    // has the message thread tell the host.
    void publishDependents (int index);
    void forwardHostNotices();
    void handleAsyncUpdate() override;

    std::unique_ptr<gatevox::ProcessorModel> model;
    gatevox::RenderLoop renderLoop;
    gatevox::TransportFollower transportFollower;
    std::array<float, gatevox::numAutomationParameters> blankValues{};
    std::atomic<bool> hostDisplayStale{false};
    std::atomic<bool> parameterNoticesWaiting{false};
    std::atomic<bool> loadNoticesWaiting{false};
    std::array<std::atomic<bool>, gatevox::numAutomationParameters> parameterNoticeWaiting{};
    SkiptorRebuildWorker rebuildWorker{*model, [this] { forwardHostNotices(); }};
    std::array<gatevox::KernelDefaultsLoader, gatevox::numSlotRecords> kernelDefaults;
    gatevox::GlobalSettingsFile globalSettings;
    juce::CriticalSection editorLock;
    gatevox::EditHistory editHistory;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SkiptorAudioProcessor)
};
