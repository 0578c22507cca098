/*
 * Connects the preset combo box and the save flow to a PresetAccess, a folder plus list, load and
 * save functions. These are built either over the processor's own preset calls or over a given
 * folder. saveAs asks again until checkPresetName accepts the name or the dialog is cancelled,
 * then reports through the caller's callback.
 */
#include "editor/PresetShelf.h"

#include "core/SkiptorAudioProcessor.h"

namespace gatevox
{
namespace
{
const char* const askForNameText = "Enter the name of your preset:";
const char* const initialName = "Preset Name";
} // namespace

PresetAccess PresetAccess::throughProcessor (SkiptorAudioProcessor& processor)
{
    // The lambdas capture the processor by reference, so the access must not outlive it.
    return {defaultPresetFolder(), [&processor] { return processor.presetNames(); },
            [&processor] (const juce::String& name) { return processor.loadPreset (name); },
            [&processor] (const juce::String& name) { return processor.savePreset (name); }};
}

PresetAccess PresetAccess::inFolder (SkiptorAudioProcessor& processor, const juce::File& folder)
{
    // The folder is captured by value; listing and saving use it directly, and loading goes
    // through the processor with the folder named.
    return {folder, [folder] { return listPresets (folder); },
            [&processor, folder] (const juce::String& name) { return processor.loadPreset (name, folder); },
            [&processor, folder] (const juce::String& name)
            { return savePreset (processor.getModel(), folder, name, processor.getSampleRate()); }};
}

PresetShelf::PresetShelf (SkiptorAudioProcessor& owner, PresetAccess access, juce::Component& window)
    : processor (owner), presets (std::move (access)), dialogs (window)
{
}

void PresetShelf::fillList (juce::ComboBox& box, const juce::String& name) const
{
    box.clear (juce::dontSendNotification);
    // ID 1 is the blank entry; presets take IDs from 2 in list order, so the first preset is ID 2.
    box.addItem (blankName, 1);
    int id = 2;
    for (const auto& preset : presets.names())
    {
        box.addItem (preset, id);
        // With an empty name, or one not in the list, nothing is selected after the clear.
        if (name.isNotEmpty() && name == preset)
            box.setSelectedId (id, juce::dontSendNotification);
        ++id;
    }
}

void PresetShelf::load (const juce::String& name)
{
    // The blank entry resets the processor instead of loading a file of that name.
    if (name == blankName)
    {
        processor.resetToBlank();
        return;
    }

    const auto result = presets.load (name);
    if (result != PresetResult::done)
        dialogs.tell ("Load Preset", describePresetResult (result));
}

void PresetShelf::save (std::function<void (const juce::String& name)> saved)
{
    if (folderIsMissing())
        return;

    dialogs.askForName (askForNameText, initialName,
                        [this, saved = std::move (saved)] (int result, const juce::String& name)
                        { saveAs (result, name, saved); });
}

void PresetShelf::saveAs (int result, const juce::String& name, const std::function<void (const juce::String&)>& saved)
{
    // Result 0 is treated as a cancel; the caller hears cancelledName rather than the typed text.
    if (result == 0)
    {
        saved (cancelledName);
        return;
    }

    // A name the folder refuses is asked for again, with the reason.
    const auto problem = checkPresetName (name);
    if (problem != PresetResult::done)
    {
        dialogs.askForName (describePresetResult (problem), name,
                            [this, saved] (int again, const juce::String& typed) { saveAs (again, typed, saved); });
        return;
    }

    // The folder is checked again because it may have gone while the dialog was open; saved still
    // receives the name even when writing fails or the folder is missing.
    if (!folderIsMissing())
    {
        const auto written = presets.save (name);
        if (written != PresetResult::done)
            dialogs.tell ("Save Preset", describePresetResult (written));
    }
    saved (name);
}

bool PresetShelf::folderIsMissing()
{
    if (presets.folder.isDirectory())
        return false;

    dialogs.tell ("Save Preset", "The preset folder is missing: " + presets.folder.getFullPathName());
    return true;
}

} // namespace gatevox
