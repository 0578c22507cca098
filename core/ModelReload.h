#pragma once

#include <atomic>

namespace gatevox
{

// How a load tells the window what it did. While any load rewrites the model,
// `inProgress` is raised and the window's timer stands still; a load that
// changed the model raises `resyncHold` once at its end, and the window then
// shows every page afresh and lowers the hold by what it consumed.
struct ReloadCounters
{
    std::atomic<int> inProgress{0};
    std::atomic<int> resyncHold{0};
};

// Raised for its lifetime: the window's timer stands still. `finish()` marks
// that the model was rewritten, so that the end of the scope asks the window
// to show it afresh.
class ReloadScope
{
public:
    explicit ReloadScope (ReloadCounters& c) noexcept : counters (c) { counters.inProgress.fetch_add (1); }
    ~ReloadScope()
    {
        counters.inProgress.fetch_sub (1);
        if (rewritten)
            counters.resyncHold.fetch_add (1);
    }

    void finish() noexcept { rewritten = true; }

    ReloadScope (const ReloadScope&) = delete;
    ReloadScope& operator= (const ReloadScope&) = delete;

private:
    ReloadCounters& counters;
    bool rewritten = false;
};

// The window's view of the loads at the start of one timer tick: the hold it
// saw is lowered at the end of the tick, and a load that lands meanwhile keeps
// its own hold for the next tick.
class ResyncSnapshot
{
public:
    explicit ResyncSnapshot (ReloadCounters& c) noexcept : counters (c), seen (c.resyncHold.load()) {}
    ~ResyncSnapshot()
    {
        if (seen > 0)
            counters.resyncHold.fetch_sub (seen);
    }

    // A load landed since the last tick: the whole window shows the model afresh.
    [[nodiscard]] bool resyncing() const noexcept { return seen > 0; }

    ResyncSnapshot (const ResyncSnapshot&) = delete;
    ResyncSnapshot& operator= (const ResyncSnapshot&) = delete;

private:
    ReloadCounters& counters;
    const int seen;
};

} // namespace gatevox
