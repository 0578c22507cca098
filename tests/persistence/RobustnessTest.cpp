// Damaged and hostile documents: many mutations of real documents, with a
// fixed seed, through the state restore, the preset loader and the settings
// loader. After each load the model must hold only values its readers can
// use, and the next block must render without touching the heap.
//
// This program replaces the global allocation functions to count the calls
// made while a block renders.
#include "tests/persistence/PersistenceSupport.h"
#include "tests/support/AllocationCounter.h"

#include "core/SafeMath.h"
#include "params/ParameterApplier.h"
#include "params/ParameterLayout.h"
#include "persistence/GlobalSettingsFile.h"
#include "persistence/HostStateDocument.h"
#include "persistence/PresetDocument.h"
#include "persistence/PresetFolder.h"
#include "persistence/StateBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace gatevox;

namespace
{
// Each entry replaces one attribute's value: numbers overflowing float and int, NaN and
// infinities, empty and blank text, comma lists, hex, values around 1.05, words, entity text,
// small integers and numbers that underflow.
const std::vector<std::string> absurdValues{
    "1e30",
    "-1e30",
    "1e39",
    "-1e39",
    "1e400",
    "nan",
    "-nan",
    "inf",
    "-inf",
    "",
    " ",
    "-1",
    "-2147483649",
    "2147483648",
    "99999999999999999999",
    "5,5,5,-7,99,2147483647,-2147483648",
    ",,,,,,,,,,,,,,,,,,,,",
    "0x10",
    "1.05",
    "1.0499999",
    "FLANGER",
    "SILENCE",
    "\xc3\xbc",
    "&amp;&lt;",
    "7",
    "14",
    "15",
    "51",
    "-0",
    "0.28571",
    "3",
    "1e-45",
    "-1e-300",
};

// A seeded mt19937 drives every choice, so each run sees the same sequence of damaged documents.
class Mutator
{
public:
    explicit Mutator (std::uint32_t seed) : random (seed) {}

    // Uniform in [0, n-1]; n must be at least 1, which every caller guards by checking for
    // attributes or text first.
    [[nodiscard]] int below (int n) { return std::uniform_int_distribution<int> (0, n - 1) (random); }

    // Keeps the element whole but gives some attributes absurd values, drops
    // some and renames the tag now and then.
    std::string mutateValues (juce::XmlElement element)
    {
        // The element arrives by value, so the original stays intact across iterations; 1 to 40
        // changes, stopping early if every attribute is gone.
        const int changes = 1 + below (40);
        for (int c = 0; c < changes && element.getNumAttributes() > 0; ++c)
        {
            const int i = below (element.getNumAttributes());
            const auto name = element.getAttributeName (i);
            // One pick in ten removes the attribute; the rest overwrite its value.
            if (below (10) == 0)
                element.removeAttribute (juce::Identifier (name));
            else
                element.setAttribute (
                    juce::Identifier (name),
                    juce::String::fromUTF8 (
                        absurdValues[static_cast<std::size_t> (below (static_cast<int> (absurdValues.size())))]
                            .c_str()));
        }
        // One time in twenty the tag is renamed, half the time to a foreign name and otherwise to
        // lower case.
        if (below (20) == 0)
            element.setTagName (below (2) == 0 ? juce::String ("Other") : element.getTagName().toLowerCase());
        return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString();
    }

    // Damages the text itself: flipped bytes, cuts, junk and repeats.
    std::string mutateBytes (std::string text)
    {
        // 1 to 6 edits, stopping if the text is cut to nothing.
        const int changes = 1 + below (6);
        for (int c = 0; c < changes && !text.empty(); ++c)
        {
            const auto at = static_cast<std::size_t> (below (static_cast<int> (text.size())));
            switch (below (5))
            {
            case 0:
                // Any byte value, including zero and bytes that break UTF-8.
                text[at] = static_cast<char> (below (256));
                break;
            case 1:
                text.resize (at);
                break;
            case 2:
                // 1 to 8 copies of one character from the literal; index 9 picks its explicit NUL.
                text.insert (at, std::string (static_cast<std::size_t> (1 + below (8)), "<>\"=&;,/ \0"[below (10)]));
                break;
            case 3:
                // Repeats up to 1999 characters from the index; substr stops at the end of the
                // text.
                text.insert (at, text.substr (at, static_cast<std::size_t> (below (2000))));
                break;
            default:
                // Erases up to 63 characters.
                text.erase (at, static_cast<std::size_t> (below (64)));
                break;
            }
        }
        return text;
    }

    std::string mutate (const juce::XmlElement& element)
    {
        const auto text = element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString();
        // Thirds: valid XML with bad values, byte damage to the intact text, or both.
        switch (below (3))
        {
        case 0:
            return mutateValues (element);
        case 1:
            return mutateBytes (text);
        default:
            return mutateBytes (mutateValues (element));
        }
    }

private:
    std::mt19937 random;
};

// Inclusive at both ends.
bool within (std::int32_t v, std::int32_t lowest, std::int32_t highest)
{
    return v >= lowest && v <= highest;
}

// Works for any block type with a static size and read(i).
template <typename Block> bool allFinite (const Block& block)
{
    for (std::size_t i = 0; i < Block::size; ++i)
        if (!std::isfinite (block.read (i)))
            return false;
    return true;
}

// Every value the readers index with is in its range, and no float is NaN or infinite.
void expectUsableModel (ProcessorModel& model, int iteration)
{
    SCOPED_TRACE ("iteration " + std::to_string (iteration));
    EXPECT_EQ (model.reload.inProgress.load(), 0);

    for (int p = 0; p < numPatterns; ++p)
        for (int l = 0; l < numLayers; ++l)
            for (int i = 0; i < numSteps; ++i)
            {
                // Each step is within 0..emptyStep, and the mirror, indexed layer first, matches
                // the table indexed pattern first.
                ASSERT_TRUE (within (model.steps.read (p, l, i), 0, emptyStep));
                ASSERT_EQ (model.stepMirror.read (l, p, i), model.steps.read (p, l, i));
            }

    const auto& seq = model.sequencer;
    EXPECT_TRUE (within (seq.ints.read (SequencerState::layer), 0, numLayers - 1));
    EXPECT_TRUE (within (seq.ints.read (SequencerState::pattern), 0, numPatterns - 1));
    EXPECT_TRUE (within (seq.ints.read (SequencerState::patternCount), 0, numPatterns - 1));
    EXPECT_TRUE (within (seq.ints.read (SequencerState::patternSpeed), 0, 2));
    EXPECT_TRUE (within (seq.ints.read (SequencerState::selectedEffect), 0, numSlots - 1));
    EXPECT_TRUE (allFinite (seq.floats));

    for (int s = 0; s < numSlots; ++s)
    {
        const auto& ints = model.slot (s).ints;
        EXPECT_TRUE (within (ints.read (SlotSettings::routeType), 0, 3));
        EXPECT_TRUE (within (ints.read (SlotSettings::waveform), 0, 14));
        EXPECT_TRUE (within (ints.read (SlotSettings::kernelId), -1, 50));
        for (std::size_t k = 0; k < SlotSettings::numKnobs; ++k)
            EXPECT_TRUE (within (ints.read (SlotSettings::paramSelect1 + k), 0, 40));
        EXPECT_TRUE (within (model.envelope (s).destination.read (0), 0, 7));

        const auto& knobs = model.envelope (s).knobs;
        for (std::size_t k = 0; k < EnvelopeSettings::knobCount; ++k)
            ASSERT_TRUE (knobs.read (k) >= 0.0f && knobs.read (k) <= 1.0f) << "slot " << s << " knob " << k;

        const auto& store = model.kernelParams (s);
        ASSERT_TRUE (allFinite (model.slot (s).floats)) << "slot " << s;
        ASSERT_TRUE (allFinite (store.value) && allFinite (store.minimum) && allFinite (store.maximum)) << "slot " << s;
    }
}

// Renders one block and returns the number of heap calls it made.
long renderCountingAllocations (RenderLoop& loop, double& ppq)
{
    // Static buffers keep the render input off the heap.
    static float left[64];
    static float right[64];
    for (int i = 0; i < 64; ++i)
    {
        // process takes them non-const, so they are refilled before every block.
        left[i] = 0.3f * std::sin (0.05f * static_cast<float> (i));
        right[i] = -left[i];
    }

    // Only heap calls inside the lambda count; filling the buffers is not measured.
    const long calls = heapCallsDuring ([&] { loop.process (left, right, 64, HostPosition{120.0, ppq}); });
    // Advances the host position by 0.37 beats so blocks do not all render at one ppq.
    ppq += 0.37;
    return calls;
}

// Parameter i gets ((i*37)%101)/100, e.g. i=3 gives 111%101=10, so 0.10; steps then get the same
// pattern used in PresetTest.
std::unique_ptr<juce::XmlElement> busyState (ProcessorModel& model)
{
    namespace pi = parameterIndex;
    for (int i = 0; i < numAutomationParameters; ++i)
        setParameter (model, i, static_cast<float> ((i * 37) % 101) / 100.0f);
    for (int step = 0; step < numSteps; ++step)
        setParameter (model, pi::step + step, static_cast<float> (step % 6) / 6.0f + 0.01f);
    return writeHostState (model, 48000.0);
}
} // namespace

TEST (Robustness, StateRestoreOfMutatedBlocks)
{
    auto model = makeModel();
    const auto original = busyState (*model);
    model->prepareToPlay (48000.0);
    RenderLoop loop (*model);
    double ppq = 1.0;

    // Fixed seed: the same 300 mutants each run.
    Mutator mutator (20240601);
    int restored = 0;
    for (int iteration = 0; iteration < 300; ++iteration)
    {
        const auto text = mutator.mutate (*original);
        juce::MemoryBlock block;
        {
            juce::MemoryOutputStream out (block, false);
            // Now and then a wrong magic number or a length that disagrees with the block.
            out.writeInt (static_cast<int> (mutator.below (50) == 0 ? stateBlockMagic + 1 : stateBlockMagic));
            // One block in eight claims a length from -1000 to about a million that disagrees with
            // the text.
            out.writeInt (mutator.below (8) == 0 ? mutator.below (1 << 20) - 1000 : static_cast<int> (text.size()));
            out.write (text.data(), text.size());
            out.writeByte (0);
        }
        // A refused block is acceptable; the model must still pass the checks below.
        if (restoreHostStateBlock (*model, block.getData(), static_cast<int> (block.getSize())))
            ++restored;

        expectUsableModel (*model, iteration);
        ASSERT_EQ (renderCountingAllocations (loop, ppq), 0) << "iteration " << iteration;
        // Needed because expectUsableModel's ASSERTs only return from that helper.
        if (HasFatalFailure())
            return;
    }
    // At least a third must restore, so the mutants do not all collapse into unparseable input.
    EXPECT_GT (restored, 100) << "most mutations still parse";
}

TEST (Robustness, PresetLoadOfMutatedFiles)
{
    auto model = makeModel();
    busyState (*model);
    const auto original = writePresetDocument (*model, "Busy", 48000.0);
    model->prepareToPlay (48000.0);
    RenderLoop loop (*model);
    double ppq = 1.0;

    TemporaryFolder folder;
    juce::CriticalSection editorLock;
    Mutator mutator (99);
    for (int iteration = 0; iteration < 200; ++iteration)
    {
        const auto text = mutator.mutate (*original);
        ASSERT_TRUE (folder.get().getChildFile ("Mutant.xml").replaceWithData (text.data(), text.size()));
        // One load in four runs at 30 BPM so tempo rescaling also meets damaged values.
        model->transport.tempo = mutator.below (4) == 0 ? 30.0f : 120.0f;
        // The result is ignored; any outcome passes if the model stays usable.
        loadPreset (*model, folder.get(), "Mutant", editorLock);

        expectUsableModel (*model, iteration);
        ASSERT_EQ (renderCountingAllocations (loop, ppq), 0) << "iteration " << iteration;
        if (HasFatalFailure())
            return;
    }
}

TEST (Robustness, SettingsLoadOfMutatedFiles)
{
    TemporaryFolder folder;
    // Six attributes, global_f_0 to global_f_5, holding 0, 1, 2, 0, 1, 2.
    juce::XmlElement original (GlobalSettingsFile::tag);
    for (int i = 0; i < 6; ++i)
        original.setAttribute (juce::Identifier ("global_f_" + juce::String (i)), juce::String (i % 3));

    Mutator mutator (5);
    for (int iteration = 0; iteration < 200; ++iteration)
    {
        const auto text = mutator.mutate (original);
        const auto file = folder.get().getChildFile (GlobalSettingsFile::fileName);
        ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));

        // A fresh options object and settings file each time, so no mutant's values carry over.
        GlobalOptions options;
        GlobalSettingsFile settings (options, folder.get());
        settings.load();
        for (int i = 0; i < static_cast<int> (GlobalOptions::optionCount); ++i)
        {
            const auto o = static_cast<GlobalOptions::Option> (i);
            const float v = options.readFloat (o);
            ASSERT_TRUE (std::isfinite (v)) << iteration << " option " << i;
            // The int view must be the truncation of the float view, so the two agree after any
            // load.
            ASSERT_EQ (options.read (o), truncToInt (v)) << iteration << " option " << i << " " << v;
        }
    }
}
