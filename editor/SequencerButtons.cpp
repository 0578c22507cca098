/*
 * Builds the strip of sixteen sequencerTick keys and places them at fixed positions over a painted
 * background. It forwards each key's click to onKeyClicked with the key's 1-based index and mouse
 * button. setKey and getKey ignore indices outside 1-16, while keyAt clamps them.
 */
#include "editor/SequencerButtons.h"

#include "core/SkiptorAudioProcessor.h"
#include "editor/Images.h"

namespace gatevox
{
namespace
{
constexpr juce::uint32 stripColour = 0xff767575;

// Four groups of four keys: 5 pixels between keys, 8 after the fourth.
constexpr std::array<int, SequencerButtons::numKeys> keyX{9,   49,  89,  129, 172, 212, 252, 292,
                                                          332, 372, 412, 452, 492, 532, 572, 612};
constexpr int keyY = 10;

// Keys are numbered 1-16, not 0-15.
[[nodiscard]] bool isKeyIndex (int index) noexcept
{
    return index >= 1 && index <= SequencerButtons::numKeys;
}
} // namespace

SequencerButtons::SequencerButtons (SkiptorAudioProcessor& owner) : processor (owner)
{
    for (int index = 1; index <= numKeys; ++index)
    {
        auto& key = keys[static_cast<std::size_t> (index - 1)];
        // Each key gets its 1-based index and this strip, so its click comes back through
        // keyClicked.
        key = std::make_unique<sequencerTick> (index, *this);
        addAndMakeVisible (*key);
    }
    setSize (width, height);
}

SequencerButtons::~SequencerButtons() = default;

void SequencerButtons::setKey (int index, int stripValue)
{
    if (!isKeyIndex (index))
        return;

    const juce::ScopedLock lock (processor.getEditorLock());
    keyAt (index).setStripValue (stripValue);
}

int SequencerButtons::getKey (int index) const noexcept
{
    return isKeyIndex (index) ? keys[static_cast<std::size_t> (index - 1)]->getStripValue() : 0;
}

sequencerTick& SequencerButtons::keyAt (int index) noexcept
{
    // Out-of-range indices clamp to key 1 or key 16, so keyAt always returns a real key.
    return *keys[static_cast<std::size_t> (std::clamp (index, 1, numKeys) - 1)];
}

void SequencerButtons::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (stripColour));
    g.drawImage (images::stripBackground(), getLocalBounds().toFloat());
}

void SequencerButtons::resized()
{
    for (int index = 1; index <= numKeys; ++index)
        keyAt (index).setTopLeftPosition (keyX[static_cast<std::size_t> (index - 1)], keyY);
}

void SequencerButtons::keyClicked (sequencerTick& key)
{
    // Nothing happens when no handler is set.
    if (onKeyClicked)
        onKeyClicked (key.getStepIndex(), key.wasRightClicked());
}

} // namespace gatevox
