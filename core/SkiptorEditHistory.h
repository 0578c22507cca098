#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>
#include <memory>

namespace gatevox
{

// The window's edits of one instance, for undo and redo. The window makes an
// edit first and records it here afterwards; an undo or redo replays it
// through the same processor operation, during which nothing is recorded.
// Every edit recorded between two calls of beginEdit() is undone as one.
// Message thread, except forgetAll().
class EditHistory
{
public:
    // At least this many edits are kept; more while they are small.
    static constexpr int editsKept = 100;

    // A step of an edit: `perform` does nothing the first time, since the
    // edit is already made when it is recorded; after that it redoes it.
    class Step : public juce::UndoableAction
    {
    public:
        bool perform() final;
        bool undo() final;

    protected:
        // A step built from steps already in the history (a merged drag) is
        // not recorded again: its first perform is a redo.
        explicit Step (bool recorded = false) : made (!recorded) {}

        virtual void redoStep() = 0;
        virtual void undoStep() = 0;

    private:
        bool made;
    };

    EditHistory();

    // A new gesture of the user begins: what it records is undone apart
    // from what came before.
    void beginEdit();

    // While it lives, what is recorded is an edit of its own, apart from
    // what came before and what comes after (a load, a pattern import).
    class OwnEdit
    {
    public:
        explicit OwnEdit (EditHistory& h) : history (h) { history.beginEdit(); }
        ~OwnEdit() { history.beginEdit(); }
        OwnEdit (const OwnEdit&) = delete;
        OwnEdit& operator= (const OwnEdit&) = delete;

    private:
        EditHistory& history;
    };

    // Keeps a step that has just been made. Ignored while an undo or redo
    // replays steps.
    void record (std::unique_ptr<Step> made);

    bool undo();
    bool redo();
    [[nodiscard]] bool canUndo();
    [[nodiscard]] bool canRedo();
    [[nodiscard]] bool isReplaying() const { return manager.isPerformingUndoRedo(); }

    // Tells its listeners, asynchronously, after every change.
    [[nodiscard]] juce::ChangeBroadcaster& changes() noexcept { return manager; }

    // Forgets every edit (a state restore, which may come on any thread):
    // the history is emptied on the message thread before it is next used.
    void forgetAll() noexcept { forgotten.store (true, std::memory_order_release); }

private:
    void dropForgottenEdits();

    juce::UndoManager manager;
    std::atomic<bool> forgotten{false};
};

} // namespace gatevox
