/*
 * Checks KernelDefaultsLoader, which fills a KernelParamStore with a kernel's default value,
 * minimum and maximum looked up by name, against what kernelDefaultsOf returns for the same names.
 * expectOnly is the shared check: listed parameters hold exactly their triple, every other
 * parameter holds zeros, and every factor is 1. The tests cover exact name matching, resetting
 * what the previous kernel left, parsing once per loader, filling both copies behind raised write
 * counters, and a reader thread that must see only whole values during kernel switches.
 */
#include "persistence/KernelDefaults.h"
#include "kernels/KernelCatalogue.h"
#include "persistence/KernelParameterTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace gatevox;

namespace
{
namespace kp = kernelParam;

juce::String nameOf (int id)
{
    return juce::String (std::string (kernelNameOfId (id)));
}

// Every parameter listed holds exactly its value and range; every other one is
// back at 0 with factor 1.
void expectOnly (const KernelParamStore& store, const std::vector<KernelDefault>& listed, const juce::String& where)
{
    for (std::size_t k = 0; k < static_cast<std::size_t> (numKernelParameters); ++k)
    {
        // An unlisted parameter expects value, minimum and maximum of 0; if two listed entries
        // share a k, the later one wins.
        KernelDefault expected{k, 0.0f, 0.0f, 0.0f};
        for (const auto& p : listed)
            if (p.k == k)
                expected = p;

        EXPECT_EQ (store.value.read (k), expected.value) << where << ", k " << k;
        EXPECT_EQ (store.minimum.read (k), expected.minimum) << where << ", k " << k;
        EXPECT_EQ (store.maximum.read (k), expected.maximum) << where << ", k " << k;
        EXPECT_EQ (store.factor.read (k), 1.0f) << where << ", k " << k;
    }
}
} // namespace

// The table the build reads from the same text, for programs without JUCE,
// holds exactly what the loader loads.
TEST (KernelDefaults, EveryKernelLoadsWhatTheDocumentTableHolds)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;
    int withEntry = 0;

    // Every kernel loads into the same store in id order, so each check also shows that nothing
    // carries over from the kernel before.
    for (int id = 0; id < numKernels; ++id)
    {
        const auto listed = kernelDefaultsOf (kernelNameOfId (id));
        withEntry += listed.empty() ? 0 : 1;
        loader.load (store, nameOf (id));
        expectOnly (store, listed, nameOf (id));
    }
    EXPECT_EQ (withEntry, numKernels - 2) << "all but BYPASS and SILENCE";
}

TEST (KernelDefaults, DefaultsArriveInBothCopies)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;
    loader.load (store, "LPF 12dB");

    // While a writer holds the counters, readers see the previous copies.
    store.value.writeCounter().raise();
    store.minimum.writeCounter().raise();
    store.maximum.writeCounter().raise();
    EXPECT_EQ (store.value.read (kp::fc), 3000.0f);
    EXPECT_EQ (store.minimum.read (kp::fc), 1.0f);
    EXPECT_EQ (store.maximum.read (kp::fc), 20000.0f);
    store.value.writeCounter().lower();
    store.minimum.writeCounter().lower();
    store.maximum.writeCounter().lower();
}

TEST (KernelDefaults, Distort2LoadsDespiteTheTrailingComma)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;
    loader.load (store, "DISTORT2");
    // Only drive is listed for this kernel; every other parameter must stay at zero.
    expectOnly (store, {{kp::drive, 0.5f, 0.1f, 1.0f}}, "DISTORT2");
}

TEST (KernelDefaults, KernelsWithoutAnEntryLeaveEverythingZero)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;

    // The key match is exact: case counts, and only blanks are dropped.
    for (const char* name : {"BYPASS", "SILENCE", "lpf 12dB", "LPF-12dB", ""})
    {
        // Loading LPF DOUBLER first leaves values that each name's load must clear.
        loader.load (store, "LPF DOUBLER");
        loader.load (store, name);
        expectOnly (store, {}, name);
    }
}

TEST (KernelDefaults, VibratoDefaultsLieAboveTheirMaxima)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;
    loader.load (store, "VIBRATO");

    // Values are loaded as the table gives them, even where a value exceeds its maximum.
    EXPECT_EQ (store.value.read (kp::width), 1.0f);
    EXPECT_EQ (store.maximum.read (kp::width), 0.9f);
    EXPECT_EQ (store.value.read (kp::feedback), 1.0f);
    EXPECT_EQ (store.maximum.read (kp::feedback), 0.2f);
}

TEST (KernelDefaults, ParsesTheDocumentOncePerLoader)
{
    KernelDefaultsLoader first;
    KernelDefaultsLoader second;
    KernelParamStore store;
    // No parsing happens until the first load.
    EXPECT_EQ (first.parseCount(), 0);

    for (int round = 0; round < 5; ++round)
        for (int id = 0; id < numKernels; ++id)
            first.load (store, nameOf (id));
    EXPECT_EQ (first.parseCount(), 1);
    EXPECT_EQ (second.parseCount(), 0);

    // Each loader keeps a tree of its own, parsed even by a load that finds no entry.
    second.load (store, "BYPASS");
    second.load (store, "NOTCH");
    EXPECT_EQ (second.parseCount(), 1);
    EXPECT_EQ (first.parseCount(), 1);
    // NOTCH's fc of 6000 shows that the second loader's own tree serves lookups.
    EXPECT_EQ (store.value.read (kp::fc), 6000.0f);
}

TEST (KernelDefaults, LoadingResetsWhatThePreviousKernelLeft)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;
    loader.load (store, "LPF DOUBLER");

    // The envelope drives two factors and a stray value sits where this kernel reads nothing.
    store.factor.drainingRelease (kp::fc, 0.25f);
    store.factor.drainingRelease (kp::delay1, 0.0f);
    store.value.drainingRelease (kp::amount, 7.0f);
    store.maximum.drainingRelease (kp::amount, 9.0f);

    loader.load (store, "HPF 12dB");
    expectOnly (store, kernelDefaultsOf ("HPF 12dB"), "HPF 12dB after LPF DOUBLER");
}

TEST (KernelDefaults, ReaderSeesOnlyWholeValuesWhileKernelsChange)
{
    KernelDefaultsLoader loader;
    KernelParamStore store;
    loader.load (store, "LPF 12dB");

    std::atomic<bool> done{false};
    std::atomic<int> strayValues{0};
    // Besides 3000, the reader accepts 0 and 2000 as values fc may hold during a switch; any other
    // value counts as stray.
    std::thread reader (
        [&]
        {
            while (!done.load())
            {
                const float v = store.effective (kp::fc);
                if (v != 0.0f && v != 3000.0f && v != 2000.0f)
                    strayValues.fetch_add (1);
            }
        });

    // 200 alternating loads end on LPF 12dB (i = 199 is odd), so fc finishes at 3000.
    for (int i = 0; i < 200; ++i)
        loader.load (store, (i % 2) == 0 ? "HPF 12dB" : "LPF 12dB");
    done.store (true);
    reader.join();

    EXPECT_EQ (strayValues.load(), 0);
    EXPECT_EQ (store.value.read (kp::fc), 3000.0f);
}
