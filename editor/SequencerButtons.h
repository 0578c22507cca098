#pragma once

#include "editor/SequencerTick.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

class SkiptorAudioProcessor;

namespace gatevox
{

// The strip of sixteen step keys with which the user writes the steps of the
// selected pattern in the current layer. The keys only show what the window
// fills them with from the processor; a click is handed to the window, which
// writes the step by the strip's tool.
class SequencerButtons final : public juce::Component, public juce::SettableTooltipClient
{
public:
    enum class Tool
    {
        draw,
        erase
    };

    static constexpr int width = 657;
    static constexpr int height = 54;
    static constexpr int numKeys = 16;

    explicit SequencerButtons (SkiptorAudioProcessor& processor);
    ~SequencerButtons() override;

    // Key index 1-16 to a strip value 1-6, under the editor lock; an index
    // outside 1-16 does nothing.
    void setKey (int index, int stripValue);
    // The strip value of key 1-16; 0 for any other index.
    [[nodiscard]] int getKey (int index) const noexcept;
    [[nodiscard]] sequencerTick& keyAt (int index) noexcept;

    void setTool (Tool t) noexcept { tool = t; }
    [[nodiscard]] Tool getTool() const noexcept { return tool; }

    // The strip value a key had before the last left-click in draw mode; what
    // a right-click and Fill repeat.
    [[nodiscard]] int getLastSetting() const noexcept { return lastSetting; }
    void setLastSetting (int stripValue) noexcept { lastSetting = stripValue; }

    // Called with the key's index (1-16) and whether the right button made
    // the click.
    std::function<void (int index, bool rightClick)> onKeyClicked;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // A key's button was clicked with either mouse button.
    void keyClicked (sequencerTick& key);

private:
    SkiptorAudioProcessor& processor;
    Tool tool = Tool::draw;
    int lastSetting = 1;
    std::array<std::unique_ptr<sequencerTick>, numKeys> keys;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerButtons)
};

} // namespace gatevox
