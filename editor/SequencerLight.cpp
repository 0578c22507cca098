#include "editor/SequencerLight.h"

namespace gatevox
{
namespace
{
constexpr float cornerSize = 1.5f;
constexpr float glintStrength = 0.5f;
} // namespace

SequencerLight::SequencerLight() : juce::Component ("SequencerLight")
{
    setSize (10, 10);
}

void SequencerLight::setLit (bool lit)
{
    const juce::Colour wanted (lit ? litColour : darkColour);
    if (wanted == colour)
        return;

    colour = wanted;
    repaint();
}

// Lit, an LED behind the key's window: hot at its top, its own red below, a
// glint along its upper edge.
void SequencerLight::paint (juce::Graphics& g)
{
    if (colour.isTransparent())
        return;

    const auto lamp = getLocalBounds().toFloat();
    g.setGradientFill (
        juce::ColourGradient (colour.brighter (0.9f), 0.0f, lamp.getY(), colour, 0.0f, lamp.getBottom(), false));
    g.fillRoundedRectangle (lamp, cornerSize);
    g.setColour (juce::Colours::white.withAlpha (glintStrength));
    g.fillRect (lamp.reduced (2.0f, 0.0f).withHeight (1.0f).translated (0.0f, 0.5f));
}

} // namespace gatevox
