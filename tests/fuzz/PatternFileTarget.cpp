// A pattern file's bytes: read strictly; what is accepted goes into the grid
// and must come back whole when written out and read again.
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/ModelChecks.h"

#include "persistence/DocumentText.h"
#include "persistence/PatternFile.h"

namespace
{
using namespace gatevox;

void requireWellFormed (const PatternImport& import)
{
    // A refused import must carry no rows; its other fields are not checked.
    if (!import.ok())
    {
        fuzz::require (import.patterns.empty(), "a refused pattern file has rows");
        return;
    }

    const bool whole = import.scope == PatternScope::allPatterns;
    // A whole-set scope must give numPatterns patterns, and any other scope exactly one.
    fuzz::require (import.patterns.size() == (whole ? std::size_t{numPatterns} : 1u), "wrong number of patterns");
    fuzz::require (import.pattern >= 0 && import.pattern < numPatterns, "pattern outside 0-15");
    for (const auto& rows : import.patterns)
        for (const auto& row : rows)
            for (const auto v : row)
                fuzz::require (v >= 0 && v <= emptyStep, "imported step outside 0-5");
}
} // namespace

GATEVOX_FUZZ_ENTRY (patternFile)
{
    using namespace gatevox;
    // Text that does not parse is not a failure; the input is simply dropped.
    const auto document = parseDocumentText ({reinterpret_cast<const char*> (data), size});
    if (document == nullptr)
        return 0;

    const auto import = readPatternDocument (*document);
    requireWellFormed (import);
    if (!import.ok())
        return 0;

    auto model = fuzz::makeModel();
    const bool whole = import.scope == PatternScope::allPatterns;
    // For a whole set, imported pattern p goes to grid pattern p; otherwise the single imported
    // pattern goes to import.pattern.
    for (std::size_t p = 0; p < import.patterns.size(); ++p)
        for (int layer = 0; layer < numLayers; ++layer)
            for (int step = 0; step < numSteps; ++step)
                model->writeStep (whole ? static_cast<int> (p) : import.pattern, layer, step,
                                  import.patterns[p][static_cast<std::size_t> (layer)][static_cast<std::size_t> (step)],
                                  ProcessorModel::StepWrite::waiting);

    // The file is written from the model's grid, not from the import, so the comparison covers the
    // way through the grid as well.
    const auto again = readPatternDocument (*writePatternDocument (*model, import.scope, import.pattern));
    fuzz::require (again.ok() && again.scope == import.scope && again.pattern == import.pattern &&
                       again.patterns == import.patterns,
                   "the pattern file does not survive being written again");

    // Writing steps counts as no load, so no resync hold may remain.
    fuzz::requireSoundModel (*model, 0);
    return 0;
}
