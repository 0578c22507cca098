// The factory bank: the committed files are what the generator writes, and
// every preset loads, plays the demo loop cleanly and sounds unlike the dry
// loop and unlike every other preset.
#include "standalone/PlayerEngine.h"
#include "tools/presets/BankBuilder.h"

#include "../support/TemporaryFolder.h"
#include "core/SkiptorAudioProcessor.h"
#include "kernels/KernelCatalogue.h"
#include "kernels/RealFft.h"
#include "persistence/PresetFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
using namespace gatevox;

const juce::File sourceTree (GATEVOX_SOURCE_DIR);
const juce::File bankFile = sourceTree.getChildFile ("tools/presets/bank.txt");
const juce::File presetFolder = sourceTree.getChildFile ("presets");

// Two bars of the demo loop at 120 bpm: long enough for a pattern to show
// its gates, sweeps and delays.
constexpr double tempo = 120.0;
constexpr double sampleRate = 48000.0;
constexpr int renderLength = static_cast<int> (8 * 60.0 / tempo * sampleRate);

// Level map of a render: per channel, per 2048-sample frame (43 ms, shorter
// than a sixteenth note), the energy in nine octave bands from 40 Hz up, in
// dB, no lower than -90 dB so that silence is one level however it was made.
constexpr int frameLength = 2048;
constexpr double bandEdges[] = {40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 24000};
constexpr double quietestDb = -90.0;

std::vector<double> levelMap (const juce::AudioBuffer<float>& audio)
{
    RealFft fft (frameLength);
    std::vector<float> spectrum (frameLength);
    std::vector<double> map;
    for (int channel = 0; channel < 2; ++channel)
        for (int start = 0; start + frameLength <= audio.getNumSamples(); start += frameLength)
        {
            fft.forward (audio.getReadPointer (channel, start), spectrum.data());
            for (std::size_t band = 0; band + 1 < std::size (bandEdges); ++band)
            {
                double energy = 0.0;
                for (int bin = 1; bin < frameLength / 2; ++bin)
                {
                    const double hz = bin * sampleRate / frameLength;
                    if (hz >= bandEdges[band] && hz < bandEdges[band + 1])
                        energy += std::norm (
                            std::complex<double> (spectrum[static_cast<std::size_t> (bin)],
                                                  spectrum[static_cast<std::size_t> (bin + frameLength / 2)]));
                }
                map.push_back (std::max (quietestDb, 10.0 * std::log10 (energy / frameLength + 1e-30)));
            }
        }
    return map;
}

// The distance of two renders: the root mean square of their level maps'
// difference, in dB. A level change of about 1 dB is what a listener can
// just tell apart; the bank must keep every pair, and every preset and the
// dry loop, several times that far apart on average over the whole map.
double distance (const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt (sum / static_cast<double> (a.size()));
}
constexpr double audibleDistance = 3.0;

// A processor that plays empty steps as silence and smooths nothing, as on
// a machine without a settings file.
struct Rig
{
    Rig()
    {
        processor.getModel().globalOptions.change (GlobalOptions::emptySequenceDefault, 0.0f);
        processor.getModel().globalOptions.change (GlobalOptions::additionalSmoothing, 0.0f);
    }

    juce::AudioBuffer<float> render()
    {
        return player::renderOffline (processor, player::demoLoop (sampleRate, tempo), sampleRate, tempo, 0.0,
                                      renderLength, 512, [] (double) {});
    }

    SkiptorAudioProcessor processor;
};

// The dry loop as the program plays it: one "BYPASS" slot on every step.
juce::AudioBuffer<float> dryRender()
{
    Rig rig;
    rig.processor.chooseKernel (0, kernelId::bypass);
    for (int step = 0; step < numSteps; ++step)
        rig.processor.getModel().writeStep (0, 0, step, 0, ProcessorModel::StepWrite::waiting);
    return rig.render();
}

juce::Array<juce::File> committedPresets()
{
    auto files = presetFolder.findChildFiles (juce::File::findFiles, false, "*.xml");
    files.sort();
    return files;
}

TEST (FactoryBank, RegeneratesTheCommittedFilesByteForByte)
{
    const auto folder = makeTemporaryFolder ("gatevox-bank");
    presets::writeBank (presets::parseBank (bankFile.loadFileAsString()), folder);

    auto written = folder.findChildFiles (juce::File::findFiles, false, "*.xml");
    written.sort();
    const auto committed = committedPresets();
    ASSERT_EQ (written.size(), committed.size());
    for (int i = 0; i < written.size(); ++i)
    {
        EXPECT_EQ (written[i].getFileName(), committed[i].getFileName());
        juce::MemoryBlock fresh, stored;
        ASSERT_TRUE (written[i].loadFileAsData (fresh) && committed[i].loadFileAsData (stored));
        EXPECT_TRUE (fresh == stored) << committed[i].getFileName() << " differs from what the generator writes";
    }
    folder.deleteRecursively();
}

TEST (FactoryBank, CoversTheCatalogueLayersRoutesShapesAndEnvelopes)
{
    const auto bank = presets::parseBank (bankFile.loadFileAsString());
    std::set<int> kernels, routes, waveforms, destinations, layers;
    for (const auto& preset : bank)
    {
        for (int p = 0; p < preset.patternCount; ++p)
            for (int layer = 0; layer < numLayers; ++layer)
                for (const auto value : preset.patterns[static_cast<std::size_t> (p)][static_cast<std::size_t> (layer)])
                    if (value != emptyStep)
                        layers.insert (layer);
        for (const auto& slot : preset.slots)
        {
            if (slot.kernel < 0)
                continue;
            kernels.insert (slot.kernel);
            routes.insert (slot.route);
            if (slot.lfo)
                waveforms.insert (slot.lfo->waveform);
            if (slot.envelope)
                destinations.insert (slot.envelope->parameter ? 4 + *slot.envelope->parameter
                                                              : slot.envelope->destination);
        }
    }
    EXPECT_GE (bank.size(), 40u);
    EXPECT_GE (kernels.size(), 40u);
    EXPECT_EQ (layers.size(), 4u);
    EXPECT_EQ (routes.size(), 4u);
    EXPECT_GE (waveforms.size(), 5u);
    EXPECT_GE (destinations.size(), 3u);
}

TEST (FactoryBank, EveryPresetPlaysCleanlyAndSoundsItsOwnWay)
{
    const auto dry = levelMap (dryRender());
    const auto files = committedPresets();
    ASSERT_FALSE (files.isEmpty());

    std::vector<std::vector<double>> maps;
    double nearestToDry = 1e9;
    for (const auto& file : files)
    {
        Rig rig;
        ASSERT_EQ (loadPresetFile (rig.processor.getModel(), file, rig.processor.getEditorLock()), PresetResult::done)
            << file.getFileName();
        const auto audio = rig.render();

        float peak = 0.0f;
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < audio.getNumSamples(); ++i)
            {
                const float v = audio.getSample (channel, i);
                ASSERT_TRUE (std::isfinite (v)) << file.getFileName();
                peak = std::max (peak, std::abs (v));
            }
        EXPECT_LT (peak, 2.0f) << file.getFileName(); // the demo loop peaks near 0.5

        maps.push_back (levelMap (audio));
        const double toDry = distance (maps.back(), dry);
        nearestToDry = std::min (nearestToDry, toDry);
        EXPECT_GT (toDry, audibleDistance) << file.getFileName() << " sounds like the dry loop";
    }

    double nearestPair = 1e9;
    for (std::size_t a = 0; a < maps.size(); ++a)
        for (std::size_t b = a + 1; b < maps.size(); ++b)
        {
            const double d = distance (maps[a], maps[b]);
            nearestPair = std::min (nearestPair, d);
            EXPECT_GT (d, audibleDistance) << files[static_cast<int> (a)].getFileName() << " and "
                                           << files[static_cast<int> (b)].getFileName() << " sound alike";
        }
    std::cout << "nearest to the dry loop " << nearestToDry << " dB, nearest pair " << nearestPair << " dB\n";
}

} // namespace
