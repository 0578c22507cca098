#include "tests/persistence/PersistenceSupport.h"

#include "persistence/DocumentText.h"
#include "persistence/PatternFile.h"

#include <gtest/gtest.h>

using namespace gatevox;

namespace
{
// Every step a value of its own position, so a row read from the wrong
// pattern, layer or step shows.
void fillGrid (ProcessorModel& model)
{
    for (int p = 0; p < numPatterns; ++p)
        for (int layer = 0; layer < numLayers; ++layer)
            for (int step = 0; step < numSteps; ++step)
                model.writeStep (p, layer, step, (p * 7 + layer * 3 + step) % (emptyStep + 1));
}

PatternRows modelRows (const ProcessorModel& model, int p)
{
    PatternRows rows{};
    for (int layer = 0; layer < numLayers; ++layer)
        rows[static_cast<std::size_t> (layer)] = model.stepRow (p, layer);
    return rows;
}

constexpr const char* goodRow = "0,1,2,3,4,5,0,1,2,3,4,5,0,1,2,3";

// A valid one-pattern document of pattern 3, with one attribute replaced (or
// removed, for a null value).
juce::XmlElement onePatternDocument (const char* name = nullptr, const char* value = nullptr)
{
    auto document = makeDocument ("GatevoxPattern", {{"version", "1"},
                                                     {"scope", "pattern"},
                                                     {"pattern", "3"},
                                                     {"layer0_pattern3", goodRow},
                                                     {"layer1_pattern3", goodRow},
                                                     {"layer2_pattern3", goodRow},
                                                     {"layer3_pattern3", goodRow}});
    if (name != nullptr && value != nullptr)
        document.setAttribute (name, value);
    else if (name != nullptr)
        document.removeAttribute (name);
    return document;
}
} // namespace

class PatternFileTest : public ::testing::Test
{
protected:
    [[nodiscard]] juce::File file() const { return folder.get().getChildFile ("groove.gvpattern"); }

    TemporaryFolder folder;
    std::unique_ptr<ProcessorModel> model = makeModel();
};

TEST_F (PatternFileTest, OnePatternRoundTripsThroughAFileUnderItsOwnRowNames)
{
    fillGrid (*model);
    ASSERT_TRUE (writePatternFile (*model, PatternScope::onePattern, 5, file()));

    const auto written = juce::parseXML (file());
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (attributeNames (*written),
               (std::vector<std::string>{"version", "scope", "pattern", "layer0_pattern5", "layer1_pattern5",
                                         "layer2_pattern5", "layer3_pattern5"}));
    EXPECT_EQ (attributeText (*written, "layer1_pattern5"), "2,3,4,5,0,1,2,3,4,5,0,1,2,3,4,5");

    const auto import = readPatternFile (file());
    ASSERT_TRUE (import.ok()) << import.problem;
    EXPECT_EQ (import.scope, PatternScope::onePattern);
    EXPECT_EQ (import.pattern, 5);
    ASSERT_EQ (import.patterns.size(), 1u);
    EXPECT_EQ (import.patterns[0], modelRows (*model, 5));
}

TEST_F (PatternFileTest, AllPatternsRoundTripThroughAFile)
{
    fillGrid (*model);
    ASSERT_TRUE (writePatternFile (*model, PatternScope::allPatterns, 0, file()));

    const auto import = readPatternFile (file());
    ASSERT_TRUE (import.ok()) << import.problem;
    EXPECT_EQ (import.scope, PatternScope::allPatterns);
    ASSERT_EQ (import.patterns.size(), static_cast<std::size_t> (numPatterns));
    for (int p = 0; p < numPatterns; ++p)
        EXPECT_EQ (import.patterns[static_cast<std::size_t> (p)], modelRows (*model, p)) << "pattern " << p;
}

TEST_F (PatternFileTest, AFileThatCannotBeWrittenIsRefusedAndLeavesNothing)
{
    const auto missingFolder = folder.get().getChildFile ("absent");
    EXPECT_FALSE (writePatternFile (*model, PatternScope::onePattern, 0, missingFolder.getChildFile ("a.gvpattern")));
    EXPECT_FALSE (writePatternFile (*model, PatternScope::allPatterns, 0, folder.get()));
    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST (PatternDocumentTest, DamagedDocumentsAreRefusedWithTheirReason)
{
    struct Case
    {
        juce::XmlElement document;
        const char* problem; // empty for a document that is accepted
    };
    const Case cases[] = {
        {onePatternDocument(), ""},
        {onePatternDocument ("comment", "newer writers may add this"), ""},
        {onePatternDocument ("version", " 1 "), ""},
        {makeDocument ("SkiptorStateInfo", {}), "Not a pattern file: its document is \"SkiptorStateInfo\"."},
        {onePatternDocument ("version"), "The file has pattern format version \"\"; only version 1 can be read."},
        {onePatternDocument ("version", "2"), "The file has pattern format version \"2\"; only version 1 can be read."},
        {onePatternDocument ("version", "1.5"),
         "The file has pattern format version \"1.5\"; only version 1 can be read."},
        {onePatternDocument ("scope", "some"), "Unknown scope \"some\"; a pattern file holds one pattern or all."},
        {onePatternDocument ("pattern"), "The file's pattern \"\" is not a pattern number from 0 to 15."},
        {onePatternDocument ("pattern", "16"), "The file's pattern \"16\" is not a pattern number from 0 to 15."},
        {onePatternDocument ("pattern", "-1"), "The file's pattern \"-1\" is not a pattern number from 0 to 15."},
        {onePatternDocument ("pattern", "99999999999"),
         "The file's pattern \"99999999999\" is not a pattern number from 0 to 15."},
        {onePatternDocument ("layer2_pattern3"), "Row layer2_pattern3 is missing."},
        {onePatternDocument ("layer2_pattern3", "0,1,2,3,4,5,0,1,2,3,4,5,0,1,2"),
         "Row layer2_pattern3 has 15 steps; a row needs 16."},
        {onePatternDocument ("layer2_pattern3", "0,1,2,3,4,5,0,1,2,3,4,5,0,1,2,3,4"),
         "Row layer2_pattern3 has 17 steps; a row needs 16."},
        {onePatternDocument ("layer2_pattern3", ""), "Row layer2_pattern3 has 0 steps; a row needs 16."},
        {onePatternDocument ("layer0_pattern3", "0,1,2,3,6,5,0,1,2,3,4,5,0,1,2,3"),
         "Row layer0_pattern3, step 5: \"6\" is not a step value from 0 to 5."},
        {onePatternDocument ("layer0_pattern3", "0,1,2,3,4,5,0,1,2,3,4,5,0,1,2,-1"),
         "Row layer0_pattern3, step 16: \"-1\" is not a step value from 0 to 5."},
        {onePatternDocument ("layer0_pattern3", "0,1,,3,4,5,0,1,2,3,4,5,0,1,2,3"),
         "Row layer0_pattern3, step 3: \"\" is not a step value from 0 to 5."},
        {onePatternDocument ("layer0_pattern3", "0,1,2x,3,4,5,0,1,2,3,4,5,0,1,2,3"),
         "Row layer0_pattern3, step 3: \"2x\" is not a step value from 0 to 5."},
        {onePatternDocument ("scope", "all"), "Row layer0_pattern0 is missing."},
    };

    for (const auto& c : cases)
    {
        const auto import = readPatternDocument (c.document);
        EXPECT_EQ (import.problem.toStdString(), c.problem) << c.document.toString().toStdString();
        EXPECT_EQ (import.patterns.empty(), !import.ok()) << "a refused document carries no rows";
    }
    EXPECT_EQ (readPatternDocument (onePatternDocument()).patterns[0][2],
               (StepRow{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3}));
}

TEST_F (PatternFileTest, UnreadableFilesAreRefusedWithTheirReason)
{
    const std::pair<juce::String, const char*> cases[] = {
        {"", "The file is empty."},
        {"layer0_pattern0=0,1,2", "Not a pattern file: it cannot be read as an XML document."},
        {"<!DOCTYPE p><GatevoxPattern/>", "Not a pattern file: it cannot be read as an XML document."},
        {juce::String::repeatedString (" ", static_cast<int> (maxDocumentBytes)) + "<GatevoxPattern/>",
         "The file is too large to be a pattern file."},
    };
    EXPECT_EQ (readPatternFile (file()).problem, "The file cannot be found.");
    for (const auto& [text, problem] : cases)
    {
        ASSERT_TRUE (file().replaceWithText (text));
        EXPECT_EQ (readPatternFile (file()).problem, problem) << text.substring (0, 60);
    }
}
