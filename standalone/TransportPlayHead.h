#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace gatevox::player
{

// The transport the standalone app and the offline renderer give the
// processor: a song position in quarter notes that runs from a start at a
// tempo, and may loop back to the start after a number of beats. Its
// controls may be set from any thread and take effect at the next block; the
// audio thread brackets every block with beginBlock and endBlock, and the
// processor reads the position of the block's first sample.
class TransportPlayHead final : public juce::AudioPlayHead
{
public:
    explicit TransportPlayHead (double tempo = 120.0, double startPpq = 0.0) noexcept;

    void setTempo (double beatsPerMinute) noexcept { requestedTempo.store (beatsPerMinute, std::memory_order_relaxed); }
    void setPlaying (bool on) noexcept { requestedPlaying.store (on, std::memory_order_relaxed); }
    // Loops over the first `lengthBeats` quarter notes from the start.
    void setLoop (bool on, double lengthBeats) noexcept;
    // Back to the start at the next block.
    void rewind() noexcept { rewindRequested.store (true, std::memory_order_relaxed); }

    [[nodiscard]] double getTempo() const noexcept { return requestedTempo.load (std::memory_order_relaxed); }
    [[nodiscard]] bool isPlaying() const noexcept { return requestedPlaying.load (std::memory_order_relaxed); }
    // The song position at the end of the last block, for display.
    [[nodiscard]] double shownPosition() const noexcept { return shownPpq.load (std::memory_order_relaxed); }

    // Audio thread. The controls take effect and the position wraps to the
    // start when it reached the loop's end; returns how many of `numSamples`
    // play before the loop's end (all of them when not looping), at least 1.
    // `wrapped` tells whether the position went back to the start.
    int beginBlock (double sampleRate, int numSamples, bool& wrapped) noexcept;
    // Audio thread: the block's samples have played.
    void endBlock (int numSamples) noexcept;
    // Audio thread, between beginBlock and endBlock: whether the song runs.
    [[nodiscard]] bool isRunning() const noexcept { return playing; }

    [[nodiscard]] juce::Optional<PositionInfo> getPosition() const override;

private:
    [[nodiscard]] double ppqAt (juce::int64 sample) const noexcept;
    void anchorAt (double ppq) noexcept;

    const double start;
    std::atomic<double> requestedTempo;
    std::atomic<bool> requestedPlaying{true};
    std::atomic<bool> requestedLoop{false};
    std::atomic<double> requestedLoopBeats{16.0};
    std::atomic<bool> rewindRequested{false};
    std::atomic<double> shownPpq;

    // The audio thread's own: the position is anchorPpq at anchorSample and
    // runs on at bpm from there, so that a tempo change keeps it continuous.
    double rate = 48000.0;
    double bpm;
    double anchorPpq;
    juce::int64 anchorSample = 0;
    juce::int64 sample = 0;
    bool playing = true;
    bool looping = false;
    double loopBeats = 16.0;
};

} // namespace gatevox::player
