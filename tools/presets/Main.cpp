// gatevox-presets: writes the factory bank described in a bank file, each
// preset through the processor's own preset writer.
#include "tools/presets/BankBuilder.h"

#include <juce_events/juce_events.h>

#include <iostream>

// Exactly two arguments are required. Exit status 2 marks a usage error, kept apart from 1, which
// means a missing file or folder or a refused bank.
int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: gatevox-presets BANK.txt OUTPUT-FOLDER\n";
        return 2;
    }
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto bankFile = cwd.getChildFile (juce::String::fromUTF8 (argv[1]));
    const auto folder = cwd.getChildFile (juce::String::fromUTF8 (argv[2]));
    if (!bankFile.existsAsFile())
    {
        std::cerr << "gatevox-presets: cannot read '" << bankFile.getFullPathName() << "'\n";
        return 1;
    }
    if (!folder.isDirectory())
    {
        std::cerr << "gatevox-presets: '" << folder.getFullPathName() << "' is not a folder\n";
        return 1;
    }

    // JUCE is set up only once the arguments check out, and it stays alive through both the parse
    // and the write.
    const juce::ScopedJuceInitialiser_GUI juce;
    try
    {
        const auto bank = gatevox::presets::parseBank (bankFile.loadFileAsString());
        gatevox::presets::writeBank (bank, folder);
        std::cout << "wrote " << bank.size() << " presets into " << folder.getFullPathName() << '\n';
        return 0;
    }
    catch (const gatevox::presets::BankError& error)
    {
        // Output has the form "file:line: message", using the BankError's 1-based line. Only
        // BankError is caught here.
        std::cerr << bankFile.getFileName() << ':' << error.line << ": " << error.what() << '\n';
        return 1;
    }
}
