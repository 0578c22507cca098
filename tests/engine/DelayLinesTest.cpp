/*
 * Compares the delay building blocks with plainer models written here: WideComb sizes its buffer
 * ceil(bs x as + bs + 2) on the first call, and FilledLine zero-fills its buffer on every resize.
 * CombLine must match WideComb bit for bit with a far smaller buffer, and DelayLine, which changes
 * only its length on resize, must match FilledLine. Further tests cover lines longer than their
 * storage, the gain's ramp and fade, where the engine's tap lands and when it recirculates, the
 * glide of r and s, and how much storage each rate gets, including absurd rates.
 */
#include "kernels/DelayBanks.h"
#include "kernels/FilterSections.h"
#include "tests/engine/SignalHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace gatevox;

namespace
{
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// Wraps any index, negative included, into the buffer: with 8 entries, -3 gives ((-3 % 8) + 8) % 8
// = 5.
float at (const std::vector<float>& buffer, long long p) // p reduced modulo the size
{
    const auto n = static_cast<long long> (buffer.size());
    return buffer[static_cast<std::size_t> (((p % n) + n) % n)];
}

// Newest first into an 8-entry history; returns the mean of the newest `count`.
float pushMean (std::array<float, 8>& h, float v, int count)
{
    // Shifts every entry one place towards the end, dropping the oldest; with count 4 the result
    // is the mean of the four newest values.
    std::copy_backward (h.begin(), h.end() - 1, h.end());
    h[0] = v;
    float sum = 0.0f;
    for (int j = 0; j < count; ++j)
        sum += h[static_cast<std::size_t> (j)];
    return sum / static_cast<float> (count);
}

// The comb line as first designed, for the kernels' constants: a buffer of
// ceil (Bs x As + Bs + 2) samples, sized on the first call.
struct WideComb
{
    // Replaced on the first call by the size the formula gives.
    std::vector<float> buffer = std::vector<float> (150002);
    long long w = 0;
    float bs = 0.0f, as = 0.0f, y1 = 0.0f;
    std::array<float, 8> h{};

    float process (float x, float lfo, float fs)
    {
        // A NaN input returns 0 before the buffer is written or the index moves.
        if (std::isnan (x))
            return 0.0f;
        if (bs == 0.0f)
        {
            // bs == 0 marks the first call; at 44100 Hz bs = 1323 and as = 661.5, and ceil(1323 x
            // 661.5 + 1323 + 2) = 876490.
            bs = 0.03f * fs;
            as = 0.015f * fs;
            buffer.assign (static_cast<std::size_t> (std::ceil (bs * as + bs + 2.0f)), 0.0f);
        }
        buffer[static_cast<std::size_t> (w)] = x;
        // lfo 0 gives the longest delay, bs; lfo 1 gives bs - as, 661.5 samples at 44100 Hz.
        const float d = bs - as * lfo;
        const auto i = static_cast<long long> (d);
        const float fr = d - std::floor (d);
        // v = (1 - fr) x[w - i - 1] + x[w - i] - (1 - fr) y1, with y1 the previous v.
        const float v = (1.0f - fr) * at (buffer, w - i - 1) + at (buffer, w - i) - (1.0f - fr) * y1;
        y1 = v;
        w = (w + 1) % static_cast<long long> (buffer.size());
        return pushMean (h, v, 8);
    }
};

// The delay line as first designed: every resize zero-fills the buffer.
struct FilledLine
{
    std::vector<float> buffer = std::vector<float> (1);
    long long w = 0;
    int quiet = 0;
    float g = 0.0f, y1 = 0.0f, u = 0.0f, vPrev = 0.0f;
    std::array<float, 8> h{};

    void resize (int n)
    {
        buffer.assign (static_cast<std::size_t> (n), 0.0f);
        // Keeps the write index inside the new size: a position of 70 becomes 49 when the size
        // drops to 50.
        w = std::min (w, static_cast<long long> (n - 1));
    }

    float process (float x, float delay, float feedback, bool slapback)
    {
        // quiet counts consecutive samples whose magnitude is at most 1e-7; any louder sample sets
        // it back to 0.
        quiet = std::abs (x) > 1.0e-7f ? 0 : quiet + 1;
        // A loud sample raises g by 0.001 up to 1; from the 20000th quiet sample on, g falls by
        // 0.001 down to 1e-7; in between it holds.
        if (quiet == 0)
            g = std::min (g + 0.001f, 1.0f);
        else if (quiet >= 20000)
            g = std::max (g - 0.001f, 1.0e-7f);

        auto& slot = buffer[static_cast<std::size_t> (w)];
        // The slot still holds what was written a full buffer ago, so that value, scaled by
        // feedback, recirculates along with the gated new input.
        slot = slot * feedback + g * x;
        const auto i = static_cast<long long> (delay);
        const float fr = delay - std::floor (delay);
        // This tap reads w - i and w - i - 1, one sample nearer than the comb's.
        const float v = (1.0f - fr) * at (buffer, w - i) + at (buffer, w - i - 1) - (1.0f - fr) * y1;
        y1 = v;
        w = (w + 1) % static_cast<long long> (buffer.size());
        if (!slapback)
            return pushMean (h, v, 8);
        // Slapback smooths the previous v rather than the current one, which adds one sample of
        // delay, then takes the mean of 4 instead of 8.
        u = 0.5f * u + 0.5f * vPrev;
        vPrev = v;
        return pushMean (h, u, 4);
    }
};

// The first sample from `from` on whose magnitude exceeds the threshold; -1 when none.
int firstAbove (const std::vector<float>& y, float threshold, int from = 0)
{
    for (auto n = static_cast<std::size_t> (from); n < y.size(); ++n)
        if (std::abs (y[n]) > threshold)
            return static_cast<int> (n);
    return -1;
}

// An impulse at sample 1 at full gain through a fresh engine of slot 0.
std::vector<float> impulseThrough (DelayBanks& banks, int samples, float r, float s, float lfo, float feedback, int key,
                                   bool slapback)
{
    std::vector<float> y;
    for (int n = 0; n < samples; ++n)
    {
        // Setting g to 1 lets the impulse through at full level instead of at the first gain step.
        if (n == 1)
            banks.line (0).g = 1.0f;
        y.push_back (engineProcess (banks.engine (0), banks.line (0), banks.line (1), n == 1 ? 1.0f : 0.0f, 0.0f, r, s,
                                    lfo, feedback, 44100.0f, key, slapback)
                         .left);
    }
    return y;
}
} // namespace

TEST (CombLine, SmallBufferIsBitIdenticalToTheWideOne)
{
    for (const float fs : {44100.0f, 96000.0f})
    {
        CombLine line;
        combPrepare (line, fs);
        WideComb wide;
        std::mt19937 random (7);
        std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
        for (int i = 0; i < 40000; ++i)
        {
            // A NaN every 977 samples checks that both skip it the same way.
            const float x = i % 977 == 500 ? notANumber : noise (random);
            const float lfo = triangle (i, 3001);
            const float expected = wide.process (x, lfo, fs);
            ASSERT_TRUE (sameBits (combProcess (line, x, lfo, 0.015f, 0.03f, fs), expected)) << fs << " at " << i;
        }
        // At 44100 Hz this is 1323 + 2 = 1325 samples, and at 96000 Hz 2880 + 2 = 2882.
        EXPECT_EQ (line.buffer.size(), static_cast<std::size_t> (std::ceil (0.03f * fs)) + 2);
    }

    WideComb wide;
    wide.process (0.0f, 0.0f, 44100.0f);
    // 876490 floats of 4 bytes each come to about 3.5 MB.
    EXPECT_EQ (wide.buffer.size(), 876490u) << "3.5 MB a line, against 1325 samples";
}

TEST (DelayLine, LengthOnlyResizeMatchesTheZeroFilledLine)
{
    DelayLine line;
    linePrepare (line, 1000.0); // room for 4000 samples
    FilledLine filled;
    std::mt19937 random (3);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);

    // Longer, shorter and equal lengths; delays past the length, negative and
    // fractional delays.
    struct Stretch
    {
        int length;
        bool slapback;
        float delay;
        float feedback;
    };
    // The same two lines carry on across every stretch, so each resize starts from the content the
    // previous stretch left.
    for (const auto& s : {Stretch{50, false, 12.25f, 0.9f},
                          {20, false, 47.5f, 0.5f},
                          {120, true, 3.75f, 1.0f},
                          {120, true, -2.5f, 0.7f},
                          {7, false, 1234.6f, -0.8f},
                          {3000, true, 2999.0f, 0.95f},
                          {4000, false, 3999.0f, 0.95f}})
    {
        filled.resize (s.length);
        lineResize (line, s.length);
        for (int i = 0; i < 5000; ++i)
        {
            const float x = i % 400 < 300 ? noise (random) : 0.0f;
            const float delay = s.delay + 0.5f * triangle (i, 700);
            const float expected = filled.process (x, delay, s.feedback, s.slapback);
            ASSERT_TRUE (sameBits (lineProcess (line, x, delay, s.feedback, s.slapback), expected))
                << s.length << " at " << i;
        }
    }
}

TEST (DelayLine, LineLongerThanItsStorageNeverComesRound)
{
    // Room for 4000 samples. A 4000-sample line fits and recirculates (the
    // test above); one of 4001 or more keeps its newest 4000 samples: it plays
    // as the zero-filled line with no feedback, for any feedback, and a tap
    // reaching past the storage reads silence.
    for (const int period : {4001, 10000})
    {
        DelayLine line;
        linePrepare (line, 1000.0);
        lineResize (line, period);
        FilledLine filled;
        filled.resize (period);
        std::mt19937 random (9);
        std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
        for (int i = 0; i < 25000; ++i)
        {
            const float x = i % 3000 < 1000 ? noise (random) : 0.0f;
            const float delay = 3990.0f - 300.0f * triangle (i, 700);
            const bool slapback = i >= 12000;
            // The filled line gets no feedback while DelayLine gets 0.9, so they match only if the
            // feedback has no effect on a line longer than its storage.
            const float expected = filled.process (x, delay, 0.0f, slapback);
            ASSERT_TRUE (sameBits (lineProcess (line, x, delay, 0.9f, slapback), expected)) << period << " at " << i;
        }
    }

    DelayLine far;
    linePrepare (far, 1000.0);
    lineResize (far, 10000);
    for (int i = 0; i < 12000; ++i)
        ASSERT_EQ (lineProcess (far, 0.5f, 6000.5f, 0.9f, false), 0.0f) << i;
}

TEST (DelayLine, GainRampsInAndFadesAfterLongQuiet)
{
    DelayLine line;
    linePrepare (line, 1000.0);
    lineResize (line, 200);

    // Delay 100: silence until the first sample comes round, at the first
    // step of the gain, 0.001.
    float g = 0.0f;
    for (int n = 0; n < 1200; ++n)
    {
        // The input of 0.5 counts as loud, so g rises each sample; the sample written at n = 0
        // with g = 0.001 returns at n = 100 as 0.5 x 0.001 = 0.0005.
        const float y = lineProcess (line, 0.5f, 100.0f, 0.0f, false);
        g = std::min (g + 0.001f, 1.0f);
        ASSERT_TRUE (sameBits (line.g, g)) << n;
        ASSERT_TRUE (n >= 100 || y == 0.0f) << n;
        ASSERT_TRUE (n != 100 || line.y1 == 0.0005f);
    }
    EXPECT_EQ (line.g, 1.0f);

    // Starting from n = 1, this makes 19,999 quiet samples; the next one starts the fade.
    for (int n = 1; n < 20000; ++n)
        lineProcess (line, 0.0f, 100.0f, 0.0f, false);
    EXPECT_EQ (line.g, 1.0f) << "19,999 quiet samples keep the gain";
    lineProcess (line, 0.0f, 100.0f, 0.0f, false);
    EXPECT_EQ (line.g, 1.0f - 0.001f);
    // 5000 steps of 0.001 would pass zero, so g stops at the 1e-7 floor.
    for (int n = 0; n < 5000; ++n)
        lineProcess (line, 0.0f, 100.0f, 0.0f, false);
    EXPECT_EQ (line.g, 1.0e-7f) << "the fade stops short of zero";
}

TEST (DelayEngine, TapAndRecirculationAt44k)
{
    // "DELAY MOD" defaults: D = 4410, W = 441; the 3,890,063-sample line
    // holds its newest four seconds and does not come round in them.
    DelayBanks banks;
    prepareDelays (banks, 44100.0);
    // Owner key 35 with r = 0.1 and s = 0.1 gives d = 44100 x 0.1 = 4410 and w = 441.
    auto y = impulseThrough (banks, 182000, 0.1f, 0.1f, 0.0f, 0.5f, 35, false);
    EXPECT_EQ (banks.engine (0).d, 4410.0f);
    EXPECT_EQ (banks.engine (0).w, 441.0f);
    EXPECT_EQ (banks.engine (0).length, 3890063.0f);
    EXPECT_EQ (banks.line (0).period, 3890063);
    EXPECT_EQ (banks.line (0).length, 176400);
    EXPECT_EQ (firstAbove (y, 0.01f), 1 + 4410);
    EXPECT_EQ (firstAbove (y, 0.0f, 4500), -1) << "no echo at the end of the storage";

    DelayBanks swept;
    prepareDelays (swept, 44100.0);
    // At lfo 1 the tap moves in by w: 4410 - 441 = 3969.
    EXPECT_EQ (firstAbove (impulseThrough (swept, 4500, 0.1f, 0.1f, 1.0f, 0.0f, 35, false), 0.01f), 1 + 3969)
        << "lfo 1";

    // "SLAPBACK" defaults: a 3424-sample line with the tap 573.3 samples back;
    // the smoother works on the previous interpolated value, one sample later.
    DelayBanks slap;
    prepareDelays (slap, 44100.0);
    // Owner key 37 with r = 0.013 gives d = 573.3; the smoother adds one more sample, and the echo
    // returns one line length, 3424 samples, later.
    y = impulseThrough (slap, 4200, 0.013f, 0.4f * 0.013f, 0.0f, 0.9f, 37, true);
    EXPECT_FLOAT_EQ (slap.engine (0).d, 573.3f);
    EXPECT_EQ (slap.line (0).length, 3424);
    const int first = firstAbove (y, 1.0e-3f);
    EXPECT_EQ (first, 1 + 573 + 1);
    EXPECT_EQ (firstAbove (y, 1.0e-3f, first + 40), 3424 + first);
}

TEST (DelayEngine, GlidesFivePercentPerSampleThenResizesOnce)
{
    DelayBanks banks;
    auto& e = banks.engine (0);
    auto& line = banks.line (0);
    auto run = [&] (float r)
    { engineProcess (e, line, banks.line (1), 0.3f, 0.3f, r, 0.2f, 0.0f, 0.5f, 48000.0f, 35, false); };
    // The first call hands the engine to owner key 35, which takes r = 0.1 at once.
    for (int n = 0; n < 3000; ++n)
        run (0.1f);
    EXPECT_EQ (e.r, 0.1f) << "a new owner key takes the target at once";

    // Both r and s glide; where rounding stops them short, they end on the targets.
    float r = e.r, s = e.s;
    int resizes = 0;
    for (int n = 0; n < 6000; ++n)
    {
        const int written = line.written;
        // Gliding while either r or s is still apart from its target; each step moves 5 % of the
        // way, and a step that rounding leaves unchanged lands on the target.
        const bool gliding = changedBeyondThreshold (r, 0.05f) || changedBeyondThreshold (s, 0.2f);
        run (0.05f);
        if (gliding)
        {
            const float nextR = 0.95f * r + 0.05f * 0.05f, nextS = 0.95f * s + 0.05f * 0.2f;
            const bool stuck = nextR == r && nextS == s;
            r = stuck ? 0.05f : nextR;
            s = stuck ? 0.2f : nextS;
            ASSERT_EQ (e.r, r) << n;
            ASSERT_EQ (e.s, s) << n;
            // During the glide the tap stays at 48000 x 0.1 = 4800.
            ASSERT_EQ (e.d, 4800.0f) << "the tap keeps its delay while gliding";
            ASSERT_GE (line.written, written);
        }
        else if (line.written < written)
        {
            ++resizes;
            EXPECT_GT (n, 200);
            EXPECT_EQ (e.d, 48000.0f * e.r);
            EXPECT_EQ (line.written, 1) << "silenced: only the newest sample counts";
        }
    }
    EXPECT_EQ (resizes, 1);

    // From 0 the 5 % step towards this target stops moving about 1e-7 short of it.
    const float target = 0.0642699525f;
    float stalled = 0.0f;
    for (int n = 0; n < 10000; ++n)
        stalled = 0.95f * stalled + 0.05f * target;
    ASSERT_TRUE (changedBeyondThreshold (stalled, target));
    // A call with owner key 36 and r = 0 starts the engine from 0; the next 1000 calls glide
    // towards a target the plain 5 % step never reaches, yet the engine ends exactly on it.
    engineProcess (e, line, banks.line (1), 0.1f, 0.1f, 0.0f, 0.5f, 0.0f, 0.0f, 48000.0f, 36, false);
    for (int n = 0; n < 1000; ++n)
        engineProcess (e, line, banks.line (1), 0.1f, 0.1f, target, 0.5f, 0.0f, 0.0f, 48000.0f, 36, false);
    EXPECT_EQ (e.r, target);
    EXPECT_EQ (e.d, 48000.0f * target);
}

TEST (DelayBanks, StorageAtEachRate)
{
    DelayBanks banks;
    auto bytes = [&banks]
    {
        // Sums comb capacity and line size for each of the objectCount objects, in bytes.
        std::size_t total = 0;
        for (int i = 0; i < DelayBanks::objectCount; ++i)
            total += (banks.comb (i).buffer.capacity() + banks.line (i).buffer.size()) * sizeof (float);
        return total;
    };
    // At 48 kHz: 192000 line samples (4 s) and ceil(0.03 x 48000) + 2 = 1442 comb samples, for 10
    // objects of 4-byte floats.
    EXPECT_EQ (bytes(), 10u * 4u * (192000u + 1442u)) << "built for 48 kHz";

    prepareDelays (banks, 44100.0);
    for (int n = 0; n < 2000; ++n)
        engineProcess (banks.engine (0), banks.line (0), banks.line (1), 0.5f, 0.5f, 0.01f, 0.1f, 0.0f, 0.3f, 44100.0f,
                       35, false);
    // The data pointer and the written count show that preparing at the same rate keeps the same
    // storage and its 2000 samples.
    const float* storage = banks.line (0).buffer.data();
    prepareDelays (banks, 44100.0);
    EXPECT_EQ (banks.line (0).buffer.data(), storage) << "the same rate keeps the lines";
    EXPECT_EQ (banks.line (0).written, 2000);

    prepareDelays (banks, 192000.0);
    EXPECT_EQ (banks.line (0).written, 0) << "new storage starts silent";
    // At 192 kHz: 768000 line samples and 5760 + 2 = 5762 comb samples.
    EXPECT_EQ (bytes(), 10u * 4u * (768000u + 5762u));

    // Zero, negative, huge and NaN rates still keep each line within 768000 samples and each comb
    // at 2 or more.
    for (const double rate : {0.0, -48000.0, 1.0e12, std::numeric_limits<double>::quiet_NaN()})
    {
        prepareDelays (banks, rate);
        EXPECT_LE (banks.line (3).buffer.size(), 768000u) << rate;
        EXPECT_GE (banks.comb (3).buffer.size(), 2u) << rate;
    }
}
