#include "persistence/KernelParameterDocument.h"

#include "persistence/KernelParameterTable.h"

#include <string>

namespace gatevox
{

// The text comes from persistence/KernelParameterDocument.json, embedded by
// the build. It keeps its irregularities as they have always been; the parser
// and the loader absorb them: a comma before the closing brace of "DISTORT2",
// "Units" missing from "ECHO"'s "Width" and "RINGMOD"'s "Mix", a lower-case
// "min" in the "Fade" of "PITCHSHIFT1" and "PITCHDELAY", and a tab after the
// "Min" of "CHORUS"'s "Delay1".
juce::String kernelParameterDocumentText()
{
    const auto wide = kernelParameterDocumentWide();
    std::basic_string<juce::juce_wchar> lowBytes;
    lowBytes.reserve (wide.size());
    for (const char32_t c : wide)
        lowBytes.push_back (static_cast<juce::juce_wchar> (c & 0xffu));
    return juce::String (juce::CharPointer_UTF32 (lowBytes.c_str()));
}

} // namespace gatevox
