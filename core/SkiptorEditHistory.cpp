#include "core/SkiptorEditHistory.h"

namespace gatevox
{
namespace
{
// A step counts one unit, a whole-model step one per kilobyte of its state:
// about eight megabytes of history at most, beyond the edits always kept.
constexpr int unitsKept = 8192;
} // namespace

bool EditHistory::Step::perform()
{
    if (!made)
        redoStep();
    made = false;
    return true;
}

bool EditHistory::Step::undo()
{
    undoStep();
    return true;
}

EditHistory::EditHistory() : manager (unitsKept, editsKept) {}

void EditHistory::beginEdit()
{
    dropForgottenEdits();
    if (!isReplaying())
        manager.beginNewTransaction();
}

void EditHistory::record (std::unique_ptr<Step> made)
{
    dropForgottenEdits();
    if (!isReplaying())
        manager.perform (made.release());
}

bool EditHistory::undo()
{
    dropForgottenEdits();
    return manager.undo();
}

bool EditHistory::redo()
{
    dropForgottenEdits();
    return manager.redo();
}

bool EditHistory::canUndo()
{
    dropForgottenEdits();
    return manager.canUndo();
}

bool EditHistory::canRedo()
{
    dropForgottenEdits();
    return manager.canRedo();
}

void EditHistory::dropForgottenEdits()
{
    if (forgotten.exchange (false, std::memory_order_acq_rel))
        manager.clearUndoHistory();
}

} // namespace gatevox
