/*
 * Times each filter and shaper kernel, one registered benchmark per kernel, named "filterKernel/"
 * plus its catalogue name. Each iteration sends one stereo sample through dispatchKernel, using
 * slot 2's parameters at the kernel's catalogue defaults. Each benchmark builds its own model at
 * 48 kHz and precomputes half a second of input and LFO, which it walks in a loop. The report adds
 * items processed and a per-sample time counter.
 */
#include "core/ProcessorModel.h"
#include "kernels/KernelCatalogue.h"
#include "kernels/KernelDispatch.h"
#include "persistence/KernelParameterTable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace gatevox;

namespace
{
// The kernels measured, each at its catalogue defaults.
const std::vector<int> kernels{kernelId::lpf12dB,    kernelId::lpf24dB,   kernelId::lpfSvf1,    kernelId::lpfFuzz,
                               kernelId::lpfGrunge,  kernelId::hpfSvf1,   kernelId::hpfFuzz,    kernelId::hpfGrunge,
                               kernelId::hpf12dB,    kernelId::hpf24dB,   kernelId::notch,      kernelId::peakSvf,
                               kernelId::peakBiquad, kernelId::bpfSvf1,   kernelId::bpfExcited, kernelId::bpfGrunge,
                               kernelId::bpfThin,    kernelId::resonator, kernelId::distort,    kernelId::distort2,
                               kernelId::distort3};

// One stereo sample through the dispatch per item, on a two-tone input with
// the LFO sweeping at 2 Hz, so the designs see a new cutoff every sample.
void runKernel (benchmark::State& state, int kernel)
{
    constexpr int slot = 2, period = 24000;
    ProcessorModel model ([] (int) { return std::string(); });
    model.prepareToPlay (48000.0);
    // Only the parameter store is loaded; the kernel reaches the dispatch as an argument, not
    // through the slot settings.
    loadTableDefaults (model.kernelParams (slot), kernelNameOfId (kernel));

    std::vector<float> left (period), right (period), lfo (period);
    for (std::size_t i = 0; i < left.size(); ++i)
    {
        const auto t = static_cast<float> (i);
        left[i] = 0.3f * std::sin (0.031f * t) + 0.1f * std::sin (0.9f * t);
        right[i] = 0.3f * std::cos (0.017f * t);
        // The LFO runs from 0 up to 1, down to 0 and back over the 24000-sample table, never
        // leaving that range.
        lfo[i] = 0.5f + 0.5f * std::sin (6.2831855f * t / static_cast<float> (period));
    }

    const KernelContext context{model.kernelParams (slot), model.kernelBanks(), 48000.0f, slot};
    float outLeft = 0.0f, outRight = 0.0f;
    std::size_t i = 0;
    for (auto _ : state)
    {
        dispatchKernel (context, kernel, {left[i], right[i]}, lfo[i], {outLeft, outRight});
        benchmark::DoNotOptimize (outLeft);
        benchmark::DoNotOptimize (outRight);
        // Wraps to 0 after index 23999, so the input repeats with no gap and never reads past the
        // end of the tables.
        i = i + 1 == left.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed (state.iterations());
    // Iterations counted as a rate and then inverted give seconds per iteration, that is per
    // stereo sample, which the report prints with a 1000-based prefix.
    state.counters["ns_per_sample"] =
        benchmark::Counter (static_cast<double> (state.iterations()),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Evaluated during static initialisation, so every kernel in the list is registered before the
// benchmark main runs.
const bool registered = []
{
    for (const int kernel : kernels)
        benchmark::RegisterBenchmark (("filterKernel/" + std::string (kernelNameOfId (kernel))).c_str(),
                                      [kernel] (benchmark::State& state) { runKernel (state, kernel); });
    return true;
}();
} // namespace
