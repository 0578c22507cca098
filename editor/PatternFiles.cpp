/*
 * Drives the pattern import and export menu. showMenu offers the choices, a chosen item opens an
 * asynchronous file chooser, and the chooser's answer lands in exportTo or importFrom, which
 * remember its folder as the next starting point. Every async callback holds a weak reference, so
 * a PatternFiles destroyed while a menu or chooser is open is skipped. Imports read the whole file
 * first, then write it into the processor inside one edit-history edit and call onImported
 * afterwards.
 */
#include "editor/PatternFiles.h"

#include "core/SkiptorAudioProcessor.h"

namespace gatevox
{
namespace
{
// Item IDs start at 1 because PopupMenu reports 0 when the menu is dismissed without a choice.
enum MenuItem
{
    exportPattern = 1,
    exportAllPatterns,
    importPatterns
};

const juce::String wildcard = juce::String ("*") + patternFileExtension;
const juce::String exportTitle = "Export Pattern";
const juce::String importTitle = "Import Pattern";
} // namespace

PatternFiles::PatternFiles (SkiptorAudioProcessor& owner, juce::Component& window)
    : processor (owner), dialogs (window),
      lastFolder (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory))
{
}

void PatternFiles::showMenu (juce::Component& button)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&button.getLookAndFeel());
    // Patterns are shown counting from 1, so selected pattern 0 reads "Export Pattern 1...".
    menu.addItem (exportPattern, "Export Pattern " + juce::String (selectedPattern() + 1) + "...");
    menu.addItem (exportAllPatterns, "Export All Patterns...");
    menu.addSeparator();
    menu.addItem (importPatterns, "Import...");

    const juce::WeakReference<PatternFiles> self (this);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&button),
                        [self] (int item)
                        {
                            if (self == nullptr || item == 0)
                                return;
                            if (item == importPatterns)
                                self->chooseImport();
                            else
                                self->chooseExport (item == exportAllPatterns ? PatternScope::allPatterns
                                                                              : PatternScope::onePattern);
                        });
}

void PatternFiles::chooseExport (PatternScope scope)
{
    const auto name = scope == PatternScope::allPatterns ? juce::String ("All Patterns")
                                                         : "Pattern " + juce::String (selectedPattern() + 1);
    // The chooser is kept in a member because an async FileChooser must stay alive until its
    // callback runs; a new one replaces any earlier chooser.
    chooser = std::make_unique<juce::FileChooser> (exportTitle, lastFolder.getChildFile (name + patternFileExtension),
                                                   wildcard);
    const juce::WeakReference<PatternFiles> self (this);
    chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                              juce::FileBrowserComponent::warnAboutOverwriting,
                          [self, scope] (const juce::FileChooser& chosen)
                          {
                              const auto file = chosen.getResult();
                              // An empty File means the dialog was cancelled; the name is forced
                              // to the pattern extension even when typed without it.
                              if (self != nullptr && file != juce::File())
                                  self->exportTo (file.withFileExtension (patternFileExtension), scope);
                          });
}

void PatternFiles::chooseImport()
{
    chooser = std::make_unique<juce::FileChooser> (importTitle, lastFolder, wildcard);
    const juce::WeakReference<PatternFiles> self (this);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [self] (const juce::FileChooser& chosen)
                          {
                              const auto file = chosen.getResult();
                              if (self != nullptr && file != juce::File())
                                  self->importFrom (file);
                          });
}

bool PatternFiles::exportTo (const juce::File& file, PatternScope scope)
{
    lastFolder = file.getParentDirectory();
    if (writePatternFile (processor.getModel(), scope, selectedPattern(), file))
        return true;
    dialogs.tell (exportTitle, "The pattern file could not be written: " + file.getFullPathName());
    return false;
}

bool PatternFiles::importFrom (const juce::File& file)
{
    lastFolder = file.getParentDirectory();
    // The file is read in full before anything changes, so a failed read leaves every pattern
    // untouched.
    const auto patterns = readPatternFile (file);
    if (!patterns.ok())
    {
        dialogs.tell (importTitle, patterns.problem);
        return false;
    }

    {
        // Every row of the file is one edit together.
        const EditHistory::OwnEdit import (processor.getEditHistory());
        // With allPatterns scope, entry p goes to pattern p; otherwise each entry goes to the
        // selected pattern.
        const bool whole = patterns.scope == PatternScope::allPatterns;
        for (std::size_t p = 0; p < patterns.patterns.size(); ++p)
            for (int layer = 0; layer < numLayers; ++layer)
                processor.editSteps (whole ? static_cast<int> (p) : selectedPattern(), layer,
                                     patterns.patterns[p][static_cast<std::size_t> (layer)]);
    }
    // Runs only after the OwnEdit has gone out of scope, and only on a successful read.
    if (onImported)
        onImported();
    return true;
}

int PatternFiles::selectedPattern() const
{
    // The stored pattern number is clamped into 0..numPatterns-1, so an out-of-range state still
    // names a real pattern.
    return std::clamp (processor.getModel().sequencer.ints.read (SequencerState::pattern), 0, numPatterns - 1);
}

} // namespace gatevox
