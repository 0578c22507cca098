// gatevox-render: runs the plug-in's processor offline over a WAV file (or a
// built-in demo) at a given tempo and song position, and writes the result.
#include "tools/render/DemoMaterial.h"
#include "tools/render/RenderOptions.h"

#include "standalone/AudioFiles.h"
#include "standalone/PlayerEngine.h"

#include "core/SkiptorAudioProcessor.h"
#include "persistence/HostStateDocument.h"
#include "persistence/PresetDocument.h"
#include "persistence/PresetFolder.h"
#include "persistence/StateBlock.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <iostream>

using namespace gatevox::render;
namespace player = gatevox::player;

namespace
{
// fail throws this from anywhere inside run. main catches it, prints the message and returns 1.
struct RenderError
{
    juce::String message;
};

[[noreturn]] void fail (const juce::String& message)
{
    throw RenderError{message};
}

// A host-state document (as a host saves it inside a project, or as plain
// XML) or a preset file.
void loadStateOrPreset (SkiptorAudioProcessor& processor, const juce::File& file)
{
    const auto path = file.getFullPathName();
    if (!file.existsAsFile())
        fail ("cannot read state '" + path + "': no such file");

    juce::MemoryBlock bytes;
    if (!file.loadFileAsData (bytes))
        fail ("cannot read state '" + path + "': permission denied or not readable");

    // The framework's binary state block, as a host stores it.
    if (auto wrapped = gatevox::unwrapStateXml (bytes.getData(), static_cast<int> (bytes.getSize())))
    {
        processor.setStateInformation (bytes.getData(), static_cast<int> (bytes.getSize()));
        return;
    }

    // Otherwise the bytes are parsed as text XML. A host-state root goes through restoreHostState.
    // Any other root must pass isPresetDocument, and is then loaded again from the file itself,
    // under the editor lock.
    const auto document = juce::parseXML (bytes.toString());
    if (document == nullptr)
        fail ("state '" + path + "' is not XML");

    if (document->hasTagName (gatevox::hostStateTag))
    {
        gatevox::restoreHostState (processor.getModel(), *document);
        return;
    }

    if (!gatevox::isPresetDocument (*document))
        fail ("'" + path + "' is neither a host state nor a preset (root element <" + document->getTagName() + ">)");

    const auto result = gatevox::loadPresetFile (processor.getModel(), file, processor.getEditorLock());
    if (result != gatevox::PresetResult::done)
        fail ("cannot load preset '" + path + "': " + gatevox::describePresetResult (result));
}

void showProgress (double fraction)
{
    constexpr int width = 40;
    // The fraction is truncated. At 0.5 the bar shows 20 '#', 20 spaces and "50 %". At 1.0 the bar
    // is full and the line is ended.
    const int filled = static_cast<int> (fraction * width);
    std::cerr << "\r[" << std::string (static_cast<std::size_t> (filled), '#')
              << std::string (static_cast<std::size_t> (width - filled), ' ') << "] "
              << static_cast<int> (fraction * 100.0) << " %" << std::flush;
    if (fraction >= 1.0)
        std::cerr << '\n';
}

int run (const RenderOptions& options)
{
    // This check runs only when an input file is given, because the demo has no input.
    if (options.input != juce::File() && options.input == options.output)
        fail ("output '" + options.output.getFullPathName() + "' is the input; choose another output file");

    double sampleRate = options.sampleRate.value_or (48000.0);
    player::LoopedSource source;
    int numSamples = 0;
    if (options.input != juce::File())
    {
        auto input = player::readAudioFile (options.input);
        if (input.error.isNotEmpty())
            fail ("input " + input.error);
        // A --rate more than half a hertz away from the file's rate is refused. Otherwise the
        // file's own rate is used.
        if (options.sampleRate && std::abs (*options.sampleRate - input.sampleRate) > 0.5)
            fail ("input is at " + juce::String (input.sampleRate) +
                  " Hz and this tool does not resample: leave out --rate");
        sampleRate = input.sampleRate;
        // With --seconds, 2.5 s at 44100 Hz gives ceil(110250) = 110250 samples. Without it, the
        // length is the file's own.
        numSamples = options.seconds ? static_cast<int> (std::ceil (*options.seconds * sampleRate))
                                     : input.audio.getNumSamples();
        source = player::LoopedSource (std::move (input.audio));
    }
    else
    {
        // The demo defaults to sixteen beats: at 120 BPM that is 8 s, or 384000 samples at 48000
        // Hz. The int overflow is checked before the cast.
        const double seconds = options.seconds.value_or (16.0 * 60.0 / options.tempo);
        if (seconds * sampleRate > std::numeric_limits<int>::max())
            fail ("a render of " + juce::String (seconds) + " s is too long");
        numSamples = static_cast<int> (std::ceil (seconds * sampleRate));
        source = player::demoLoop (sampleRate, options.tempo);
    }

    SkiptorAudioProcessor processor;
    // Without a state file the processor gets the built-in demo pattern.
    if (options.state == juce::File())
        loadDemoPattern (processor);
    else
        loadStateOrPreset (processor, options.state);

    const double audioSeconds = numSamples / sampleRate;
    // The progress bar is drawn only for renders longer than 30 s of audio. Shorter ones print
    // only the final summary.
    const bool longRender = audioSeconds > 30.0;
    const auto audio = player::renderOffline (processor, std::move (source), sampleRate, options.tempo,
                                              options.startPpq, numSamples, options.blockSize,
                                              [longRender] (double fraction)
                                              {
                                                  if (longRender)
                                                      showProgress (fraction);
                                              });

    if (const auto error = player::writeWavFile (options.output, audio, sampleRate); error.isNotEmpty())
        fail ("output " + error);
    std::cout << "wrote " << options.output.getFullPathName() << " (" << juce::String (audioSeconds, 2) << " s, "
              << sampleRate << " Hz, stereo)\n";
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    // parseOptions returns either an error message, which gives exit 2, or the parsed options.
    const auto parsed = parseOptions (arguments);
    if (const auto* message = std::get_if<juce::String> (&parsed))
    {
        std::cerr << "gatevox-render: " << *message << '\n';
        return 2;
    }

    const auto& options = std::get<RenderOptions> (parsed);
    if (options.showHelp)
    {
        std::cout << usage();
        return 0;
    }

    try
    {
        // The initialiser is scoped to the try block, so JUCE is shut down before an error message
        // is printed.
        juce::ScopedJuceInitialiser_GUI juce;
        return run (options);
    }
    catch (const RenderError& error)
    {
        std::cerr << "gatevox-render: " << error.message << '\n';
        return 1;
    }
}
