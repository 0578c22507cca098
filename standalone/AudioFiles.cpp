/*
 * Loads mono or stereo audio files into a two-channel float buffer, converts buffers between
 * sample rates, and writes two-channel 32-bit float WAV files through a temporary file beside the
 * target. The reader and the writer report failure as a sentence that names the file in quotes;
 * success is a filled buffer or an empty sentence.
 */
#include "standalone/AudioFiles.h"

namespace gatevox::player
{

AudioFileContents readAudioFile (const juce::File& file)
{
    AudioFileContents contents;
    const auto name = "'" + file.getFullPathName() + "'";
    if (!file.existsAsFile())
        return {{}, 0.0, "cannot read " + name + ": no such file"};

    auto stream = file.createInputStream();
    if (stream == nullptr)
        return {{}, 0.0, "cannot read " + name + ": permission denied or not readable"};

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (std::move (stream)));
    if (reader == nullptr)
        return {{}, 0.0, name + " is not an audio file this program reads (WAV or AIFF)"};

    const auto channels = static_cast<int> (reader->numChannels);
    if (channels < 1 || channels > 2)
        return {{}, 0.0, name + " has " + juce::String (channels) + " channels; only mono and stereo are supported"};
    // The buffer and the read call count samples as int, so a longer file is refused rather than
    // cut short.
    if (reader->lengthInSamples > std::numeric_limits<int>::max())
        return {{}, 0.0, name + " is too long"};

    const auto length = static_cast<int> (reader->lengthInSamples);
    contents.audio.setSize (2, length);
    reader->read (&contents.audio, 0, length, 0, true, true); // a mono file fills both channels
    contents.sampleRate = reader->sampleRate;
    return contents;
}

juce::AudioBuffer<float> resampled (const juce::AudioBuffer<float>& audio, double fromRate, double toRate)
{
    // A non-positive or unchanged rate returns the input as it is.
    if (fromRate <= 0.0 || toRate <= 0.0 || fromRate == toRate)
        return audio;

    // ratio is input samples per output sample: 44100 to 88200 gives 0.5, so 1000 input samples
    // become ceil(2000) = 2000 output samples.
    const double ratio = fromRate / toRate;
    const int length = static_cast<int> (std::ceil (audio.getNumSamples() / ratio));
    juce::AudioBuffer<float> out (audio.getNumChannels(), length);
    for (int c = 0; c < audio.getNumChannels(); ++c)
    {
        // A fresh interpolator for each channel, so no state from one channel carries into the
        // next.
        juce::LagrangeInterpolator interpolator;
        interpolator.process (ratio, audio.getReadPointer (c), out.getWritePointer (c), length, audio.getNumSamples(),
                              0);
    }
    return out;
}

juce::String writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const auto name = "'" + file.getFullPathName() + "'";
    // The temporary file is created beside the target, so the folder must already exist; it is
    // never created here.
    if (!file.getParentDirectory().isDirectory())
        return "cannot write " + name + ": folder does not exist";

    // 32-bit float samples, so that nothing above full scale is clipped.
    juce::TemporaryFile temporary (file);
    {
        auto stream = std::make_unique<juce::FileOutputStream> (temporary.getFile());
        if (!stream->openedOk())
            return "cannot write " + name + ": " + stream->getStatus().getErrorMessage();

        juce::WavAudioFormat wav;
        // Two channels at 32 bits; if no writer comes back, the stream is still held by stream and
        // closed on return.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate, 2, 32, {}, 0));
        if (writer == nullptr)
            return "cannot write " + name + ": no WAV writer for this sample rate";
        stream.release(); // the writer owns it now

        if (!writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
            return "cannot write " + name + ": write failed (disk full?)";
    }

    // Runs only after the writer has been destroyed at the closing brace, so the temporary file is
    // complete before it replaces the target.
    if (!temporary.overwriteTargetFileWithTemporary())
        return "cannot write " + name + ": permission denied";
    return {};
}

} // namespace gatevox::player
