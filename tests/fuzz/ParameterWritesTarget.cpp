// A run of host parameter writes: any index, any float.
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/ModelChecks.h"

#include "params/ParameterApplier.h"
#include "params/ParameterText.h"

#include <cstring>

namespace
{
// Reads the writes from the bytes; past the end every byte reads 0.
class WriteReader
{
public:
    WriteReader (const std::uint8_t* bytes, std::size_t length) noexcept : data (bytes), size (length) {}

    // Every write may rebuild an LFO table or an envelope segment: a run is
    // cut after this many, so that each input stays quick to take.
    static constexpr int longestRun = 128;

    [[nodiscard]] bool done() const noexcept { return at >= size || writes >= longestRun; }

    // A byte below 250 gives the index byte - 25 (-25 to 224); any other is
    // followed by a raw 32-bit index.
    [[nodiscard]] int index() noexcept
    {
        ++writes;
        const int code = next();
        return code < 250 ? code - 25 : raw<std::int32_t>();
    }

    // A byte up to 200 gives that many 200ths; any other is followed by a raw
    // 32-bit float (NaN, infinity, huge and tiny values included).
    [[nodiscard]] float value() noexcept
    {
        const int code = next();
        return code <= 200 ? static_cast<float> (code) / 200.0f : raw<float>();
    }

private:
    [[nodiscard]] int next() noexcept { return at < size ? data[at++] : 0; }

    template <typename T> [[nodiscard]] T raw() noexcept
    {
        std::uint8_t bytes[sizeof (T)]{};
        for (auto& b : bytes)
            b = static_cast<std::uint8_t> (next());
        T v;
        std::memcpy (&v, bytes, sizeof (T));
        return v;
    }

    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    int writes = 0;
};
} // namespace

GATEVOX_FUZZ_ENTRY (parameterWrites)
{
    using namespace gatevox;
    auto model = fuzz::makeModel();
    WriteReader in (data, size);
    while (!in.done())
    {
        const int index = in.index();
        const float value = in.value();
        setParameter (*model, index, value, RebuildTiming::now);
    }

    for (int j = 0; j < numAutomationParameters; ++j)
    {
        const float stored = model->parameterValues[static_cast<std::size_t> (j)];
        fuzz::require (stored != stored || (stored >= 0.0f && stored <= 1.0f), "parameter table value outside 0-1");
        const float shown = parameterValue (*model, j);
        fuzz::require (shown >= 0.0f && shown <= 1.0f, "parameter value read back outside 0-1");
    }

    fuzz::requireStableHostState (*model);
    fuzz::requireSoundModel (*model, 0);
    return 0;
}
