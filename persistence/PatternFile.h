#pragma once

#include "core/ProcessorModel.h"

#include <juce_core/juce_core.h>

#include <array>
#include <memory>
#include <vector>

namespace gatevox
{

// Pattern files: the step rows of one pattern (its four layers) or of all
// sixteen, as one "GatevoxPattern" element whose rows are written exactly as
// the host state writes them ("layer<L>_pattern<P>", 0-based, 16 integers
// joined by ","). A one-pattern file names its pattern in "pattern" (0-15),
// so the reader knows which rows to take.

inline constexpr const char* patternFileTag = "GatevoxPattern";
inline constexpr const char* patternFileExtension = ".gvpattern";

enum class PatternScope
{
    onePattern,
    allPatterns
};

// The four layers of one pattern, layer 0 first.
using PatternRows = std::array<StepRow, numLayers>;

// The document, rows read from the model's saved grid. `pattern` (0-15, held
// to that range) is the exported pattern of a one-pattern document and is
// ignored for all patterns. Takes no lock; never on the audio thread.
[[nodiscard]] std::unique_ptr<juce::XmlElement> writePatternDocument (ProcessorModel& model, PatternScope scope,
                                                                      int pattern);

// Writes the document to the file, replacing it whole; false when it cannot be
// written, which leaves any old file as it was.
[[nodiscard]] bool writePatternFile (ProcessorModel& model, PatternScope scope, int pattern, const juce::File& file);

// What a pattern file holds. A refused file has a problem sentence for the
// window and no rows, so applying it changes nothing.
struct PatternImport
{
    PatternScope scope = PatternScope::onePattern;
    int pattern = 0;                   // the pattern a one-pattern file was exported from
    std::vector<PatternRows> patterns; // one for a one-pattern file, sixteen for all, by pattern
    juce::String problem;

    [[nodiscard]] bool ok() const noexcept { return problem.isEmpty(); }
};

// Reads a document strictly: the tag, "version" 1, "scope" "pattern" or "all",
// a "pattern" of 0-15 for one pattern, and every row it needs as exactly 16
// whole numbers 0-5 (5 is the empty step). Other attributes are ignored.
[[nodiscard]] PatternImport readPatternDocument (const juce::XmlElement& document);

// The same for a file: a missing, empty or unreadable file, one longer than a
// document may be, or one that is not a single XML element is refused too.
[[nodiscard]] PatternImport readPatternFile (const juce::File& file);

} // namespace gatevox
