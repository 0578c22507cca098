/*
 * Implements the undo steps of the window's edits. Each step keeps the values before and after the
 * edit and replays them through the same processor operation that made it, so the host hears of an
 * undo or redo as it heard of the edit. Successive steps of one parameter within one transaction
 * merge into a single step.
 */
#include "core/SkiptorEditSteps.h"

#include "core/SkiptorAudioProcessor.h"

namespace gatevox
{

ParameterStep::ParameterStep (SkiptorAudioProcessor& p, int i, float from, float to, bool recorded)
    : Step (recorded), processor (p), index (i), before (from), after (to)
{
}

// Merging keeps this step's starting value and the later step's final value: a drag recorded as
// 0.2 to 0.3 and then 0.3 to 0.5 becomes one step from 0.2 to 0.5. A step of another type or
// another parameter is not merged.
juce::UndoableAction* ParameterStep::createCoalescedAction (juce::UndoableAction* next)
{
    auto* later = dynamic_cast<ParameterStep*> (next);
    if (later == nullptr || later->index != index)
        return nullptr;
    // Built as recorded, so its first perform replays the value instead of being skipped.
    return new ParameterStep (processor, index, before, later->after, true);
}

void ParameterStep::redoStep()
{
    processor.replayParameter (index, after);
}

void ParameterStep::undoStep()
{
    processor.replayParameter (index, before);
}

StepRowStep::StepRowStep (SkiptorAudioProcessor& p, int pat, int lay, const StepRow& from, const StepRow& to)
    : processor (p), pattern (pat), layer (lay), before (from), after (to)
{
}

void StepRowStep::redoStep()
{
    processor.editSteps (pattern, layer, after);
}

void StepRowStep::undoStep()
{
    processor.editSteps (pattern, layer, before);
}

KernelStep::KernelStep (SkiptorAudioProcessor& p, int s, int from, const KernelParamStore::Contents& storeFrom, int to)
    : processor (p), slot (s), kernelBefore (from), storeBefore (storeFrom), kernelAfter (to)
{
}

void KernelStep::redoStep()
{
    processor.chooseKernel (slot, kernelAfter);
}

void KernelStep::undoStep()
{
    // An undo brings back the old store contents, while a redo only reloads the new kernel's
    // defaults through chooseKernel.
    processor.restoreKernel (slot, kernelBefore, storeBefore);
}

ModelStep::ModelStep (SkiptorAudioProcessor& p, juce::MemoryBlock from, juce::MemoryBlock to)
    : processor (p), before (std::move (from)), after (std::move (to))
{
}

void ModelStep::redoStep()
{
    processor.replaceModel (after);
}

void ModelStep::undoStep()
{
    processor.replaceModel (before);
}

} // namespace gatevox
