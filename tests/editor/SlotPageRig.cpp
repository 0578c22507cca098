/*
 * Drives a slot page the way a user would, with each step asserted as it goes. It sends raw mouse
 * events through the window's peer, walks a combo box's grouped popup list with keys, and clicks
 * tabs. chooseGrouped finds the group and position that hold an item id and passes them to
 * chooseInGroup. chooseInGroup opens the list, parks the pointer off it, steers with arrow keys
 * and Return, then waits for the change and for the menu to close. pressAndDrag and release share
 * lastPoint, so release belongs after a drag and lets go where the drag ended.
 */
#include "tests/editor/SlotPageRig.h"

namespace
{
void sendMouse (juce::Component& target, juce::Point<float> where, juce::ModifierKeys buttons)
{
    // Events enter through the peer as the system would send them, so the point is converted from
    // the target's coordinates into those of the peer's top component. An ASSERT here returns from
    // sendMouse only, so the caller carries on after a failure.
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr) << "the component is not on the desktop";
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                            peer->getComponent().getLocalPoint (&target, where), buttons,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}
// Position (1 for the first) of the item in the menu; 0 when absent.
int positionIn (const juce::PopupMenu& menu, int itemId)
{
    int position = 0;
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
    {
        ++position;
        if (item.getItem().itemID == itemId)
            return position;
    }
    return 0;
}

const juce::PopupMenu& groupOf (juce::ComboBox& box, int group)
{
    // Top-level items are counted from 1. A group number past the end throws, and so does a
    // position whose item has no submenu.
    int position = 0;
    for (juce::PopupMenu::MenuItemIterator item (*box.getRootMenu()); item.next();)
        if (++position == group && item.getItem().subMenu != nullptr)
            return *item.getItem().subMenu;
    throw std::runtime_error ("no such group");
}

int idAt (const juce::PopupMenu& menu, int position)
{
    // The position is counted down to 0, so 1 gives the first item; 0 or a negative position never
    // reaches 0 and throws.
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        if (--position == 0)
            return item.getItem().itemID;
    throw std::runtime_error ("no such item");
}

void pressTimes (juce::Component& window, int keyCode, int times)
{
    for (int i = 0; i < times; ++i)
        user::press (window, juce::KeyPress (keyCode));
}
} // namespace

void user::chooseInGroup (juce::ComboBox& box, int group, int item)
{
    bool told = false;
    box.onChange = [&told] { told = true; };
    // The guard clears onChange on every way out, including an ASSERT that returns early, so the
    // lambda never outlives told.
    const juce::ScopeGuard forget{[&box] { box.onChange = nullptr; }};
    auto& topLevel = *box.getTopLevelComponent();
    // The open group highlights the box's item when it holds it, else its first.
    const auto& items = groupOf (box, group);
    const int chosenBefore = box.getSelectedId();
    // A selection outside this group gives 0, so the highlight is taken to start on item 1. For
    // example, with the selection third and item 1 wanted, from is 3 and two up-presses follow.
    const int from = std::max (1, positionIn (items, chosenBefore));
    const int target = idAt (items, item);
    user::click (box);
    // The menu opens from the message loop, so the keys wait until it is up.
    ASSERT_TRUE (runMessagesUntil ([] { return !user::noMenuOpen(); }));
    // Only the keys move the highlight: the pointer rests outside the list.
    auto& desktop = juce::Desktop::getInstance();
    // The newest desktop component is taken as the list just opened. The pointer goes 4 pixels
    // above and left of its corner so that hovering highlights nothing.
    const auto list = desktop.getComponent (desktop.getNumComponents() - 1)->getScreenBounds();
    desktop.getMainMouseSource().setScreenPosition (list.getTopLeft().translated (-4, -4).toFloat());

    // Down is pressed once per group number to land on that group, and right opens its submenu.
    pressTimes (topLevel, juce::KeyPress::downKey, group);
    user::press (topLevel, juce::KeyPress (juce::KeyPress::rightKey));
    pressTimes (topLevel, item > from ? juce::KeyPress::downKey : juce::KeyPress::upKey, std::abs (item - from));
    user::press (topLevel, juce::KeyPress (juce::KeyPress::returnKey));
    // A ComboBox reports no change when the chosen id is the one it already had, so the wait is
    // skipped in that case.
    ASSERT_TRUE (target == chosenBefore || runMessagesUntil ([&told] { return told; })) << "the box took nothing";
    ASSERT_EQ (box.getSelectedId(), target);
    ASSERT_TRUE (runMessagesUntil (user::noMenuOpen));
}

void user::chooseGrouped (juce::ComboBox& box, int itemId)
{
    int group = 0;
    for (juce::PopupMenu::MenuItemIterator item (*box.getRootMenu()); item.next();)
    {
        ++group;
        // Every top-level item is dereferenced as a submenu, and group counts from 1 in the same
        // order groupOf uses.
        if (const int position = positionIn (*item.getItem().subMenu, itemId); position > 0)
        {
            chooseInGroup (box, group, position);
            return;
        }
    }
    FAIL() << "no group holds item " << itemId;
}

void SlotPageRig::showSlot (int slot)
{
    user::click (*window->getTabPanel().getTabbedButtonBar().getTabButton (slot));
    ASSERT_EQ (window->getTabPanel().getCurrentTabIndex(), slot);
}

void SlotPageRig::showInnerTab (int slot, int tab)
{
    auto& tabs = page (slot).getInnerTabs();
    user::click (*tabs.getTabbedButtonBar().getTabButton (tab));
    ASSERT_EQ (tabs.getCurrentTabIndex(), tab);
}

void SlotPageRig::pressAndDrag (juce::Component& target, const std::vector<juce::Point<int>>& path)
{
    ASSERT_FALSE (path.empty());
    const juce::ModifierKeys pressed (juce::ModifierKeys::leftButtonModifier);
    // A buttonless event first moves the pointer to the start, so the first pressed event is the
    // mouse-down there and the later ones are drags.
    sendMouse (target, path.front().toFloat(), {});
    for (const auto& point : path)
        sendMouse (target, point.toFloat(), pressed);
    // release() sends its button-up at this point, so calling it with no drag before lets go at a
    // default-constructed point.
    lastPoint = path.back().toFloat();
}

void SlotPageRig::release (juce::Component& target)
{
    sendMouse (target, lastPoint, {});
}

juce::Component* SlotPageRig::findAt (juce::Component& parent, juce::Rectangle<int> bounds)
{
    // Bounds must match exactly, each taken relative to the candidate's own parent.
    return findComponentWhere (parent, [bounds] (juce::Component& c) { return c.getBoundsInParent() == bounds; });
}
