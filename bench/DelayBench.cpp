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
const std::vector<int> kernels{kernelId::lpfComb,  kernelId::lpfDoubler, kernelId::lpfSlapback,
                               kernelId::hpfComb,  kernelId::hpfDoubler, kernelId::hpfSlapback,
                               kernelId::delayMod, kernelId::vibrato,    kernelId::slapback};

// One stereo sample through the dispatch per iteration (the time column is
// nanoseconds per stereo sample), on a two-tone input with the LFO sweeping
// at 2 Hz, so the tap moves every sample.
void runKernel (benchmark::State& state, int kernel)
{
    constexpr int slot = 1, period = 24000;
    ProcessorModel model ([] (int) { return std::string(); });
    model.prepareToPlay (48000.0);
    loadTableDefaults (model.kernelParams (slot), kernelNameOfId (kernel));

    std::vector<float> left (period), right (period), lfo (period);
    for (std::size_t i = 0; i < left.size(); ++i)
    {
        const auto t = static_cast<float> (i);
        left[i] = 0.3f * std::sin (0.031f * t) + 0.1f * std::sin (0.9f * t);
        right[i] = 0.3f * std::cos (0.017f * t);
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
        i = i + 1 == left.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed (state.iterations());
}

const bool registered = []
{
    for (const int kernel : kernels)
        benchmark::RegisterBenchmark (("delayKernel/" + std::string (kernelNameOfId (kernel))).c_str(),
                                      [kernel] (benchmark::State& state) { runKernel (state, kernel); });
    return true;
}();
} // namespace
