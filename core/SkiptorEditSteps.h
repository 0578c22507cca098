#pragma once

#include "core/KernelParamStore.h"
#include "core/SkiptorEditHistory.h"
#include "core/StepStore.h"

#include <juce_core/juce_core.h>

class SkiptorAudioProcessor;

namespace gatevox
{

// The steps of the window's edits, each replayed through the processor
// operation that made it, so that the host hears of an undo as of the edit.

// One host parameter from one value to another. Steps of one parameter in
// one edit (a drag) merge into one.
class ParameterStep final : public EditHistory::Step
{
public:
    ParameterStep (SkiptorAudioProcessor& processor, int index, float before, float after, bool recorded = false);

    juce::UndoableAction* createCoalescedAction (juce::UndoableAction* next) override;

private:
    void redoStep() override;
    void undoStep() override;

    SkiptorAudioProcessor& processor;
    const int index;
    const float before;
    const float after;
};

// One row of steps of a pattern's layer.
class StepRowStep final : public EditHistory::Step
{
public:
    StepRowStep (SkiptorAudioProcessor& processor, int pattern, int layer, const StepRow& before, const StepRow& after);

private:
    void redoStep() override;
    void undoStep() override;

    SkiptorAudioProcessor& processor;
    const int pattern;
    const int layer;
    const StepRow before;
    const StepRow after;
};

// A slot's kernel choice: undone, the old kernel comes back with the values
// and ranges it had; redone, the new one with its defaults.
class KernelStep final : public EditHistory::Step
{
public:
    KernelStep (SkiptorAudioProcessor& processor, int slot, int kernelBefore,
                const KernelParamStore::Contents& storeBefore, int kernelAfter);

    int getSizeInUnits() override { return 1 + static_cast<int> (sizeof (KernelParamStore::Contents) / 1024); }

private:
    void redoStep() override;
    void undoStep() override;

    SkiptorAudioProcessor& processor;
    const int slot;
    const int kernelBefore;
    const KernelParamStore::Contents storeBefore;
    const int kernelAfter;
};

// A preset load or "<Blank>": the whole model, before and after, as host
// state blocks.
class ModelStep final : public EditHistory::Step
{
public:
    ModelStep (SkiptorAudioProcessor& processor, juce::MemoryBlock before, juce::MemoryBlock after);

    int getSizeInUnits() override { return 1 + static_cast<int> ((before.getSize() + after.getSize()) / 1024); }

private:
    void redoStep() override;
    void undoStep() override;

    SkiptorAudioProcessor& processor;
    const juce::MemoryBlock before;
    const juce::MemoryBlock after;
};

} // namespace gatevox
