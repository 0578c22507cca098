/*
 * Writes and strictly reads pattern documents. writePatternDocument builds a versioned element
 * through DocumentBuilder, with a scope attribute and then either every step row or the four rows
 * of one clamped pattern. readPatternDocument checks the tag, version and scope before readRows
 * parses each needed row with parseExactRow. Every failure returns through refused, so a
 * PatternImport carries either rows and an empty problem, or a problem sentence and no rows.
 * readPatternFile puts file checks (existence, size, XML parsing) in front of the document reader.
 */
#include "persistence/PatternFile.h"

#include "persistence/DocumentBuilder.h"
#include "persistence/DocumentNumbers.h"
#include "persistence/DocumentText.h"
#include "persistence/DocumentVocabulary.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gatevox
{
namespace
{
constexpr std::string_view versionName = "version";
constexpr std::string_view scopeName = "scope";
constexpr std::string_view onePatternScope = "pattern";
constexpr std::string_view allPatternsScope = "all";
// The only version written; the reader refuses every other value, because wholeNumberUpTo caps its
// result at this number.
constexpr std::int32_t formatVersion = 1;

// Converts using an explicit byte count, so the view does not need to end in a terminator.
[[nodiscard]] juce::String textOf (std::string_view text)
{
    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}

// Only the problem is set, so the patterns vector stays empty and ok() is false.
[[nodiscard]] PatternImport refused (const juce::String& problem)
{
    PatternImport import;
    import.problem = problem;
    return import;
}

// Empty text counts as no digits, so a blank attribute is refused; signs and decimal points are
// refused too, e.g. "-1" or "3.0".
[[nodiscard]] bool isDigits (std::string_view text) noexcept
{
    return !text.empty() && std::all_of (text.begin(), text.end(), [] (char c) { return c >= '0' && c <= '9'; });
}

// A whole number from 0 to highest, blanks around it allowed; -1 for any other text.
[[nodiscard]] int wholeNumberUpTo (const juce::String& text, int highest)
{
    // Trimming first lets " 3 " read as 3, while "3 4" keeps its inner blank and fails isDigits.
    const auto trimmed = text.trim().toStdString();
    if (!isDigits (trimmed))
        return -1;
    const auto value = readLeadingInteger (trimmed); // saturates, so a long run of digits stays out of range
    // With highest 5, "5" gives 5 and "7" gives -1.
    return value <= highest ? value : -1;
}

// The row's 16 steps into row; the sentence that says why the text is not a
// row, or an empty one.
[[nodiscard]] juce::String parseExactRow (const juce::String& name, const juce::String& text, StepRow& row)
{
    // A row with 15 or 17 comma-separated values is refused here, before any single step is
    // checked.
    const auto tokens = juce::StringArray::fromTokens (text, ",", "");
    if (tokens.size() != numSteps)
        return "Row " + name + " has " + juce::String (tokens.size()) + " steps; a row needs " +
               juce::String (numSteps) + ".";

    for (int i = 0; i < numSteps; ++i)
    {
        // emptyStep is the highest accepted value, so each token must be a whole number from 0 up
        // to it; the message counts steps from 1.
        const auto value = wholeNumberUpTo (tokens[i], emptyStep);
        if (value < 0)
            return "Row " + name + ", step " + juce::String (i + 1) + ": \"" + tokens[i] +
                   "\" is not a step value from 0 to " + juce::String (emptyStep) + ".";
        row[static_cast<std::size_t> (i)] = value;
    }
    return {};
}

// The four layers of pattern p into rows; a problem sentence, or an empty one.
[[nodiscard]] juce::String readRows (const juce::XmlElement& document, int p, PatternRows& rows)
{
    for (int layer = 0; layer < numLayers; ++layer)
    {
        const auto name = textOf (attribute::stepRow (layer, p));
        // The first absent layer stops the read, and later layers are not examined.
        if (!document.hasAttribute (name))
            return "Row " + name + " is missing.";

        auto problem = parseExactRow (name, document.getStringAttribute (name), rows[static_cast<std::size_t> (layer)]);
        if (problem.isNotEmpty())
            return problem;
    }
    return {};
}
} // namespace

std::unique_ptr<juce::XmlElement> writePatternDocument (ProcessorModel& model, PatternScope scope, int pattern)
{
    DocumentBuilder out (patternFileTag);
    out.integer (versionName, formatVersion);

    // An all-patterns document carries no "pattern" attribute.
    if (scope == PatternScope::allPatterns)
    {
        out.utf8Text (scopeName, allPatternsScope);
        addStepRows (out, model);
        return out.element();
    }

    // Clamped, so a request for 20 exports pattern 15, and the written "pattern" always names the
    // rows written below.
    pattern = std::clamp (pattern, 0, numPatterns - 1);
    out.utf8Text (scopeName, onePatternScope);
    out.integer (attribute::pattern, pattern);
    for (int layer = 0; layer < numLayers; ++layer)
        out.utf8Text (attribute::stepRow (layer, pattern), stepRowText (model, layer, pattern));
    return out.element();
}

bool writePatternFile (ProcessorModel& model, PatternScope scope, int pattern, const juce::File& file)
{
    return writeDocumentFile (*writePatternDocument (model, scope, pattern), file);
}

PatternImport readPatternDocument (const juce::XmlElement& document)
{
    if (!document.hasTagName (patternFileTag))
        return refused ("Not a pattern file: its document is \"" + document.getTagName() + "\".");

    const auto version = document.getStringAttribute (textOf (versionName));
    // An absent version reads as empty text, which wholeNumberUpTo turns into -1, so a file with
    // no version is refused in the same way as one with version 2.
    if (wholeNumberUpTo (version, formatVersion) != formatVersion)
        return refused ("The file has pattern format version \"" + version + "\"; only version 1 can be read.");

    PatternImport import;
    const auto scope = document.getStringAttribute (textOf (scopeName));
    // Scope is compared with case, so "All" or a blank scope falls through to the unknown-scope
    // refusal.
    if (scope == textOf (allPatternsScope))
    {
        import.scope = PatternScope::allPatterns;
        import.patterns.resize (numPatterns);
        // All sixteen patterns must be complete; the first bad row refuses the whole file and
        // drops the rows already read.
        for (int p = 0; p < numPatterns; ++p)
        {
            auto problem = readRows (document, p, import.patterns[static_cast<std::size_t> (p)]);
            if (problem.isNotEmpty())
                return refused (problem);
        }
        return import;
    }

    if (scope != textOf (onePatternScope))
        return refused ("Unknown scope \"" + scope + "\"; a pattern file holds one pattern or all.");

    const auto pattern = document.getStringAttribute (textOf (attribute::pattern));
    import.pattern = wholeNumberUpTo (pattern, numPatterns - 1);
    if (import.pattern < 0)
        return refused ("The file's pattern \"" + pattern + "\" is not a pattern number from 0 to 15.");

    import.patterns.resize (1);
    // Only the rows of the named pattern are read, e.g. pattern 7 needs the four rows of pattern
    // 7; rows for other patterns in the file are ignored.
    auto problem = readRows (document, import.pattern, import.patterns.front());
    return problem.isEmpty() ? import : refused (problem);
}

PatternImport readPatternFile (const juce::File& file)
{
    if (!file.existsAsFile())
        return refused ("The file cannot be found.");

    const auto size = file.getSize();
    if (size == 0)
        return refused ("The file is empty.");
    // The size is checked before any parsing, so an oversized file is refused without being
    // parsed.
    if (size > static_cast<juce::int64> (maxDocumentBytes))
        return refused ("The file is too large to be a pattern file.");

    const auto document = parseDocumentFile (file);
    if (document == nullptr)
        return refused ("Not a pattern file: it cannot be read as an XML document.");
    return readPatternDocument (*document);
}

} // namespace gatevox
