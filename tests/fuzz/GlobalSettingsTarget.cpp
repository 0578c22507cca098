// The machine-wide settings file, any bytes: loaded into a model's options,
// then saved and loaded again into fresh options, which must read the same.
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/ModelChecks.h"

#include "persistence/GlobalSettingsFile.h"

#include <cstdlib>
#include <string>

namespace
{
// A folder of this process's own, removed when the process ends.
struct SettingsFolder
{
    // Makes a fresh, uniquely named folder with mkdtemp, in /dev/shm when it exists and otherwise
    // in the system temp folder. mkdtemp replaces the six X's in place, so pattern holds the real
    // path afterwards.
    SettingsFolder()
    {
        const juce::File sharedMemory ("/dev/shm");
        const auto base =
            sharedMemory.isDirectory() ? sharedMemory : juce::File::getSpecialLocation (juce::File::tempDirectory);
        auto pattern = base.getChildFile ("gatevox-fuzz-XXXXXX").getFullPathName().toStdString();
        gatevox::fuzz::require (mkdtemp (pattern.data()) != nullptr, "no temporary folder");
        folder = juce::File (pattern);
    }
    ~SettingsFolder() { folder.deleteRecursively(); }

    juce::File folder;
};
} // namespace

GATEVOX_FUZZ_ENTRY (globalSettings)
{
    using namespace gatevox;
    // Static, so one folder serves every input in the process; each input replaces the whole
    // settings file before it is loaded.
    static const SettingsFolder place;
    const auto file = place.folder.getChildFile (GlobalSettingsFile::fileName);
    fuzz::require (file.replaceWithData (data, size), "cannot write the settings file");

    auto model = fuzz::makeModel();
    GlobalSettingsFile settings (model->globalOptions, place.folder);
    settings.load();
    const int scale = settings.windowScale();
    fuzz::require (scale >= GlobalSettingsFile::smallestWindowScale && scale <= GlobalSettingsFile::largestWindowScale,
                   "window scale outside 75-200");
    model->applyDefaultRoute();

    // Only a save that succeeded is reread. Fresh options are used so that the comparison rests on
    // the file alone, not on values left in memory.
    if (settings.save())
    {
        GlobalOptions again;
        GlobalSettingsFile reread (again, place.folder);
        reread.load();
        for (int o = 0; o < static_cast<int> (GlobalOptions::optionCount); ++o)
        {
            const auto option = static_cast<GlobalOptions::Option> (o);
            fuzz::require (again.readFloat (option) == model->globalOptions.readFloat (option),
                           "a saved option reads back otherwise");
        }
        fuzz::require (reread.windowScale() == scale, "the saved window scale reads back otherwise");
    }

    // Passing 0 loads means no resync hold may be left by loading settings.
    fuzz::requireSoundModel (*model, 0);
    return 0;
}
