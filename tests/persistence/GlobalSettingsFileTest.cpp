/*
 * Tests the global settings file in a temporary folder. Most tests write the file's text, then
 * build fresh options and load them as a processor does at construction. They then check the
 * options that were read and the attribute values the file holds afterwards. The helpers also
 * check that each option's integer copy is its truncated float. They check that a rewritten file
 * keeps the GatevoxGlobal tag with six option attributes followed by window_scale. The cases cover
 * missing, good, foreign and empty files, saves on change, a raised write counter, the window
 * scale's range, a missing folder, concurrent saves, and the options' effect on a render.
 */
#include "tests/persistence/PersistenceSupport.h"

#include "persistence/DocumentText.h"
#include "persistence/GlobalSettingsFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace gatevox;

namespace
{
using O = GlobalOptions;

std::vector<float> optionValues (const GlobalOptions& options)
{
    std::vector<float> values;
    for (int i = 0; i < static_cast<int> (O::optionCount); ++i)
    {
        const auto o = static_cast<O::Option> (i);
        values.push_back (options.readFloat (o));
        // static_cast<int> truncates toward zero, so a float of 2.5 must carry the integer 2.
        EXPECT_EQ (options.read (o), static_cast<int> (options.readFloat (o))) << "integer copy of option " << i;
    }
    return values;
}

// The attribute values of the file, checked for tag and order on the way.
std::vector<std::string> fileValues (const juce::File& file)
{
    // An empty result for a missing or non-XML file makes the comparison fail instead of crashing.
    const auto element = juce::parseXML (file);
    if (element == nullptr)
        return {};
    EXPECT_EQ (element->getTagName(), "GatevoxGlobal");
    EXPECT_EQ (attributeNames (*element),
               (std::vector<std::string>{"global_f_0", "global_f_1", "global_f_2", "global_f_3", "global_f_4",
                                         "global_f_5", "window_scale"}));
    std::vector<std::string> values;
    for (int i = 0; i < element->getNumAttributes(); ++i)
        values.push_back (element->getAttributeValue (i).toStdString());
    return values;
}
} // namespace

class GlobalSettingsTest : public ::testing::Test
{
protected:
    [[nodiscard]] juce::File file() const { return folder.get().getChildFile ("default_x64.xml"); }
    void writeFile (const juce::String& text) { ASSERT_TRUE (file().replaceWithText (text)); }

    // What a processor does at construction: fresh options, then the file.
    std::unique_ptr<GlobalSettingsFile> construct()
    {
        options = std::make_unique<GlobalOptions>();
        auto settings = std::make_unique<GlobalSettingsFile> (*options, folder.get());
        settings->load();
        return settings;
    }

    TemporaryFolder folder;
    std::unique_ptr<GlobalOptions> options;
};

TEST_F (GlobalSettingsTest, MissingFileLeavesEveryOptionZeroAndCreatesNothing)
{
    // With no file, all six options stay 0. An empty root, in contrast, gives the defaults 1, 0,
    // 0, 0, 0, 1.
    construct();
    EXPECT_EQ (optionValues (*options), std::vector<float> (6, 0.0f));
    EXPECT_FALSE (file().exists());
}

TEST_F (GlobalSettingsTest, ReadingAFileWithTheRightRoot)
{
    writeFile ("<?xml version=\"1.0\"?>\n<GatevoxGlobal/>");
    const auto text = file().loadFileAsString();
    construct();
    // Absent attributes take the defaults, and a file with the right root is left byte for byte as
    // it was.
    EXPECT_EQ (optionValues (*options), (std::vector<float>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ (file().loadFileAsString(), text) << "a good file is not rewritten";

    // A lowercase tag is still accepted as the right root.
    writeFile ("<gatevoxglobal global_f_0=\"3\" global_f_1=\"5\" global_f_2=\"1\" global_f_3=\"2\" global_f_4=\"1\" "
               "global_f_5=\"0\"/>");
    construct();
    EXPECT_EQ (optionValues (*options), (std::vector<float>{3, 5, 1, 2, 1, 0}));

    writeFile ("<GatevoxGlobal global_f_0=\"nan\" global_f_1=\"99\" global_f_2=\"-4\" global_f_3=\"1e39\" "
               "global_f_4=\"2.5\" global_f_5=\"x\"/>");
    construct();
    // nan is not finite and takes its default of 1. 1e39 is beyond float range and takes its
    // default of 0. x reads as the finite value 0, so global_f_5 is 0 rather than its default of
    // 1. 99 and -4 are kept as they are.
    EXPECT_EQ (optionValues (*options), (std::vector<float>{1, 99, -4, 0, 2.5f, 0}))
        << "finite values are kept; only what is not a finite float reads as absent";
}

TEST_F (GlobalSettingsTest, OtherRootOrTextIsReplacedWithTheDefaults)
{
    // A foreign root, non-XML text and an empty file each give the defaults, and the file is
    // rewritten with them plus window_scale 100.
    for (const char* text : {"<SomethingElse global_f_1=\"4\"/>", "not xml", ""})
    {
        writeFile (text);
        construct();
        EXPECT_EQ (optionValues (*options), (std::vector<float>{1, 0, 0, 0, 0, 1})) << text;
        EXPECT_EQ (fileValues (file()), (std::vector<std::string>{"1", "0", "0", "0", "0", "1", "100"})) << text;
    }
    // The rewritten file starts with an XML declaration naming UTF-8.
    EXPECT_TRUE (file().loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST_F (GlobalSettingsTest, ChangesAreSavedAndSeenByTheNextProcessor)
{
    writeFile ("<GatevoxGlobal/>");
    auto settings = construct();
    // Each change saves at once: the file then shows 5 in global_f_1 and 0 in global_f_5.
    EXPECT_TRUE (settings->change (O::additionalSmoothing, 5.0f)); // "Exponential"
    EXPECT_TRUE (settings->change (O::patternFollowsSongPosition, 0.0f));
    EXPECT_EQ (fileValues (file()), (std::vector<std::string>{"1", "5", "0", "0", "0", "0", "100"}));

    construct();
    EXPECT_EQ (options->read (O::patternFollowsSongPosition), 0);
    EXPECT_EQ (options->read (O::additionalSmoothing), 5);

    // A change while another write holds the counter is dropped, and not saved.
    settings = construct();
    const auto before = file().loadFileAsString();
    // With the counter raised, change returns false, the option stays 0 and the file is left
    // unchanged.
    options->writeCounter().raise();
    EXPECT_FALSE (settings->change (O::effectAutoSelect, 1.0f));
    options->writeCounter().lower();
    EXPECT_EQ (options->read (O::effectAutoSelect), 0);
    EXPECT_EQ (file().loadFileAsString(), before);
}

// The window's size is kept beside the options; a file without it opens the
// window at 100 %, any other size is read as the options are and held to
// 75-200 %.
TEST_F (GlobalSettingsTest, TheWindowScaleRoundTripsAndIsHeldToItsRange)
{
    writeFile ("<GatevoxGlobal global_f_1=\"3\"/>");
    auto settings = construct();
    // global_f_1 is set but window_scale is absent, so the scale reads 100.
    EXPECT_EQ (settings->windowScale(), 100);
    EXPECT_TRUE (settings->changeWindowScale (150));
    EXPECT_EQ (fileValues (file()).back(), "150");
    EXPECT_EQ (construct()->windowScale(), 150) << "the next instance opens at that size";
    EXPECT_EQ (options->read (O::additionalSmoothing), 3) << "the options are kept with it";

    // 132.6 rounds to 133. x reads as 0 and, like 30, is raised to 75. 9999 is lowered to 200.
    for (const auto& [text, expected] :
         std::vector<std::pair<const char*, int>>{{"<GatevoxGlobal window_scale=\"132.6\"/>", 133},
                                                  {"<GatevoxGlobal window_scale=\"x\"/>", 75},
                                                  {"<GatevoxGlobal window_scale=\"30\"/>", 75},
                                                  {"<GatevoxGlobal window_scale=\"9999\"/>", 200}})
    {
        writeFile (text);
        // No load runs between cases, so windowScale rereads the file on each call.
        EXPECT_EQ (settings->windowScale(), expected) << text;
    }
}

TEST_F (GlobalSettingsTest, MissingFolderIsNeverCreated)
{
    const auto missing = folder.get().getChildFile ("Gatevox");
    GlobalOptions fresh;
    GlobalSettingsFile settings (fresh, missing);
    settings.load();
    // The change still returns true and updates memory, but the missing folder is not created.
    EXPECT_TRUE (settings.change (O::effectAutoSelect, 1.0f));
    EXPECT_EQ (fresh.read (O::effectAutoSelect), 1) << "the option in memory keeps the new value";
    EXPECT_FALSE (missing.exists());
}

TEST_F (GlobalSettingsTest, ConcurrentSavesNeverLeaveAPartialFile)
{
    writeFile ("<GatevoxGlobal/>");
    auto settings = construct();
    // A first complete save lets the reader's first parse find a whole file.
    ASSERT_TRUE (settings->save());

    std::atomic<bool> stop{false};
    std::atomic<int> partial{0};
    std::thread reader (
        [&]
        {
            while (!stop)
            {
                const auto element = parseDocumentFile (file());
                // Seven attributes are the six options plus window_scale; any read of a
                // half-written file counts as partial.
                if (element == nullptr || element->getNumAttributes() != 7)
                    ++partial;
            }
        });
    std::vector<std::thread> savers;
    for (int t = 0; t < 2; ++t)
        savers.emplace_back (
            [&, t]
            {
                // Two threads make 40 changes each, cycling values 0-5, and every change saves.
                for (int i = 0; i < 40; ++i)
                    settings->change (O::additionalSmoothing, static_cast<float> ((i + t) % 6));
            });
    for (auto& saver : savers)
        saver.join();
    stop = true;
    reader.join();
    EXPECT_EQ (partial.load(), 0);
}

TEST_F (GlobalSettingsTest, OptionsTakeEffectInTheRenderLoop)
{
    // The last output sample of an empty pattern, and the smoothers' mode.
    const auto render = [&] (const char* text)
    {
        auto model = makeModel();
        if (text != nullptr)
        {
            EXPECT_TRUE (file().replaceWithText (text));
        }
        GlobalSettingsFile settings (model->globalOptions, folder.get());
        settings.load();

        model->prepareToPlay (48000.0);
        RenderLoop loop (*model);
        std::vector<float> left (256, 0.25f);
        std::vector<float> right (256, 0.125f);
        // 256 samples of constant input, 0.25 left and 0.125 right, at 120 BPM from quarter note
        // 1.
        loop.process (left.data(), right.data(), 256, HostPosition{120.0, 1.0});
        return std::make_pair (left.back(), model->smoothers[0].getMode());
    };

    // With global_f_2 at 1, the last sample is the input raised by a factor of 10^0.15, that is 3
    // dB.
    EXPECT_FLOAT_EQ (render ("<GatevoxGlobal global_f_1=\"1\" global_f_2=\"1\"/>").first,
                     0.25f * std::pow (10.0f, 0.15f))
        << "\"Bypass\": an empty step lets the input through";
    // global_f_2 at 2 silences an empty step.
    EXPECT_EQ (render ("<GatevoxGlobal global_f_1=\"1\" global_f_2=\"2\"/>").first, 0.0f);
    // The first smoother's mode is the global_f_1 value.
    EXPECT_EQ (render ("<GatevoxGlobal global_f_1=\"5\" global_f_2=\"1\"/>").second, 5);

    // Smoothing 6 passes the wet signal through; 7 and above run the three-point mean.
    const auto unsmoothed = render ("<GatevoxGlobal global_f_1=\"6\" global_f_2=\"1\"/>");
    EXPECT_EQ (unsmoothed.second, 6);
    // On this constant input, smoothing 6 gives the same last sample as smoothing 1.
    EXPECT_EQ (unsmoothed.first, render ("<GatevoxGlobal global_f_1=\"1\" global_f_2=\"1\"/>").first);
    EXPECT_EQ (render ("<GatevoxGlobal global_f_1=\"9\" global_f_2=\"1\"/>").second, 9);
    file().deleteFile();
    // Without a file every option is 0, so global_f_2 is 0 and empty steps are silent.
    EXPECT_EQ (render (nullptr).first, 0.0f) << "no file: empty steps are silent";
}
