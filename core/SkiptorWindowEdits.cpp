// The processor's operations for the window's edits, each kept in the edit
// history, and the replays that undo and redo them.
#include "core/SkiptorAudioProcessor.h"
#include "core/SkiptorEditSteps.h"

#include "kernels/KernelCatalogue.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"
#include "persistence/HostStateDocument.h"

using namespace gatevox;

// Both halves of a ModelStep are taken this way, so an undo or redo can hand them back to
// restoreHostStateBlock unchanged.
juce::MemoryBlock SkiptorAudioProcessor::windowState()
{
    juce::MemoryBlock state;
    writeHostStateBlock (*model, getSampleRate(), state);
    return state;
}

void SkiptorAudioProcessor::resetToBlank()
{
    // Taken before the reset, so an undo can return to the model the window replaced.
    auto before = windowState();
    {
        ReloadScope reload (model->reload);
        model->reset();
        reload.finish();
    }
    // The model is published before it is recorded, so the after-state block is written from the
    // reset model.
    publishModelToHost (LoadOrigin::window);
    recordModelStep (std::move (before));
}

PresetResult SkiptorAudioProcessor::loadPreset (const juce::String& name)
{
    return loadPreset (name, defaultPresetFolder());
}

PresetResult SkiptorAudioProcessor::loadPreset (const juce::String& name, const juce::File& folder)
{
    auto before = windowState();
    const auto result = gatevox::loadPreset (*model, folder, name, editorLock);
    // Only a completed load is told to the host and recorded; any other result leaves both the
    // model's publication and the history untouched.
    if (result == PresetResult::done)
    {
        publishModelToHost (LoadOrigin::window);
        recordModelStep (std::move (before));
    }
    return result;
}

// A load is an edit of its own, never part of another gesture's.
void SkiptorAudioProcessor::recordModelStep (juce::MemoryBlock before)
{
    // Begins a new transaction on construction and again on destruction, so the load is undone
    // alone and never merges with the gesture before or after it.
    const EditHistory::OwnEdit load (editHistory);
    editHistory.record (std::make_unique<ModelStep> (*this, std::move (before), windowState()));
}

void SkiptorAudioProcessor::replaceModel (const juce::MemoryBlock& state)
{
    // A block that fails to restore is not published, and the host hears nothing of it.
    if (restoreHostStateBlock (*model, state.getData(), static_cast<int> (state.getSize())))
        publishModelToHost (LoadOrigin::window);
}

void SkiptorAudioProcessor::setParameterNotifyingHost (int index, float value)
{
    auto* parameter = getParameters()[index];
    if (parameter == nullptr)
        return;

    // Reading the value first lets an edit that leaves it unchanged add nothing to the history;
    // successive changes within one drag merge in ParameterStep.
    const float before = parameter->getValue();
    parameter->setValueNotifyingHost (value);
    if (before != value)
        editHistory.record (std::make_unique<ParameterStep> (*this, index, before, value));
}

void SkiptorAudioProcessor::replayParameter (int index, float value)
{
    auto* parameter = getParameters()[index];
    if (parameter == nullptr)
        return;

    // Replays are not recorded here, and a record made during an undo or redo would be ignored
    // anyway.
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (value);
    parameter->endChangeGesture();
}

// "BYPASS" reads no parameter: while the store holds neither the old kernel's
// values nor yet all of the new one's, no kernel reads it. The kernel is then
// published as the host's "LFO Destination" value.
void SkiptorAudioProcessor::chooseKernel (int s, int kernelId)
{
    const int slot = std::clamp (s, 0, numSlots - 1);
    // Any id outside 0 to numKernels - 1, such as -1, runs as bypass.
    const int id = kernelId >= 0 && kernelId < numKernels ? kernelId : kernelId::bypass;
    auto& store = model->kernelParams (slot);
    // The old kernel and its store are captured before the defaults overwrite them, so KernelStep
    // can restore both.
    const int before = model->slot (slot).ints.read (SlotSettings::kernelId);
    const auto storeBefore = store.contents();

    model->slot (slot).ints.waitingWrite (SlotSettings::kernelId, kernelId::bypass);
    const auto name = kernelNameOfId (id);
    kernelDefaults[static_cast<std::size_t> (slot)].load (store, juce::String (name.data(), name.size()));
    publishKernel (slot, id);
    // The knobs laid out for the new kernel join this edit.
    editHistory.beginEdit();
    editHistory.record (std::make_unique<KernelStep> (*this, slot, before, storeBefore, id));
}

void SkiptorAudioProcessor::restoreKernel (int s, int kernelId, const KernelParamStore::Contents& store)
{
    const int slot = std::clamp (s, 0, numSlots - 1);
    // The same order as chooseKernel: bypass while the store is refilled, and only then is the
    // kernel published; nothing is recorded, since this runs only from an undo.
    model->slot (slot).ints.waitingWrite (SlotSettings::kernelId, kernelId::bypass);
    model->kernelParams (slot).restore (store);
    publishKernel (slot, kernelId >= 0 && kernelId < numKernels ? kernelId : kernelId::bypass);
}

void SkiptorAudioProcessor::publishKernel (int slot, int kernelId)
{
    const int index = parameterIndexOf ({.family = ParameterFamily::kernel, .slot = slot});
    if (auto* parameter = getParameters()[index])
        parameter->setValueNotifyingHost (kernelParameterOf (kernelId));
}

void SkiptorAudioProcessor::editSteps (int pattern, int layer, const StepRow& row)
{
    const auto& ints = model->sequencer.ints;
    // Decided once before the loop: only the selected pattern and layer have "Step N" host
    // parameters to tell.
    const bool selected = pattern == ints.read (SequencerState::pattern) && layer == ints.read (SequencerState::layer);
    const auto before = model->stepRow (pattern, layer);

    for (int step = 0; step < numSteps; ++step)
    {
        const auto value = row[static_cast<std::size_t> (step)];
        // A step already equal in both the played grid and its mirror is skipped and not told to
        // the host; the mirror takes its indices as layer, pattern, step.
        if (model->steps.read (pattern, layer, step) == value && model->stepMirror.read (layer, pattern, step) == value)
            continue;
        model->writeStep (pattern, layer, step, value, ProcessorModel::StepWrite::waiting);
        // "Step N" addresses the selected pattern and layer only.
        if (selected)
            tellHostEditedValue (parameterIndexOf ({.family = ParameterFamily::step, .step = step}));
    }
    // A row equal to the old one adds no step, and an undo calling back here records nothing while
    // it replays.
    if (before != row)
        editHistory.record (std::make_unique<StepRowStep> (*this, pattern, layer, before, row));
}

void SkiptorAudioProcessor::followPattern (int pattern)
{
    // This goes through the host-write path rather than the editor's, so nothing enters the edit
    // history and no gesture is sent; a selected-pattern change only marks the host display stale.
    setParameterFromHost (parameterIndex::selectedPattern, patternParameterOf (pattern));
}
