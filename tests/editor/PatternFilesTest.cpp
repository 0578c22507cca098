/*
 * Round-trips step patterns through the window's PatternFiles export and import. Before each test
 * the fixture fills pattern 1 on every layer and pattern 9 on layer 3. selectPattern sets the
 * selected pattern the way a host would, and that decides where a one-pattern import lands.
 * everyRow snapshots all patterns and layers so a test can compare the whole model before and
 * after an import.
 */
#include "tests/editor/EditorRig.h"

#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"

using namespace gatevox;

class PatternFilesInWindow : public EditorRig
{
protected:
    PatternFilesInWindow()
    {
        // Starting each row with its layer number makes the four rows differ, so an import that
        // swaps layers is caught.
        for (int layer = 0; layer < numLayers; ++layer)
            writeSteps (1, layer, {layer, 1, 2, 3, 4, 5, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4});
        writeSteps (9, 3, std::vector<std::int32_t> (numSteps, 2));
    }

    void selectPattern (int pattern)
    {
        // Goes through the host parameter path rather than the pattern box.
        processor.setParameterFromHost (parameterIndex::selectedPattern, patternParameterOf (pattern));
    }

    [[nodiscard]] std::vector<StepRow> everyRow()
    {
        std::vector<StepRow> rows;
        for (int pattern = 0; pattern < numPatterns; ++pattern)
            for (int layer = 0; layer < numLayers; ++layer)
                rows.push_back (model().stepRow (pattern, layer));
        return rows;
    }

    PatternFiles& files() { return window->getPatternFiles(); }
    const juce::File file = folder.getChildFile ("exported.gvpattern");
};

TEST_F (PatternFilesInWindow, OnePatternGoesIntoTheSelectedPatternAsOneEdit)
{
    selectPattern (1);
    ASSERT_TRUE (files().exportTo (file, PatternScope::onePattern));
    selectPattern (6);
    ASSERT_TRUE (files().importFrom (file));
    for (int layer = 0; layer < numLayers; ++layer)
        EXPECT_EQ (model().stepRow (6, layer), model().stepRow (1, layer)) << "layer " << layer;
    EXPECT_EQ (window->getStrip().getKey (1), 1) << "the strip shows the import at once";

    // One undo must empty all four layers, which shows the import was recorded as a single edit.
    processor.getEditHistory().undo();
    StepRow emptyRow;
    emptyRow.fill (emptyStep);
    for (int layer = 0; layer < numLayers; ++layer)
        EXPECT_EQ (model().stepRow (6, layer), emptyRow);
}

TEST_F (PatternFilesInWindow, AllPatternsComeBackWhole)
{
    const auto written = everyRow();
    ASSERT_TRUE (files().exportTo (file, PatternScope::allPatterns));
    processor.resetToBlank();
    ASSERT_TRUE (files().importFrom (file));
    EXPECT_EQ (everyRow(), written);
}

TEST_F (PatternFilesInWindow, ADamagedFileChangesNothingAndSaysWhy)
{
    ASSERT_TRUE (files().exportTo (file, PatternScope::allPatterns));
    const auto text = file.loadFileAsString();
    // Puts an extra leading 7 into the layer2_pattern9 entry so that this one row no longer
    // imports.
    ASSERT_TRUE (file.replaceWithText (text.replace ("layer2_pattern9=\"", "layer2_pattern9=\"7,")));
    processor.resetToBlank();
    // Snapshot taken after the blank reset, so a partly applied import would show as a difference.
    const auto before = everyRow();

    EXPECT_FALSE (files().importFrom (file));
    EXPECT_EQ (everyRow(), before);
    EXPECT_TRUE (files().dialog().message().contains ("layer2_pattern9")) << files().dialog().message();
    // A file that does not exist also fails and changes nothing.
    EXPECT_FALSE (files().importFrom (folder.getChildFile ("missing.gvpattern")));
    EXPECT_EQ (everyRow(), before);
}
