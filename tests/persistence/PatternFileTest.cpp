/*
 * Checks writePatternFile and readPatternFile, which save one pattern or all patterns of a
 * ProcessorModel's step grid as an XML document and read it back into PatternRows. A refused file
 * comes back with a sentence naming the problem. The fixture gives each test a temporary folder
 * and a fresh model, and modelRows gathers a pattern's four layer rows from the model for
 * comparison with an import.
 */
#include "tests/persistence/PersistenceSupport.h"

#include "persistence/DocumentText.h"
#include "persistence/PatternFile.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace gatevox;

namespace
{
PatternRows modelRows (const ProcessorModel& model, int p)
{
    // Rows of pattern p, one per layer, taken from the model.
    PatternRows rows{};
    for (int layer = 0; layer < numLayers; ++layer)
        rows[static_cast<std::size_t> (layer)] = model.stepRow (p, layer);
    return rows;
}
} // namespace

class PatternFileTest : public ::testing::Test
{
protected:
    [[nodiscard]] juce::File file() const { return folder.get().getChildFile ("groove.gvpattern"); }

    TemporaryFolder folder;
    std::unique_ptr<ProcessorModel> model = makeModel();
};

TEST_F (PatternFileTest, RoundTripsThroughAFileWithExactRows)
{
    // Every step a value of its own position, so a row from the wrong pattern, layer or step shows.
    for (int p = 0; p < numPatterns; ++p)
        for (int layer = 0; layer < numLayers; ++layer)
            for (int step = 0; step < numSteps; ++step)
                model->writeStep (p, layer, step, (p * 7 + layer * 3 + step) % (emptyStep + 1));

    // A one-pattern document carries version, scope and pattern, then exactly the four rows of
    // that pattern, in that order.
    const auto one = writePatternDocument (*model, PatternScope::onePattern, 5);
    EXPECT_EQ (attributeNames (*one),
               (std::vector<std::string>{"version", "scope", "pattern", "layer0_pattern5", "layer1_pattern5",
                                         "layer2_pattern5", "layer3_pattern5"}));
    EXPECT_EQ (attributeText (*one, "layer1_pattern5"), "2,3,4,5,0,1,2,3,4,5,0,1,2,3,4,5");

    for (const auto& [scope, count] : {std::pair{PatternScope::onePattern, 1}, {PatternScope::allPatterns, 16}})
    {
        ASSERT_TRUE (writePatternFile (*model, scope, 5, file()));
        const auto import = readPatternFile (file());
        ASSERT_TRUE (import.ok()) << import.problem;
        EXPECT_EQ (import.scope, scope);
        // An all-patterns file reads back pattern 0 even though 5 was passed when writing.
        EXPECT_EQ (import.pattern, scope == PatternScope::onePattern ? 5 : 0);
        ASSERT_EQ (import.patterns.size(), static_cast<std::size_t> (count));
        for (int p = 0; p < count; ++p)
            EXPECT_EQ (import.patterns[static_cast<std::size_t> (p)], modelRows (*model, count == 1 ? 5 : p));
    }
}

TEST_F (PatternFileTest, AFileThatCannotBeWrittenIsRefusedAndLeavesNothing)
{
    // A path beneath a file and a path that is a folder both fail, and the folder stays empty.
    EXPECT_FALSE (writePatternFile (*model, PatternScope::onePattern, 0, file().getChildFile ("a.gvpattern")));
    EXPECT_FALSE (writePatternFile (*model, PatternScope::allPatterns, 0, folder.get()));
    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (PatternFileTest, DamagedFilesAreRefusedWithTheirReason)
{
    const juce::String good = "<GatevoxPattern version=\"1\" scope=\"pattern\" pattern=\"3\" comment=\"ignored\""
                              " layer0_pattern3=\"0,1,2,3,4,5,0,1,2,3,4,5,0,1,2,3\" layer1_pattern3=\"5,5,5,5,5,5,5,5,"
                              "5,5,5,5,5,5,5,5\" layer2_pattern3=\"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\""
                              " layer3_pattern3=\"4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4\"/>";
    // Each case replaces every occurrence of the first text with the second in the good document.
    // An empty expected sentence means the file is accepted, as with spaces around the version
    // number.
    const std::tuple<juce::String, juce::String, juce::String> cases[] = {
        // Text replaced in the good file, and the sentence (none when the file is accepted).
        {"version=\"1\"", "version=\" 1 \"", ""},
        {good, "", "The file is empty."},
        {good, "layer0_pattern0=0", "Not a pattern file: it cannot be read as an XML document."},
        {good, "<!DOCTYPE p>" + good, "Not a pattern file: it cannot be read as an XML document."},
        {good, juce::String::repeatedString (" ", static_cast<int> (maxDocumentBytes)) + good,
         "The file is too large to be a pattern file."},
        {"<GatevoxPattern", "<Pattern", "Not a pattern file: its document is \"Pattern\"."},
        {"version=\"1\"", "", "The file has pattern format version \"\"; only version 1 can be read."},
        {"version=\"1\"", "version=\"2\"", "The file has pattern format version \"2\"; only version 1 can be read."},
        {"\"pattern\"", "\"some\"", "Unknown scope \"some\"; a pattern file holds one pattern or all."},
        {"\"pattern\"", "\"all\"", "Row layer0_pattern0 is missing."},
        {"pattern=\"3\"", "", "The file's pattern \"\" is not a pattern number from 0 to 15."},
        {"pattern=\"3\"", "pattern=\"16\"", "The file's pattern \"16\" is not a pattern number from 0 to 15."},
        {"pattern=\"3\"", "pattern=\"-1\"", "The file's pattern \"-1\" is not a pattern number from 0 to 15."},
        {"layer2_pattern3=", "layer2_pattern4=", "Row layer2_pattern3 is missing."},
        {"layer2_pattern3=\"1,", "layer2_pattern3=\"", "Row layer2_pattern3 has 15 steps; a row needs 16."},
        {"layer2_pattern3=\"1,", "layer2_pattern3=\"1,1,", "Row layer2_pattern3 has 17 steps; a row needs 16."},
        {"layer0_pattern3=\"0,1,2,3,4,5,0", "layer0_pattern3=\"0,1,2,3,4,6,0",
         "Row layer0_pattern3, step 6: \"6\" is not a step value from 0 to 5."},
        {"layer0_pattern3=\"0,1,2", "layer0_pattern3=\"0,1,",
         "Row layer0_pattern3, step 3: \"\" is not a step value from 0 to 5."},
        {"layer0_pattern3=\"0,1,2", "layer0_pattern3=\"0,1,2x",
         "Row layer0_pattern3, step 3: \"2x\" is not a step value from 0 to 5."},
    };

    // Before any write, the file does not exist yet.
    EXPECT_EQ (readPatternFile (file()).problem, "The file cannot be found.");
    for (const auto& [from, to, problem] : cases)
    {
        ASSERT_TRUE (file().replaceWithText (good.replace (from, to)));
        const auto import = readPatternFile (file());
        EXPECT_EQ (import.problem, problem) << to.substring (0, 80);
        EXPECT_EQ (import.patterns.size(), problem.isEmpty() ? 1u : 0u) << "a refused file carries no rows";
    }
    ASSERT_TRUE (file().replaceWithText (good));
    // The unknown comment attribute is ignored, and the rows come back exactly as written.
    EXPECT_EQ (readPatternFile (file()).patterns.at (0),
               (PatternRows{StepRow{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3},
                            StepRow{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                            StepRow{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                            StepRow{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}}));
}
