#include "persistence/GlobalSettingsFile.h"

#include "persistence/AttributeReader.h"
#include "persistence/DocumentBuilder.h"
#include "persistence/DocumentText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace gatevox
{
namespace
{
using Option = GlobalOptions::Option;

[[nodiscard]] std::string attributeOf (int option)
{
    return "global_f_" + std::to_string (option);
}

[[nodiscard]] Option optionOf (int i) noexcept
{
    return static_cast<Option> (i);
}

} // namespace

GlobalSettingsFile::GlobalSettingsFile (GlobalOptions& optionsToKeep, juce::File sharedFolder)
    : options (optionsToKeep), folder (std::move (sharedFolder))
{
}

void GlobalSettingsFile::applyFileDefaults()
{
    options.change (GlobalOptions::patternFollowsSongPosition, 1.0f);
    options.change (GlobalOptions::additionalSmoothing, 0.0f);
    options.change (GlobalOptions::frequencyEstimation, 1.0f);
}

void GlobalSettingsFile::load()
{
    const auto settings = file();
    if (!settings.existsAsFile())
        return;

    const auto document = parseDocumentFile (settings);
    applyFileDefaults();

    if (document == nullptr || !document->getTagName().equalsIgnoreCase (tag))
    {
        save();
        return;
    }

    // An absent or unreadable value keeps the option's current value. Every
    // finite value is kept as it stands: the readers only compare the options
    // (smoothing modes other than 2-6 run the three-point mean, and only 1
    // turns a toggle on or picks "Bypass"), so none can index or divide.
    const AttributeReader in (*document);
    for (int i = 0; i < static_cast<int> (GlobalOptions::optionCount); ++i)
    {
        const auto option = optionOf (i);
        options.change (option, in.floatNumber (attributeOf (i), options.readFloat (option)));
    }
    scale.store (scaleOf (in));
}

// A size is read as an option is (what is not a number reads as 0), then
// held to 75-200.
int GlobalSettingsFile::scaleOf (const AttributeReader& in) const
{
    const float percent = in.floatNumber (windowScaleAttribute, static_cast<float> (scale.load()));
    return std::clamp (juce::roundToInt (std::clamp (percent, 0.0f, 1000.0f)), smallestWindowScale, largestWindowScale);
}

int GlobalSettingsFile::windowScale()
{
    const auto document = parseDocumentFile (file());
    if (document != nullptr && document->getTagName().equalsIgnoreCase (tag))
        scale.store (scaleOf (AttributeReader (*document)));
    return scale.load();
}

bool GlobalSettingsFile::changeWindowScale (int percent)
{
    scale.store (std::clamp (percent, smallestWindowScale, largestWindowScale));
    return save();
}

bool GlobalSettingsFile::save()
{
    if (savesRunning.fetch_add (1) > 0)
    {
        savesRunning.fetch_sub (1);
        return false;
    }

    DocumentBuilder out (tag);
    for (int i = 0; i < static_cast<int> (GlobalOptions::optionCount); ++i)
        out.number (attributeOf (i), options.readFloat (optionOf (i)));
    out.integer (windowScaleAttribute, scale.load());

    const bool written = writeDocumentFile (*out.element(), file());
    savesRunning.fetch_sub (1);
    return written;
}

bool GlobalSettingsFile::change (Option option, float value)
{
    if (!options.change (option, value))
        return false;

    save();
    return true;
}

} // namespace gatevox
