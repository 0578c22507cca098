/*
 * Tests the preset path: writePresetDocument turns a ProcessorModel into an XML element,
 * savePreset and loadPreset move that element through a file in a folder, and checkPresetName and
 * listPresets guard and enumerate names. The fixture gives each test a temporary folder, a fresh
 * model and an editor lock, and its save, load and snapshot helpers always act on the current
 * model. Round-trip tests therefore snapshot, replace the model with makeModel() and compare
 * attribute by attribute. Some tests change process-wide state, such as the file size limit and a
 * signal handler, and restore it before asserting.
 */
#include "tests/persistence/PersistenceSupport.h"

#include "params/ParameterApplier.h"
#include "params/ParameterLayout.h"
#include "persistence/PresetDocument.h"
#include "persistence/PresetFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <set>
#include <sys/resource.h>
#include <thread>

using namespace gatevox;

namespace
{
// Moves many sequencer, step, slot, envelope and kernel fields off their defaults so a round trip
// shows any field that does not come back; steps get ((step*7)%6)/6+0.01, e.g. step 1 gives 7%6=1,
// so 1/6+0.01.
void shapeModel (ProcessorModel& model)
{
    namespace pi = parameterIndex;
    setParameter (model, pi::patternSpeed, 0.1f);
    setParameter (model, pi::patternCount, 0.5f);
    setParameter (model, pi::effectGain, 0.7f);
    for (int step = 0; step < numSteps; ++step)
        setParameter (model, pi::step + step, static_cast<float> ((step * 7) % 6) / 6.0f + 0.01f);
    for (int s = 0; s < numSlots; ++s)
    {
        // Kernel values differ per slot: slot 0 gives 10/51, slot 1 gives 15/51, and so on.
        setParameter (model, pi::kernel + s, static_cast<float> (10 + 5 * s) / 51.0f);
        setParameter (model, pi::lfoWave + s, static_cast<float> (s) / 14.0f + 0.001f);
        setParameter (model, pi::routeType + s, 0.6f);
        setParameter (model, pi::envelopeDestination + s, 0.45f);
        // The index advances by 12 per slot and sets the knob at offset 4 in each slot's run.
        setParameter (model, pi::envelopeKnob + 12 * s + 4, 0.33f);
        // Kernel parameters go straight into the model's store rather than through setParameter;
        // entry k gets 0.125*(k+1), e.g. k=3 gives 0.5.
        for (std::size_t k = 0; k < static_cast<std::size_t> (numKernelParams); ++k)
            model.kernelParams (s).value.drainingRelease (k, 0.125f * static_cast<float> (k + 1));
    }
    // Selected effect is written directly as well, bypassing setParameter.
    model.sequencer.ints.skippingWrite (SequencerState::selectedEffect, 3);
}

float mix (const ProcessorModel& model)
{
    return model.sequencer.floats.read (SequencerState::effectMix);
}
void setMix (ProcessorModel& model, float v)
{
    model.sequencer.floats.skippingWrite (SequencerState::effectMix, v);
}
} // namespace

// Members are built in declaration order, so the folder exists before the model; save and load
// always pass 48000 Hz and editorLock.
class PresetFolderTest : public ::testing::Test
{
protected:
    // Uses the same writer as save, so a snapshot taken before the model is replaced can be
    // compared with one taken after a load.
    std::unique_ptr<juce::XmlElement> snapshot() { return writePresetDocument (*model, "snapshot", 48000.0); }
    PresetResult save (const juce::String& name) { return savePreset (*model, folder.get(), name, 48000.0); }
    PresetResult load (const juce::String& name) { return loadPreset (*model, folder.get(), name, editorLock); }
    // "./" keeps a name that starts with "~" a plain name in the folder.
    [[nodiscard]] juce::File file (const juce::String& name) const { return folder.get().getChildFile ("./" + name); }
    // Counts files and folders alike, which lets tests prove no temporary file or stray entry is
    // left behind.
    [[nodiscard]] int filesInFolder() const
    {
        return folder.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*");
    }

    // Writes a hand-made preset holding only the given attributes, so a load shows how the loader
    // fills in everything absent; the ASSERT here only returns from this helper.
    void writePreset (const juce::String& name, const AttributeList& attributes)
    {
        ASSERT_TRUE (makeDocument (presetTag, attributes).writeTo (file (name + ".xml")));
    }

    TemporaryFolder folder;
    std::unique_ptr<ProcessorModel> model = makeModel();
    // The lock loadPreset takes; one test holds it from the test thread to play the editor.
    juce::CriticalSection editorLock;
};

// Pins the tag, the attribute count and the exact order and spelling of attribute names against a
// fixture file, so any added, removed or renamed attribute fails here.
TEST (PresetDocument, AttributesInTheirOrderAndSpelling)
{
    auto model = makeModel();
    const auto preset = writePresetDocument (*model, "Dark", 48000.0);
    EXPECT_EQ (preset->getTagName(), "SkiptorPreset");
    EXPECT_EQ (preset->getNumAttributes(), 973);
    EXPECT_EQ (attributeNames (*preset), fixtureLines ("preset-attributes.txt"));
    EXPECT_EQ (attributeText (*preset, "preset_name"), "Dark");
}

TEST (PresetDocument, NamesOfMarkupAndControlCharactersAreKeptExactly)
{
    auto model = makeModel();
    // Markup, quotes, tab, CR/LF, low control bytes, DEL and multi-byte UTF-8 with entity-like
    // text must all come back unchanged and must neither add nor drop an attribute.
    for (const char* name : {"a & b", "<x>", "say \"hi\" 'you'", "tab\there", "line\nbreak\r", "\x01\x1f\x7f",
                             "\xc3\xbc\xf0\x9f\x8e\xb9 &amp; &#10;"})
    {
        const auto text = juce::String::fromUTF8 (name);
        const auto preset = writePresetDocument (*model, text, 48000.0);
        ASSERT_NE (preset, nullptr) << name;
        EXPECT_EQ (preset->getStringAttribute ("preset_name"), text) << name;
        EXPECT_EQ (preset->getNumAttributes(), 973) << name;
    }
}

TEST_F (PresetFolderTest, SavedFileHasDeclarationAndWrappedAttributes)
{
    ASSERT_EQ (save ("Dark"), PresetResult::done);
    juce::StringArray lines;
    lines.addLines (file ("Dark.xml").loadFileAsString());
    EXPECT_EQ (lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // lines[1] is not checked; the element opens at lines[2] with preset_name first.
    EXPECT_TRUE (lines[2].startsWith ("<SkiptorPreset preset_name=\"Dark\""));
    ASSERT_GT (lines.size(), 100);

    // Attributes follow each other until a line passes 60 characters;
    // continuation lines are indented to just past the tag.
    for (int i = 3; i < lines.size() - 2; ++i)
    {
        // Continuation lines carry 15 spaces; substring(14) keeps one, so each attribute boundary
        // is a closing quote then a space. Content is longer than 60, yet the last boundary ends
        // at or before 60, so only the line's final attribute crossed the limit.
        const auto content = lines[i].substring (14);
        EXPECT_TRUE (lines[i].startsWith (juce::String::repeatedString (" ", 15))) << lines[i];
        EXPECT_GT (content.length(), 60) << lines[i];
        EXPECT_LE (content.lastIndexOf ("\" ") + 1, 60) << lines[i];
    }
}

TEST_F (PresetFolderTest, SaveThenLoadAtTheSameTempoRestoresEveryField)
{
    shapeModel (*model);
    const auto saved = snapshot();
    ASSERT_EQ (save ("Dark"), PresetResult::done);

    // A fresh model drops every shaped value, so a field the loader skips comes back at its
    // default and fails the comparison.
    model = makeModel();
    ASSERT_EQ (load ("Dark"), PresetResult::done);
    const auto loaded = snapshot();

    // The LFO positions start from the table's start; everything else the
    // loader reads comes back exactly.
    const std::set<std::string> notRead{"seq_position", "ppq_pos", "sample_rate", "tempo"};
    for (int i = 0; i < saved->getNumAttributes(); ++i)
    {
        const auto name = saved->getAttributeName (i).toStdString();
        // Names in the set, and any ending in _next_pos or _i_2, are not compared.
        if (notRead.count (name) == 0 && !name.ends_with ("_next_pos") && !name.ends_with ("_i_2"))
        {
            EXPECT_EQ (saved->getAttributeValue (i), loaded->getAttributeValue (i)) << name;
        }
    }
    // The restored speed must also reach the transport; per the message, speed 0 means 0.5 steps
    // per beat.
    EXPECT_EQ (model->transport.stepsPerBeat.get(), 0.5) << "speed 0 plays 1/2 steps";
    // After one load that reached the parser, inProgress is lowered again and resyncHold reads 1.
    EXPECT_EQ (model->reload.inProgress.load(), 0);
    EXPECT_EQ (model->reload.resyncHold.load(), 1);
}

TEST_F (PresetFolderTest, SavingUnderAnExistingOrUnusualNameReplacesOneFile)
{
    // 251 bytes plus ".xml" is 255 bytes, one under the 256 that OnlySingleFileNamesAreAccepted
    // refuses.
    const auto longest = juce::String::repeatedString ("n", 251);
    for (const auto& name :
         {juce::String ("Dark"), longest, juce::String::fromUTF8 (" D\xc3\xbcster <&\"> "), juce::String ("~root")})
    {
        // The second save must replace the first, so the load returns 0.25 and each name keeps one
        // file.
        for (const float v : {0.5f, 0.25f})
        {
            setMix (*model, v);
            ASSERT_EQ (save (name), PresetResult::done) << name;
        }
        // Mix moved to 1.0 so a load that did nothing would show.
        setMix (*model, 1.0f);
        ASSERT_EQ (load (name), PresetResult::done) << name;
        EXPECT_EQ (mix (*model), 0.25f);
        // The stored name keeps its leading and trailing spaces and markup characters exactly.
        EXPECT_EQ (juce::parseXML (file (name + ".xml"))->getStringAttribute ("preset_name"), name);
    }
    // Four names give four files, so neither the replaced file nor any temporary file remains.
    EXPECT_EQ (filesInFolder(), 4) << "no temporary file is left";
}

TEST_F (PresetFolderTest, LfoRatesFollowTheTempo)
{
    model->slot (0).floats.waitingWrite (SlotSettings::lfoRate, 0.3f);
    model->slot (0).floats.waitingWrite (SlotSettings::lfoFrequency, 6.0f);
    ASSERT_EQ (save ("Fast"), PresetResult::done);

    model = makeModel();
    // The file was saved at the default tempo; loading at 60 halves both rates, 0.3 to 0.15 and 6
    // to 3.
    model->transport.tempo = 60.0f;
    ASSERT_EQ (load ("Fast"), PresetResult::done);
    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::lfoRate), 0.15f);
    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::lfoFrequency), 3.0f);

    // A tempo of 0, or one that is not a number, rescales nothing.
    writePreset ("Zero", {{"tempo", "0"}, {"controls_0_f_7", "0.5"}});
    // controls_0_f_7 lands in slot 0's lfoRate; with a saved tempo of 0 it stays 0.5.
    ASSERT_EQ (load ("Zero"), PresetResult::done);
    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::lfoRate), 0.5f);
    // Now the current tempo is NaN while the saved one is still 0; the value is again kept as
    // stored.
    model->transport.tempo = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ (load ("Zero"), PresetResult::done);
    EXPECT_EQ (model->slot (0).floats.read (SlotSettings::lfoRate), 0.5f);
}

TEST_F (PresetFolderTest, DefaultsDifferFromTheHostState)
{
    // Host values the sparse preset never names, so the checks below show they are reset rather
    // than kept.
    model->kernelParams (2).value.drainingRelease (5, 9.0f);
    model->slot (1).ints.waitingWrite (SlotSettings::position, 500);
    model->slot (1).nextPosition = 534;
    writePreset ("Sparse", {{"controls_0_effect_str", "ECHO"},
                            {"controls_0_i_5", "22"},
                            {"pattern_speed", "3"},
                            {"controls_1_i_2", "77"},
                            {"controls_1_next_pos", "99"}});
    ASSERT_EQ (load ("Sparse"), PresetResult::done);

    EXPECT_EQ (model->sequencer.ints.read (SequencerState::selectedEffect), 1) << "slot 2's page";
    EXPECT_EQ (model->kernelParams (2).value.read (5), 0.0f);
    // controls_0_i_5 lands in slot 0's kernelId unchanged.
    EXPECT_EQ (model->slot (0).ints.read (SlotSettings::kernelId), 22) << "no legacy names in presets";
    EXPECT_EQ (model->envelope (3).destination.read (0), 1);
    EXPECT_EQ (model->slot (3).floats.read (SlotSettings::lfoRate), 0.0f);
    EXPECT_EQ (model->slot (3).floats.read (SlotSettings::floor), 0.0125f);
    // pattern_speed 3 with no version attribute is read as legacy and gives speed 1.
    EXPECT_EQ (model->sequencer.ints.read (SequencerState::patternSpeed), 1) << "legacy without a version";
    // Both positions read 0 although the file names them, matching the round-trip test's
    // exclusions.
    EXPECT_EQ (model->slot (1).ints.read (SlotSettings::position), 0);
    EXPECT_EQ (model->slot (1).nextPosition.get(), 0);
}

TEST_F (PresetFolderTest, FilesThatAreMissingEmptyOrNotPresets)
{
    shapeModel (*model);
    const auto before = snapshot();
    ASSERT_TRUE (file ("Empty.xml").create());
    EXPECT_EQ (load ("Nowhere"), PresetResult::missingFile);
    // A zero-length file is treated like an absent one.
    EXPECT_EQ (load ("Empty"), PresetResult::missingFile);
    // Neither missing case raises the resync hold.
    EXPECT_EQ (model->reload.resyncHold.load(), 0);

    ASSERT_TRUE (file ("Garbage.xml").replaceWithText ("\x01\x02 not xml"));
    ASSERT_TRUE (file ("State.xml").replaceWithText ("<SkiptorStateInfo effect_mix=\"0.1\"/>"));
    // Unparseable text and a document with another tag are refused after the load has begun: each
    // adds one resync hold, and the model is left unchanged.
    EXPECT_EQ (load ("Garbage"), PresetResult::notAPreset);
    EXPECT_EQ (load ("State"), PresetResult::notAPreset);
    EXPECT_EQ (model->reload.resyncHold.load(), 2);
    EXPECT_EQ (model->reload.inProgress.load(), 0);
    EXPECT_TRUE (snapshot()->isEquivalentTo (before.get(), false));

    // Tags compare without case, so a lowercase tag holding only effect_mix loads.
    ASSERT_TRUE (file ("Lower.xml").replaceWithText ("<skiptorpreset effect_mix=\"0.1\"/>"));
    EXPECT_EQ (load ("Lower"), PresetResult::done);
    EXPECT_EQ (mix (*model), 0.1f) << "tags compare without case";
}

TEST (PresetNames, OnlySingleFileNamesAreAccepted)
{
    // Spaces, inner or leading dots, an .xml ending and non-ASCII letters are all plain
    // single-file names.
    for (const char* name : {"Dark Side", " spaced ", "a..b", ".hidden", "x.xml",
                             "\xc3\xbc"
                             "ber"})
        EXPECT_EQ (checkPresetName (juce::String::fromUTF8 (name)), PresetResult::done) << name;

    EXPECT_EQ (checkPresetName (""), PresetResult::emptyName);
    // Dot names, either separator and absolute paths are all refused as paths.
    for (const char* name : {".", "..", "../x", "a/b", "/tmp/y", "a\\b", "..\\..\\x"})
        EXPECT_EQ (checkPresetName (name), PresetResult::nameIsPath) << name;
    for (const char* name : {"a\nb", "tab\t", "del\x7f"})
        EXPECT_EQ (checkPresetName (name), PresetResult::nameHasControlCharacter) << name;

    // 125 two-byte characters make 250 bytes, 254 with ".xml"; one more makes 256 and is too long,
    // so the limit counts bytes, not characters.
    juce::String accents;
    for (int i = 0; i < 125; ++i)
        accents += juce::String::fromUTF8 ("\xc3\xa9");
    EXPECT_EQ (checkPresetName (accents), PresetResult::done);
    EXPECT_EQ (checkPresetName (accents + juce::String::fromUTF8 ("\xc3\xa9")), PresetResult::nameTooLong)
        << "\"<name>.xml\" counts UTF-8 bytes";
    // The nameIsPath message names the separator.
    EXPECT_TRUE (describePresetResult (PresetResult::nameIsPath).contains ("/"));
}

TEST_F (PresetFolderTest, RefusedNamesTouchNothingOutsideTheFolder)
{
    // The subfolder serves as the preset folder, so "../outside" would reach a real file in its
    // parent.
    const auto inner = file ("Presets");
    ASSERT_TRUE (inner.createDirectory());
    ASSERT_TRUE (file ("outside.xml").replaceWithText ("<SkiptorPreset effect_mix=\"0.1\"/>"));
    const auto outsideBefore = file ("outside.xml").loadFileAsString();

    for (const char* name : {"../outside", "/tmp/gatevox-escape", "sub/inner", ".."})
    {
        // Each path-like name fails before any file is touched, for save and load alike.
        EXPECT_EQ (savePreset (*model, inner, name, 48000.0), PresetResult::nameIsPath) << name;
        EXPECT_EQ (loadPreset (*model, inner, name, editorLock), PresetResult::nameIsPath) << name;
    }
    EXPECT_EQ (inner.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    // Only the subfolder and outside.xml remain in the outer folder.
    EXPECT_EQ (filesInFolder(), 2);
    EXPECT_EQ (file ("outside.xml").loadFileAsString(), outsideBefore);
    EXPECT_FALSE (juce::File ("/tmp/gatevox-escape.xml").exists());
    // No name got as far as a load: the mix is still 1.0 and no reload was begun.
    EXPECT_EQ (mix (*model), 1.0f);
    EXPECT_EQ (model->reload.inProgress.load() + model->reload.resyncHold.load(), 0);
}

TEST_F (PresetFolderTest, FailedWritesLeaveTheOldFileAndNoTemporaryFile)
{
    // The target folder does not exist; save reports writeFailed rather than creating it.
    EXPECT_EQ (savePreset (*model, file ("Missing"), "Dark", 48000.0), PresetResult::writeFailed);
    EXPECT_FALSE (file ("Missing").exists()) << "the folder is never created";

    ASSERT_EQ (save ("Dark"), PresetResult::done);
    const auto good = file ("Dark.xml").loadFileAsString();

    // A file size limit makes every write past 4 KB fail, as a full disk does.
    rlimit previous{};
    // RLIMIT_FSIZE caps file size for this process; ignoring SIGXFSZ makes an oversized write
    // return an error instead of ending the process.
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &small), 0);
    // Changing the mix makes the refused save differ from the good file.
    setMix (*model, 0.25f);
    const auto result = save ("Dark");
    // Limit and handler are restored before any EXPECT, so later writes work normally.
    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_EQ (result, PresetResult::writeFailed);
    // The earlier file is unchanged byte for byte.
    EXPECT_EQ (file ("Dark.xml").loadFileAsString(), good);

    // A directory named Folder.xml sits where the file would go; the save must fail and leave it.
    ASSERT_TRUE (file ("Folder.xml").createDirectory());
    EXPECT_EQ (save ("Folder"), PresetResult::writeFailed);
    EXPECT_TRUE (file ("Folder.xml").isDirectory()) << "a folder in the way is never replaced";
    // Only Dark.xml and the Folder.xml directory remain after two failed saves.
    EXPECT_EQ (filesInFolder(), 2);
}

TEST_F (PresetFolderTest, ListHoldsThePresetFilesDirectlyInTheFolder)
{
    for (const char* name : {"Alpha", "Beta", "Gamma Ray", "~Tilde"})
        ASSERT_EQ (save (name), PresetResult::done);
    // A .txt file, a file named only ".xml" and a name holding a tab are not listed.
    for (const char* other : {"notes.txt", ".xml", "tab\tname.xml"})
        ASSERT_TRUE (file (other).replaceWithText ("x"));
    // create() also makes Sub.xml as a directory; neither it nor the file below it is listed.
    ASSERT_TRUE (file ("Sub.xml").getChildFile ("Inner.xml").create());

    auto names = listPresets (folder.get());
    // Case-sensitive sort; '~' sorts after letters, so ~Tilde comes last.
    names.sort (false);
    EXPECT_EQ (names.joinIntoString ("|"), "Alpha|Beta|Gamma Ray|~Tilde");
    // A folder that does not exist yields an empty list.
    EXPECT_TRUE (listPresets (file ("missing")).isEmpty());
}

TEST_F (PresetFolderTest, LoadHoldsTheEditorLockWithTheReloadRaised)
{
    ASSERT_EQ (save ("Dark"), PresetResult::done);
    setMix (*model, 0.5f);

    std::atomic<bool> finished{false};
    std::thread loader;
    {
        // The test thread holds editorLock as the editor would, so the loader must block.
        const juce::ScopedLock editorHoldsTheLock (editorLock);
        loader = std::thread (
            [&]
            {
                load ("Dark");
                finished = true;
            });
        // Waits for inProgress, which shows the flag is raised before the lock is taken.
        while (model->reload.inProgress.load() == 0)
            std::this_thread::yield();
        // Gives an unblocked loader time to finish; it must still be waiting with the mix
        // untouched.
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
        EXPECT_FALSE (finished.load());
        EXPECT_EQ (mix (*model), 0.5f);
    }
    // Leaving the scope released the lock, so the load completes and restores the saved mix of
    // 1.0.
    loader.join();
    EXPECT_EQ (mix (*model), 1.0f);
    EXPECT_EQ (model->reload.inProgress.load(), 0);
}
