#include "core/SkiptorAudioProcessor.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// What the format's wrapper hears from the processor. The wrappers turn a
// parameter change into an automation write (VST2), an edit on the message
// thread or an output parameter change elsewhere (VST3), or a patch:Set
// message (LV2); a gesture brackets what a host records in touch mode.
struct WrapperEar final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override
    {
        ++changes;
        if (juce::MessageManager::getInstance()->isThisTheMessageThread())
            ++changesOnMessageThread;
    }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override { ++displayUpdates; }

    std::atomic<int> changes{0};
    std::atomic<int> changesOnMessageThread{0};
    std::atomic<int> gestures{0};
    std::atomic<int> displayUpdates{0};
};

enum class Load
{
    restore,
    blank
};
} // namespace

// A load is no performance: no format's host is sent a gesture, a VST2 host
// only a display update (after which it reads every value), a VST3 host the
// values of a window load from outside the message thread (output parameter
// changes, not edits), an LV2 host every value.
TEST (LoadNotices, ALoadReachesEachFormatsHostWithoutAGesture)
{
    using W = juce::AudioProcessor::WrapperType;
    constexpr int everyParameter = gatevox::numAutomationParameters;
    const struct
    {
        W wrapper;
        Load load;
        int changes;
    } cases[] = {
        {W::wrapperType_VST, Load::restore, 0},
        {W::wrapperType_VST, Load::blank, 0},
        {W::wrapperType_VST3, Load::restore, 0},
        {W::wrapperType_VST3, Load::blank, everyParameter},
        {W::wrapperType_LV2, Load::restore, everyParameter},
        {W::wrapperType_LV2, Load::blank, everyParameter},
    };

    juce::MemoryBlock state;
    SkiptorAudioProcessor().getStateInformation (state);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::AudioProcessor::getWrapperTypeDescription (c.wrapper));
        SCOPED_TRACE (c.load == Load::restore ? "restore" : "<Blank>");
        juce::AudioProcessor::setTypeOfNextNewPlugin (c.wrapper);
        SkiptorAudioProcessor processor;
        juce::AudioProcessor::setTypeOfNextNewPlugin (W::wrapperType_Undefined);
        WrapperEar ear;
        processor.addListener (&ear);

        if (c.load == Load::restore)
            processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        else
            processor.resetToBlank();
        // The rebuild worker polls every few milliseconds.
        for (int wait = 0; wait < 100 && ear.changes < c.changes; ++wait)
            pumpMessages (5);
        pumpMessages (20);

        EXPECT_EQ (ear.gestures.load(), 0);
        EXPECT_EQ (ear.changes.load(), c.changes);
        if (c.wrapper == W::wrapperType_VST3)
        {
            EXPECT_EQ (ear.changesOnMessageThread.load(), 0) << "a message-thread change would be an edit";
        }
        EXPECT_GE (ear.displayUpdates.load(), 1);
        processor.removeListener (&ear);
    }
}
