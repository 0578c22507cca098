/*
 * One step key: an image button showing a strip value and reporting clicks to its
 * SequencerButtons. mouseDown on the button records which mouse button pressed, before
 * buttonClicked hands the key to the strip. This lets the strip read wasRightClicked for the same
 * click.
 */
#include "editor/SequencerTick.h"

#include "editor/Images.h"
#include "editor/SequencerButtons.h"
#include "editor/StepValues.h"

namespace gatevox
{
namespace
{
constexpr juce::uint32 keyBackground = 0xffdddddd;
} // namespace

sequencerTick::sequencerTick (int index, SequencerButtons& owner) : stepIndex (index), strip (owner)
{
    addAndMakeVisible (button);
    button.addListener (this);
    // The key sees the press that lands on its button, to tell the two mouse buttons apart.
    button.addMouseListener (this, false);
    setStripValue (1);
    setSize (width, height);
}

sequencerTick::~sequencerTick()
{
    button.removeMouseListener (this);
    button.removeListener (this);
}

void sequencerTick::setStripValue (int value)
{
    // Any value outside 1..emptyStripValue shows the empty key; an unchanged value skips reloading
    // the images.
    const int shown = value >= 1 && value <= emptyStripValue ? value : emptyStripValue;
    if (shown == stripValue)
        return;

    stripValue = shown;
    const auto image = shown == emptyStripValue ? images::emptyStepKey() : images::stepKey (shown - 1);
    const juce::Colour noOverlay;
    // The same image serves the normal, over and down states, with no overlay colour.
    button.setImages (false, true, true, image, 1.0f, noOverlay, {}, 1.0f, noOverlay, {}, 1.0f, noOverlay);
}

void sequencerTick::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (keyBackground));
}

void sequencerTick::resized()
{
    button.setBounds (getLocalBounds());
}

void sequencerTick::mouseDown (const juce::MouseEvent& e)
{
    rightClick = e.mods.isRightButtonDown();
}

void sequencerTick::buttonClicked (juce::Button*)
{
    strip.keyClicked (*this);
}

} // namespace gatevox
