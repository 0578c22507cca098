#pragma once

#include "core/ProcessorModel.h"

#include <memory>
#include <string_view>

namespace gatevox::fuzz
{

// Prints what broke and aborts, so that the fuzzer keeps the input that broke it.
[[noreturn]] void fail (std::string_view what);

inline void require (bool holds, std::string_view what)
{
    if (!holds)
        fail (what);
}

// A model as the processor has it before the host plays: the user waves from
// `waves` (none when empty), prepared at 48 kHz, with short envelope segments.
[[nodiscard]] std::unique_ptr<ProcessorModel> makeModel (const ProcessorModel::UserWaveSource& waves = {});

// Every number the render loop indexes with lies in its array, and every
// float it reads is finite.
void requireUsableModel (ProcessorModel& model);

// No guarded write counter is raised, no load is in progress, and at most
// `loads` loads asked the window to show the model afresh.
void requireRestingCounters (ProcessorModel& model, int loads);

// The host state, once restored into a fresh model, reads the same after every
// further write and restore.
void requireStableHostState (ProcessorModel& model);

// Renders a few hundred samples of a test signal at song positions that visit
// many steps and patterns, one of them a jump back; every output sample must
// be finite, and the model usable afterwards.
void requireFiniteRender (ProcessorModel& model);

// The usable model, the resting counters and the finite render, in order,
// after an input was taken. The targets whose input reaches the host state
// check its restore too, before this.
void requireSoundModel (ProcessorModel& model, int loads);

} // namespace gatevox::fuzz
