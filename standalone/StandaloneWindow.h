#pragma once

#include "standalone/TransportBar.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace gatevox::player
{

// The standalone app's window: the plug-in's own window, unchanged, with the
// transport bar below it. An audio file dropped anywhere on it becomes the
// source; the space bar plays and stops.
class StandaloneContent final : public juce::Component, public juce::FileDragAndDropTarget, private juce::KeyListener
{
public:
    StandaloneContent (juce::AudioProcessor& processor, StandalonePlayer& player);
    ~StandaloneContent() override;

    [[nodiscard]] juce::AudioProcessorEditor* getEditor() noexcept { return editor.get(); }

    void resized() override;
    // The plug-in's window changes its size (its corner, or its settings
    // page): the content, and so the app's window, follows it.
    void childBoundsChanged (juce::Component* child) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    TransportBar bar;
};

class StandaloneWindow final : public juce::DocumentWindow
{
public:
    StandaloneWindow (juce::AudioProcessor& processor, StandalonePlayer& player);
    void closeButtonPressed() override;

    [[nodiscard]] StandaloneContent& getContent() noexcept { return content; }

private:
    StandaloneContent content;
};

} // namespace gatevox::player
