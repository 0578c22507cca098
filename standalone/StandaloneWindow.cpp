/*
 * Puts the plug-in's editor above the transport bar in a fixed-size window, and keeps the content
 * exactly as large as the editor plus the bar. It hands dropped audio files and the space bar to
 * the transport bar, and closing the window quits the app.
 */
#include "standalone/StandaloneWindow.h"

namespace gatevox::player
{

StandaloneContent::StandaloneContent (juce::AudioProcessor& processor, StandalonePlayer& player)
    : editor (processor.createEditorIfNeeded()), bar (player)
{
    addAndMakeVisible (*editor);
    addAndMakeVisible (bar);
    // The content listens to its own keys, so the space bar reaches keyPressed.
    addKeyListener (this);
    setSize (editor->getWidth(), editor->getHeight() + TransportBar::height);
}

StandaloneContent::~StandaloneContent()
{
    removeKeyListener (this);
    // The editor goes before the bar and the component base are destroyed.
    editor.reset();
}

void StandaloneContent::resized()
{
    auto area = getLocalBounds();
    bar.setBounds (area.removeFromBottom (TransportBar::height));
    // The editor keeps its own size at the top left; only the bar takes the full width.
    editor->setBounds (area.withSize (editor->getWidth(), editor->getHeight()));
}

void StandaloneContent::childBoundsChanged (juce::Component* child)
{
    if (child == editor.get())
        setSize (editor->getWidth(), editor->getHeight() + TransportBar::height);
}

bool StandaloneContent::isInterestedInFileDrag (const juce::StringArray& files)
{
    // Only a single WAV or AIFF file makes the window a drop target.
    return files.size() == 1 && juce::File (files[0]).hasFileExtension ("wav;aif;aiff");
}

void StandaloneContent::filesDropped (const juce::StringArray& files, int, int)
{
    if (!files.isEmpty())
        bar.useFile (juce::File (files[0]));
}

// The space bar plays and stops, except while text is being typed.
bool StandaloneContent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // Returning false leaves the key to text editors and other listeners.
    if (key != juce::KeyPress::spaceKey ||
        dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr)
        return false;
    bar.togglePlay();
    return true;
}

StandaloneWindow::StandaloneWindow (juce::AudioProcessor& processor, StandalonePlayer& player)
    : juce::DocumentWindow ("Gatevox", juce::Colours::black, juce::DocumentWindow::minimiseButton | closeButton),
      content (processor, player)
{
    setUsingNativeTitleBar (true);
    // Not owned, because content is a member of the window; true sizes the window to fit it.
    setContentNonOwned (&content, true);
    setResizable (false, false);
    centreWithSize (getWidth(), getHeight());
}

void StandaloneWindow::closeButtonPressed()
{
    juce::JUCEApplicationBase::quit();
}

} // namespace gatevox::player
