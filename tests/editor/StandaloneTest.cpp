/*
 * Tests the standalone app in three parts. It runs the transport play head on its own, checks
 * device playback and export sample for sample against renderOffline, and checks the window's
 * reaction to Play and the space bar with no sound card. positionAfter feeds the transport in
 * chunks as large as beginBlock allows, so a loop end splits a block the way a device callback
 * would see it. sameSamples compares two channels bit for bit.
 */
#include "tests/editor/EditorRig.h"

#include "standalone/AudioFiles.h"
#include "standalone/StandaloneWindow.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/render/DemoMaterial.h"

using namespace gatevox;
using namespace gatevox::player;

namespace
{
// Runs the transport through one block of a device's, and says where it was.
double positionAfter (TransportPlayHead& transport, int numSamples, double rate = 48000.0)
{
    // beginBlock writes wrapped, and this helper ignores it.
    bool wrapped = false;
    for (int done = 0; done < numSamples;)
    {
        // beginBlock may grant fewer samples than asked (it stops at a loop end), so the loop
        // keeps asking until numSamples are consumed; each call must grant at least one.
        const int n = transport.beginBlock (rate, numSamples - done, wrapped);
        transport.endBlock (n);
        done += n;
    }
    return transport.shownPosition();
}

bool sameSamples (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    // Only channels 0 and 1 are compared, and memcmp demands identical bits, so even a rounding
    // difference fails.
    if (a.getNumSamples() != b.getNumSamples())
        return false;
    for (int c = 0; c < 2; ++c)
        if (std::memcmp (a.getReadPointer (c), b.getReadPointer (c),
                         sizeof (float) * std::size_t (a.getNumSamples())) != 0)
            return false;
    return true;
}
} // namespace

// At 120 bpm and 48 kHz a beat is 24000 samples.
TEST (StandaloneTransport, PositionRunsOnAcrossTempoChangesAndLoopsBackToTheStart)
{
    TransportPlayHead transport (120.0, 0.0);
    // 48000 samples at 120 bpm are two beats; after the switch to 60 bpm the next 48000 are one
    // beat, giving 3.0.
    EXPECT_DOUBLE_EQ (positionAfter (transport, 48000), 2.0);
    transport.setTempo (60.0);
    EXPECT_DOUBLE_EQ (positionAfter (transport, 48000), 3.0) << "half the tempo, half the beats, no jump";

    transport.setTempo (120.0);
    transport.setLoop (true, 4.0);
    bool wrapped = false;
    // The position is 3 and the loop ends at 4, so one beat, 24000 samples, is left.
    EXPECT_EQ (transport.beginBlock (48000.0, 48000, wrapped), 24000) << "the block stops at the loop's end";
    EXPECT_FALSE (wrapped);
    transport.endBlock (24000);
    EXPECT_EQ (transport.beginBlock (48000.0, 100, wrapped), 100);
    EXPECT_TRUE (wrapped);
    EXPECT_DOUBLE_EQ (transport.getPosition()->getPpqPosition().orFallback (-1.0), 0.0);
    transport.endBlock (100);

    transport.setPlaying (false);
    const double stopped = positionAfter (transport, 4800);
    EXPECT_DOUBLE_EQ (positionAfter (transport, 4800), stopped) << "a stopped song stands";
    transport.rewind();
    // The transport is still stopped, so after the rewind it stays at 0.
    EXPECT_DOUBLE_EQ (positionAfter (transport, 10), 0.0);
}

// What the standalone plays from a device is what gatevox-render writes for
// the same source, state, tempo, start and block size (a first block at song
// position 0 passes through whole, so the block size counts); and Export
// writes what the renderer writes from the state it had then.
TEST (StandalonePlayer, DevicePlaybackAndExportEqualTheRenderer)
{
    constexpr double rate = 48000.0;
    constexpr double tempo = 137.0;
    constexpr int deviceBlock = 480;
    // Four beats at 137 bpm set the length of both the render and the playback.
    const int length = samplesInBeats (4.0, rate, tempo);
    const auto rendered = [&] (SkiptorAudioProcessor& processor, int blockSize)
    { return renderOffline (processor, demoLoop (rate, tempo), rate, tempo, 0.0, length, blockSize, [] (double) {}); };

    SkiptorAudioProcessor reference;
    render::loadDemoPattern (reference);
    const auto expected = rendered (reference, deviceBlock);

    SkiptorAudioProcessor played;
    render::loadDemoPattern (played);
    StandalonePlayer player (played, false);
    player.setTempo (tempo);
    // The engine is prepared with the same rate and block size the reference rendered with.
    player.getEngine().prepare (rate, deviceBlock, false);
    player.play();
    juce::AudioBuffer<float> heard (2, length);
    // The last block is cut short by min when the length is not a multiple of 480.
    for (int start = 0; start < length; start += deviceBlock)
    {
        float* out[] = {heard.getWritePointer (0, start), heard.getWritePointer (1, start)};
        // No input channels are passed; the output pointers are offset into heard at start.
        player.getEngine().render (nullptr, 0, out, 2, std::min (deviceBlock, length - start));
    }
    EXPECT_TRUE (sameSamples (heard, expected));

    juce::MemoryBlock state;
    played.getStateInformation (state);
    SkiptorAudioProcessor restored;
    restored.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    // The export is expected to match a 512-sample render of the state saved now, after playback.
    const auto expectedExport = rendered (restored, 512);

    const auto folder = makeTemporaryFolder ("gatevox-export");
    const auto file = folder.getChildFile ("one bar.wav");
    std::atomic<bool> done{false};
    juce::String error ("not finished");
    ASSERT_TRUE (player.startExport (file, 1, [&] (const juce::String& e) { error = e, done = true; }));
    // While the first export runs, a second is refused.
    EXPECT_FALSE (player.startExport (file, 1, [] (const juce::String&) {})) << "one export at a time";
    ASSERT_TRUE (runMessagesUntil ([&] { return done.load(); }, 30000));
    EXPECT_EQ (error, "");
    EXPECT_TRUE (sameSamples (readAudioFile (file).audio, expectedExport));
    folder.deleteRecursively();
}

// The app on a machine without a sound card: it says so, and Play and Stop
// by mouse and space bar move and stop the step light as blocks render.
TEST (StandaloneWindow, PlayAndStopMoveAndStopTheStepLight)
{
    ignoreXErrors();
    SkiptorAudioProcessor processor;
    render::loadDemoPattern (processor);
    StandalonePlayer player (processor, false);
    StandaloneContent content (processor, player);
    content.addToDesktop (0);
    content.setVisible (true);
    auto& window = dynamic_cast<MainGUI&> (*content.getEditor());
    // With the timer stopped, the light changes only when litStep calls timerCallback itself.
    window.stopTimer();

    const auto status = findNamed<juce::Label> (content, "status").getText();
    EXPECT_TRUE (status.startsWith ("No audio device")) << status;
    // The content is 500 tall plus the transport bar; at scale 150 this becomes 1200 by 750 plus
    // the bar.
    EXPECT_EQ (content.getHeight(), 500 + TransportBar::height) << "the plug-in's window keeps its size";
    window.setScale (150);
    EXPECT_EQ (content.getBounds(),
               juce::Rectangle<int> (content.getX(), content.getY(), 1200, 750 + TransportBar::height))
        << "and the app follows it when it changes";
    window.setScale (100);

    const auto litStep = [&]
    {
        juce::AudioBuffer<float> buffer (2, 24000); // a beat: one step at 120 bpm
        float* out[] = {buffer.getWritePointer (0), buffer.getWritePointer (1)};
        player.getEngine().render (nullptr, 0, out, 2, buffer.getNumSamples());
        window.timerCallback();
        // Returns the first lit step, counted from 1, or 0 when none is lit.
        for (int t = 1; t <= numSteps; ++t)
            if (window.getLight (t).isLit())
                return t;
        return 0;
    };

    user::click (findNamed<juce::Button> (content, "Play"));
    ASSERT_TRUE (player.isPlaying());
    const int first = litStep();
    const int second = litStep();
    EXPECT_GT (first, 0);
    EXPECT_NE (second, first) << "the light moves while the song plays";

    // Space toggles the player, here from playing to stopped.
    user::press (content, juce::KeyPress (juce::KeyPress::spaceKey));
    EXPECT_FALSE (player.isPlaying());
    const int stopped = litStep();
    EXPECT_EQ (litStep(), stopped) << "and stands once it stops";
    // After the stop the shown position reads 1.1, although beats were rendered while playing.
    EXPECT_EQ (player.positionText(), "1.1");
    content.removeFromDesktop();
}
