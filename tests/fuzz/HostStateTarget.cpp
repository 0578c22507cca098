// The host's state block, any bytes: restored into a fresh model.
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/ModelChecks.h"

#include "persistence/HostStateDocument.h"

#include <algorithm>
#include <climits>

GATEVOX_FUZZ_ENTRY (hostState)
{
    using namespace gatevox;
    auto model = fuzz::makeModel();
    const auto length = static_cast<int> (std::min<std::size_t> (size, INT_MAX));
    const bool found = restoreHostStateBlock (*model, data, length);
    fuzz::requireStableHostState (*model);
    fuzz::requireSoundModel (*model, found ? 1 : 0);
    return 0;
}
