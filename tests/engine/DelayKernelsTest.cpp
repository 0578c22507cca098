/*
 * Checks the comb and delay kernels, run through KernelRig, against Reference, which builds each
 * kernel from its comb, biquad, state-variable filter, delay engine and delay line blocks, and
 * expects bit-identical output at two rates, with slot 3 writing only its own delay lines. Further
 * tests check that a new kernel on an engine starts without glide, that a DELAY MOD burst does not
 * come back when its storage wraps, that every kernel adds wet sound at rates up to 192 kHz, and
 * that NaN, infinite and huge parameters, LFO values and inputs keep line indices in range and
 * later output finite.
 */
#include "kernels/KernelCatalogue.h"
#include "persistence/KernelParameterTable.h"
#include "tests/engine/KernelRig.h"
#include "tests/engine/SignalHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

using namespace gatevox;

namespace
{
namespace p = kernelParam;
using Settings = std::map<std::size_t, float>;

// The comb and delay kernels, each with its catalogue defaults.
const std::vector<std::pair<int, Settings>> delayKernels = []
{
    // Built once by an immediately called lambda; the order matters, since tests use entry 6 as
    // delayMod and entry 7 as vibrato.
    std::vector<std::pair<int, Settings>> kernels;
    for (const int id :
         {kernelId::lpfComb, kernelId::hpfComb, kernelId::lpfDoubler, kernelId::lpfSlapback, kernelId::hpfDoubler,
          kernelId::hpfSlapback, kernelId::delayMod, kernelId::vibrato, kernelId::slapback})
    {
        Settings defaults;
        // Defaults are keyed by parameter index; if a key were listed twice, the later value would
        // win.
        for (const auto& listed : kernelDefaultsOf (kernelNameOfId (id)))
            defaults[listed.k] = listed.value;
        kernels.emplace_back (id, defaults);
    }
    return kernels;
}();

void load (KernelRig& h, int s, const Settings& settings)
{
    for (const auto& [k, v] : settings)
        h.set (s, k, v);
}

// Each kernel written out as a chain of building blocks of its own.
struct Reference
{
    float fs;
    CombLine combs[2];
    BiquadSection biquads[2];
    StateVariableFilter filters[2];
    DelayEngine engine;
    DelayLine lines[2];

    // Only the combs and lines need preparing for the rate; the other members are used as
    // constructed.
    explicit Reference (float rate) : fs (rate)
    {
        for (int c = 0; c < 2; ++c)
        {
            combPrepare (combs[c], fs);
            linePrepare (lines[c], static_cast<double> (fs));
        }
    }

    using Pair = std::pair<float, float>;

    // Both channels' filters are set again on every call, so a cutoff that moves with the LFO
    // takes effect on each sample.
    Pair svf (float fc, int mode, float damping, Pair x)
    {
        svfSet (filters[0], fs, fc, mode, damping, 0.111f);
        svfSet (filters[1], fs, fc, mode, damping, 0.111f);
        return {svfProcess (filters[0], x.first), svfProcess (filters[1], x.second)};
    }

    Pair step (int id, Settings v, Pair in, float lfo)
    {
        // v is a copy, so operator[] on a missing key gives 0 without changing the caller's
        // settings.
        const float fc = v[p::fc], fmin = v[p::fmin], m = v[p::mix], delay1 = v[p::delay1];
        auto delay = [&] (Pair x, float s, bool slapback)
        {
            const auto y = engineProcess (engine, lines[0], lines[1], x.first, x.second, delay1, s, lfo, v[p::feedback],
                                          fs, id, slapback);
            return Pair{y.left, y.right};
        };
        // share 0 gives a and share 1 gives b; share 0.25 gives 0.75 a + 0.25 b.
        auto mix = [] (Pair a, Pair b, float share) {
            return Pair{(1.0f - share) * a.first + share * b.first, (1.0f - share) * a.second + share * b.second};
        };
        auto comb = [&] (const BiquadCoefficients& design)
        {
            return Pair{
                biquadProcess (biquads[0], combProcess (combs[0], in.first, lfo, 0.015f, 0.03f, fs), design, 0),
                biquadProcess (biquads[1], combProcess (combs[1], in.second, lfo, 0.015f, 0.03f, fs), design, 0)};
        };
        // up sweeps from fc * fmin at lfo 0 to fc at lfo 1, and down sweeps the other way; with fc
        // 1000, fmin 0.2 and lfo 0.5 both are 600. The lpfComb cutoff is the same expression as
        // down, written out.
        const float up = fc * fmin + fc * (1.0f - fmin) * lfo;
        const float down = fc - (fc - fmin * fc) * lfo;

        Pair wet;
        // At most one branch matches; an id none of them names leaves wet at zero, so the output
        // is (1 - m) times the input.
        if (id == kernelId::lpfComb)
            wet = comb (designLowPass (fc - (1.0f - fmin) * fc * lfo, v[p::q], fs));
        if (id == kernelId::hpfComb)
            wet = comb (designHighPass (down, v[p::q], fs));
        if (id == kernelId::lpfDoubler)
        {
            const auto f = svf (up, 1, 0.333f, in);
            wet = mix (f, delay (f, 0.4f, true), 0.3f * m);
        }
        if (id == kernelId::lpfSlapback)
            wet = svf (up, 1, 0.7071f, mix (in, delay (in, 0.4f * delay1, true), 0.4f * m));
        if (id == kernelId::hpfDoubler)
            wet = svf (down, 2, 0.3345f, mix (in, delay (in, 0.4f, true), 0.4f * m));
        if (id == kernelId::hpfSlapback)
            wet = svf (down, 2, 0.3345f, mix (in, delay (in, 0.4f * delay1, true), 0.3f * m));
        if (id == kernelId::delayMod || id == kernelId::vibrato)
            wet = delay (in, v[p::width], false);
        if (id == kernelId::slapback)
            wet = delay (in, v[p::width] * delay1, true);
        return mix (in, wet, m);
    }
};
} // namespace

TEST (DelayKernels, EachMatchesItsReferenceSampleForSample)
{
    for (const double rate : {44100.0, 48000.0})
        for (const auto& [id, settings] : delayKernels)
        {
            // A fresh rig for each kernel and rate, so no state carries over.
            KernelRig h (rate);
            load (h, 3, settings);
            Reference reference (h.fs);
            std::mt19937 random (11);
            std::uniform_real_distribution<float> noise (-0.7f, 0.7f);
            for (int n = 0; n < 12000; ++n)
            {
                // Elements of a braced initialiser are evaluated in order, so left draws its noise
                // before right; right is silent for the last 1000 of every 3000 samples.
                const std::pair in{noise (random), n % 3000 < 2000 ? noise (random) : 0.0f};
                const float lfo = triangle (n, 2400);
                const auto out = h.run (3, id, in.first, in.second, lfo);
                const auto expected = reference.step (id, settings, in, lfo);
                // sameBits requires the exact same float, not a close one.
                ASSERT_TRUE (sameBits (out.left, expected.first) && sameBits (out.right, expected.second))
                    << kernelNameOfId (id) << " " << rate << " at " << n;
            }

            // Slot 3 owns engine 6 and lines 6 and 7 alone.
            EXPECT_EQ (h.banks().delays.engine (7).ownerKey, 0);
            for (const int i : {0, 1, 2, 3, 4, 5, 8, 9})
                EXPECT_EQ (h.banks().delays.line (i).written, 0) << i;
        }
}

TEST (DelayKernels, AnotherKernelOnTheEngineStartsAfresh)
{
    KernelRig h (44100.0);
    // Entry 6 is delayMod and entry 7 is vibrato; both run on slot 0's engine.
    load (h, 0, delayKernels[6].second);
    for (int n = 0; n < 100; ++n)
        h.run (0, kernelId::delayMod, 0.5f, 0.5f, 0.0f);
    load (h, 0, delayKernels[7].second);
    h.run (0, kernelId::vibrato, 0.5f, 0.5f, 0.0f);
    const auto& e = h.banks().delays.engine (0);
    EXPECT_EQ (e.ownerKey, kernelId::vibrato);
    // The new owner takes its r at once instead of gliding from delayMod's value; d is then 44100
    // x 0.015 = 661.5 samples.
    EXPECT_EQ (e.r, 0.015f) << "no glide from the other kernel's delay";
    EXPECT_EQ (e.d, 44100.0f * 0.015f);
    // Both lines start again, holding only the one new sample.
    EXPECT_EQ (h.banks().delays.line (0).written, 1);
    EXPECT_EQ (h.banks().delays.line (1).written, 1);
}

TEST (DelayKernels, DelayModBurstHasNoLateEcho)
{
    // At the defaults the line is 3,890,063 samples (88 s), longer than its
    // four seconds of storage: a burst comes back at the tap, 0.1 s later,
    // and not again when the storage comes round.
    KernelRig h (44100.0);
    load (h, 1, delayKernels[6].second);
    std::mt19937 random (5);
    std::uniform_real_distribution<float> noise (-0.5f, 0.5f);
    float direct = 0.0f, late = 0.0f;
    // The burst is the first 4410 samples (0.1 s); running to 4.5 s covers the moment the
    // four-second storage comes round.
    for (int n = 0; n < 44100 * 9 / 2; ++n)
    {
        const float x = n < 4410 ? noise (random) : 0.0f;
        const float y = std::abs (h.run (1, kernelId::delayMod, x, x, triangle (n, 2400)).left);
        // Peaks in the first second count as direct, and later ones as late.
        auto& peak = n < 44100 ? direct : late;
        peak = std::max (peak, y);
    }
    EXPECT_GT (direct, 0.1f);
    EXPECT_LT (late, 1.0e-6f * direct) << "the level after 1 s, against the burst's";
}

TEST (DelayKernels, SoundAtEveryRate)
{
    for (const double rate : {44100.0, 48000.0, 96000.0, 192000.0})
        for (const auto& [id, settings] : delayKernels)
        {
            KernelRig h (rate);
            load (h, 4, settings);
            const float m = settings.at (p::mix);
            float wetPart = 0.0f;
            for (int i = 0; i < static_cast<int> (rate * 0.15); ++i)
            {
                // A sine plus a spike every 97 samples; the right channel gets the inverted
                // signal.
                const float x = 0.5f * std::sin (0.02f * static_cast<float> (i)) + (i % 97 == 0 ? 0.3f : 0.0f);
                const auto [left, right] = h.run (4, id, x, -x, triangle (i, 5000));
                ASSERT_TRUE (std::isfinite (left) && std::isfinite (right)) << kernelNameOfId (id) << " " << rate;
                // Taking away the dry share (1 - m) x leaves the wet part; at least 0.01 of it
                // must show within 0.15 s.
                wetPart = std::max (wetPart, std::abs (left - (1.0f - m) * x));
            }
            EXPECT_GT (wetPart, 0.01f) << kernelNameOfId (id) << " " << rate;
        }
}

TEST (DelayKernels, AbsurdParametersAndRates)
{
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            1.0e30f,
                            -1.0e30f,
                            -1.0f};
    // A rate of 1 Hz is among the rates.
    for (const double rate : {1.0, 48000.0, 192000.0})
        for (const auto& [id, settings] : delayKernels)
        {
            KernelRig h (rate);
            for (const auto& setting : settings)
                for (const float v : values)
                {
                    // Defaults are reloaded each time, so only one setting at a time is absurd.
                    load (h, 2, settings);
                    h.set (2, setting.first, v);
                    // LFO values from out-of-range user waves too, and input
                    // that is not a finite number.
                    for (int i = 0; i < 300; ++i)
                        h.run (2, id, i == 7 ? v : 0.4f, -0.4f, i % 50 == 0 ? v : triangle (i, 50) * 3.0f - 1.0f);
                    for (const int l : {4, 5})
                    {
                        const auto& line = h.banks().delays.line (l);
                        ASSERT_LT (line.w, line.length);
                        ASSERT_LE (static_cast<std::size_t> (line.length), line.buffer.size());
                    }

                    // The delay settings never leave the lines stuck. (Preparing
                    // again at the same rate keeps the delay state and clears
                    // the filter sections; at 1 Hz the swept filters are unstable.)
                    if (rate < 2.0 ||
                        (setting.first != p::delay1 && setting.first != p::width && setting.first != p::feedback))
                        continue;
                    // A second prepare at the same rate, then defaults again, so the 2000 samples
                    // show whether the delay state recovers.
                    h.model->prepareToPlay (rate);
                    load (h, 2, settings);
                    for (int i = 0; i < 2000; ++i)
                    {
                        const auto [left, right] = h.run (2, id, 0.4f, -0.4f, 0.3f);
                        ASSERT_TRUE (std::isfinite (left) && std::isfinite (right))
                            << kernelNameOfId (id) << " " << setting.first << " " << v;
                    }
                }
        }
}
