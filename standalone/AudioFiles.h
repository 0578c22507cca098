#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

namespace gatevox::player
{

// A mono or stereo WAV or AIFF file as stereo samples (mono feeds both
// channels) with its sample rate; otherwise why not, in a sentence.
struct AudioFileContents
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
    juce::String error;
};
[[nodiscard]] AudioFileContents readAudioFile (const juce::File& file);

// The same samples at another rate.
[[nodiscard]] juce::AudioBuffer<float> resampled (const juce::AudioBuffer<float>& audio, double fromRate,
                                                  double toRate);

// Writes stereo 32-bit float samples to a WAV file, first beside it and then
// over it, so that a failed write leaves no half file. Returns why it failed,
// or an empty text.
[[nodiscard]] juce::String writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio,
                                         double sampleRate);

} // namespace gatevox::player
