/*
 * Gives the editor tests their tools and their fixture. Helpers step the message loop until a
 * condition holds or a timeout passes, and others find components by a predicate or a name, depth
 * first. The user namespace sends mouse events in the peer's coordinates and key presses through
 * the peer; choose combines a click, waits for the list to open and close, and arrow-key presses
 * counted over enabled items. EditorRig builds the temporary folders, registers the HostRecorder
 * and opens a MainGUI on the desktop with its timer stopped, and it undoes all of this in reverse.
 */
#include "tests/editor/EditorRig.h"

#include "tests/support/TemporaryFolder.h"

#include <cstdlib>

namespace juce
{
// The framework's own dispatch of one pending message (Linux), which its
// plug-in wrappers use to run the message loop in steps.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

bool runMessagesUntil (const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMs);
    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        // When nothing is pending, the loop sleeps 1 ms instead of spinning.
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
    return true;
}

void runMessagesFor (int milliseconds)
{
    // A condition that never holds makes this wait out the whole time.
    runMessagesUntil ([] { return false; }, milliseconds);
}

juce::Component* findComponentWhere (juce::Component& parent, const std::function<bool (juce::Component&)>& matches)
{
    // Each child is tested before its descendants and before later siblings, so the first match in
    // tree order wins.
    for (auto* child : parent.getChildren())
    {
        if (matches (*child))
            return child;
        if (auto* found = findComponentWhere (*child, matches))
            return found;
    }
    return nullptr;
}

juce::Component* findNamedComponent (juce::Component& parent, const juce::String& name)
{
    return findComponentWhere (parent, [&name] (juce::Component& c) { return c.getName() == name; });
}

namespace user
{
namespace
{
struct ChangeWatcher final : juce::ComboBox::Listener
{
    // The listener is added here and removed in the destructor, so it never outlives the watch.
    explicit ChangeWatcher (juce::ComboBox& watched) : box (watched) { box.addListener (this); }
    ~ChangeWatcher() override { box.removeListener (this); }
    void comboBoxChanged (juce::ComboBox*) override { told = true; }

    juce::ComboBox& box;
    bool told = false;
};

// A menu highlights the item under the system's pointer once it rests there:
// the pointer goes just outside the newest menu, so that only keys move the
// highlight.
void movePointerOffTheMenu()
{
    auto& desktop = juce::Desktop::getInstance();
    // The newest desktop component is taken to be the menu that just opened.
    const auto menu = desktop.getComponent (desktop.getNumComponents() - 1)->getScreenBounds();
    // The pointer goes 4 pixels above and left of the menu's corner, clamped at 0 near the
    // screen's edge.
    desktop.getMainMouseSource().setScreenPosition (
        {static_cast<float> (std::max (0, menu.getX() - 4)), static_cast<float> (std::max (0, menu.getY() - 4))});
}

// Key presses from one item to another in the box's list: the enabled items
// passed on the way (down positive, up negative).
int enabledItemsBetween (const juce::ComboBox& box, int fromId, int toId)
{
    // Example, with every item enabled: from nothing (-1) to index 2 counts indices 0 to 2, which
    // is 3 moves down; from index 3 to index 1 counts indices 2 and 3, which is -2. Disabled items
    // are not counted.
    const int from = fromId == 0 ? -1 : box.indexOfItemId (fromId);
    const int to = box.indexOfItemId (toId);
    int moves = 0;
    for (int i = std::min (from, to) + 1; i <= std::max (from, to); ++i)
        if (box.isItemEnabled (box.getItemId (i)))
            ++moves;
    return to >= from ? moves : -moves;
}

void sendMouse (juce::ComponentPeer& peer, juce::Point<float> position, juce::ModifierKeys buttons)
{
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           juce::Time::currentTimeMillis());
}
} // namespace

void click (juce::Component& target, Button button)
{
    clickAt (target, target.getLocalBounds().getCentre(), button);
}

void clickAt (juce::Component& target, juce::Point<int> where, Button button)
{
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr) << "the component is not on the desktop";
    // The point is turned from the target's coordinates into those of the peer's component.
    const auto position = peer->getComponent().getLocalPoint (&target, where).toFloat();
    const juce::ModifierKeys pressed (button == Button::right ? juce::ModifierKeys::rightButtonModifier
                                                              : juce::ModifierKeys::leftButtonModifier);
    // The pointer moves there first, and then the button is pressed and released at the same spot.
    sendMouse (*peer, position, {});
    sendMouse (*peer, position, pressed);
    sendMouse (*peer, position, {});
}

void drag (juce::Component& target, const std::vector<juce::Point<int>>& path)
{
    ASSERT_FALSE (path.empty());
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr) << "the component is not on the desktop";
    const auto inPeer = [&] (juce::Point<int> p) { return peer->getComponent().getLocalPoint (&target, p).toFloat(); };
    const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);
    // The first point is sent once without and once with the button, and that second event is the
    // press.
    sendMouse (*peer, inPeer (path.front()), {});
    for (const auto& point : path)
        sendMouse (*peer, inPeer (point), pressed);
    sendMouse (*peer, inPeer (path.back()), {});
}

void press (juce::Component& window, const juce::KeyPress& key)
{
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr) << "the window is not on the desktop";
    peer->handleKeyPress (key);
}

void choose (juce::ComboBox& box, int itemId)
{
    // The watcher is in place before the click, so a notification sent during the wait is not
    // missed.
    ChangeWatcher watcher (box);
    auto& window = *box.getTopLevelComponent();
    const int from = box.getSelectedId();
    click (box);
    ASSERT_TRUE (box.isPopupActive());
    // The list opens from the message loop; keys sent before then would
    // reach the box itself.
    ASSERT_TRUE (runMessagesUntil ([] { return !noMenuOpen(); }));
    movePointerOffTheMenu();

    // The list opens on the chosen item (on none when nothing is chosen),
    // and the keys move over the items that can be chosen.
    const int moves = enabledItemsBetween (box, from, itemId);
    for (int i = 0; i < std::abs (moves); ++i)
        press (window, juce::KeyPress (moves > 0 ? juce::KeyPress::downKey : juce::KeyPress::upKey));
    press (window, juce::KeyPress (juce::KeyPress::returnKey));

    // The box takes the item once the list has closed, and tells its
    // listeners from the message loop.
    ASSERT_TRUE (from == itemId || runMessagesUntil ([&] { return watcher.told; }))
        << "the box did not take item " << itemId;
    ASSERT_EQ (box.getSelectedId(), itemId);
    // The next action must not land on a list that is still closing.
    ASSERT_TRUE (runMessagesUntil (noMenuOpen));
}

bool noMenuOpen()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (desktop.getComponent (i)->getName() == "menu")
            return false;
    // A menu that has gone from the desktop but is still modal also counts as open.
    return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
}

void chooseMenuItem (juce::Component& window, int itemNumber)
{
    movePointerOffTheMenu();
    // With the pointer off the menu, the first down key highlights item 1.
    for (int i = 0; i < itemNumber; ++i)
        press (window, juce::KeyPress (juce::KeyPress::downKey));
    press (window, juce::KeyPress (juce::KeyPress::returnKey));
}
} // namespace user

bool HostRecorder::receivedAny (int firstIndex, int count) const
{
    const auto first = received.lower_bound (firstIndex);
    // lower_bound finds the first index at or above firstIndex; the range covers firstIndex up to
    // firstIndex + count - 1.
    return first != received.end() && first->first < firstIndex + count;
}

EditorRig::EditorRig()
    : folder (makeTemporaryFolder ("gatevox-editor-test")), presetFolder (folder.getChildFile ("Presets"))
{
    ignoreXErrors();
    presetFolder.createDirectory();
    // The recorder is listening before the window opens, so it catches every value the editor
    // sends.
    processor.addListener (&host);
    openWindow();
}

EditorRig::~EditorRig()
{
    // The window goes before the listener and the folder that it uses.
    closeWindow();
    processor.removeListener (&host);
    folder.deleteRecursively();
}

void EditorRig::openWindow()
{
    window = std::make_unique<gatevox::MainGUI> (processor, presetFolder);
    // The window starts its own 200 ms timer; stopping it leaves tick() as the only refresh.
    EXPECT_TRUE (window->isTimerRunning());
    EXPECT_EQ (window->getTimerInterval(), 200);
    window->stopTimer();
    window->setTopLeftPosition (0, 0);
    // The window needs a peer, because user input enters through it.
    window->addToDesktop (0);
    window->setVisible (true);
}

void EditorRig::closeWindow()
{
    window.reset();
}

void EditorRig::reopenWindow()
{
    closeWindow();
    openWindow();
}

std::int32_t EditorRig::step (int pattern, int layer, int stepIndex)
{
    return model().steps.read (pattern, layer, stepIndex);
}

std::int32_t EditorRig::sequencer (gatevox::SequencerState::Int field)
{
    return model().sequencer.ints.read (field);
}

std::vector<int> EditorRig::shownKeys()
{
    std::vector<int> keys;
    // Keys are numbered from 1.
    for (int index = 1; index <= gatevox::SequencerButtons::numKeys; ++index)
        keys.push_back (window->getStrip().getKey (index));
    return keys;
}

void EditorRig::writeSteps (int pattern, int layer, const std::vector<std::int32_t>& values)
{
    for (std::size_t s = 0; s < values.size(); ++s)
        model().writeStep (pattern, layer, static_cast<int> (s), values[s]);
}
