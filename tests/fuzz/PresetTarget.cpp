// A preset file's bytes, loaded as the preset folder loads a file.
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/ModelChecks.h"

#include "persistence/DocumentText.h"
#include "persistence/PresetDocument.h"

GATEVOX_FUZZ_ENTRY (preset)
{
    using namespace gatevox;
    auto model = fuzz::makeModel();
    {
        // The parse and apply run inside a reload scope, and finish runs even for refused text, so
        // the check below allows one resync hold either way.
        ReloadScope reload (model->reload);
        const auto document = parseDocumentText ({reinterpret_cast<const char*> (data), size});
        if (document != nullptr && isPresetDocument (*document))
            applyPresetDocument (*model, *document);
        reload.finish();
    }
    fuzz::requireStableHostState (*model);
    fuzz::requireSoundModel (*model, 1);
    return 0;
}
