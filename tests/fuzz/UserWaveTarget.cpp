// A user wave file's text, given to the model for every wave; each slot then
// plays a user waveform.
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/ModelChecks.h"

#include "kernels/KernelCatalogue.h"
#include "params/ParameterApplier.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

GATEVOX_FUZZ_ENTRY (userWave)
{
    using namespace gatevox;
    namespace pi = parameterIndex;
    const std::string text (reinterpret_cast<const char*> (data), size);
    auto model = fuzz::makeModel ([&text] (int) { return text; });

    for (int k = 0; k < numUserWaves; ++k)
        for (std::size_t i = 0; i < userWavePoints; ++i)
            fuzz::require (std::isfinite (model->userWaves.wave (k).read (i)), "user wave point not finite");

    // Waveforms 7-14 read the user waves; slot s plays 7 + 2s (14 for the last).
    for (int s = 0; s < numSlots; ++s)
    {
        const int waveform = std::min (7 + 2 * s, 14);
        setParameter (*model, pi::lfoWave + s, (static_cast<float> (waveform) + 0.5f) / 14.0f);
        setParameter (*model, pi::kernel + s, kernelParameterOf (kernelId::tremolo));
        const auto table = model->lfo (s).publishedTable();
        for (const float entry : table->entries)
            fuzz::require (std::isfinite (entry), "LFO table entry not finite");
    }
    for (int step = 0; step < numSteps; ++step)
        setParameter (*model, pi::step + step, stepParameterOf (step % numSlots));

    fuzz::requireSoundModel (*model, 0);
    return 0;
}
