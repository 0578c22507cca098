#pragma once

#include "editor/PresetDialog.h"
#include "persistence/PatternFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SkiptorAudioProcessor;

namespace gatevox
{

// The window's pattern files: the Patterns menu exports the selected pattern
// or all sixteen, and imports a file, through asynchronous file choosers. A
// one-pattern file goes into the selected pattern, a file of all patterns
// replaces every pattern; either is one edit, undone as one. A file that
// cannot be read changes nothing and the window says why.
class PatternFiles
{
public:
    PatternFiles (SkiptorAudioProcessor& processor, juce::Component& window);

    // Called after a file changed the patterns, to show them at once.
    std::function<void()> onImported;

    // Opens the menu under the button.
    void showMenu (juce::Component& button);

    // What the choosers' answers do; false when nothing was written or
    // changed (the window has said why).
    bool exportTo (const juce::File& file, PatternScope scope);
    bool importFrom (const juce::File& file);

    [[nodiscard]] const PresetDialog& dialog() const noexcept { return dialogs; }

private:
    void chooseExport (PatternScope scope);
    void chooseImport();
    [[nodiscard]] int selectedPattern() const;

    SkiptorAudioProcessor& processor;
    PresetDialog dialogs;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::File lastFolder;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PatternFiles)
};

} // namespace gatevox
