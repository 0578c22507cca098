/*
 * Fills a combo box with the kernel catalogue, grouped into one submenu per family, and ticks the
 * family that holds the chosen kernel. fill walks the families in enum order and, for each one,
 * scans every kernel's entry in familyOfKernel to collect that family's items. A kernel's item id
 * is its catalogue index plus one, which leaves id 0 for no selection. tickChosenFamily reads the
 * selected id and sets the tick on each family submenu.
 */
#include "editor/KernelMenu.h"

#include "kernels/KernelCatalogue.h"

#include <array>

namespace gatevox::kernelMenu
{
namespace
{
// The enum order is the order of the submenus, and numFamilies sizes familyNames.
enum Family
{
    filters,
    shapers,
    delays,
    color,
    modulators,
    formants,
    other,
    numFamilies
};

constexpr std::array<const char*, numFamilies> familyNames{"Filters",    "Shapers",  "Delays", "Color",
                                                           "Modulators", "Formants", "Other"};

// The family of each kernel, in catalogue order.
constexpr auto familyOfKernel = std::to_array<Family> ({
    modulators, other,      filters,    filters,    filters,    shapers,    shapers,    // TREMELO - LPF GRUNGE
    delays,     color,      delays,     delays,     filters,    shapers,    shapers,    // LPF COMB - HPF GRUNGE
    delays,     color,      delays,     delays,     filters,    filters,    modulators, // HPF COMB - HPF AMDSB
    modulators, filters,    formants,   formants,   formants,   filters,    filters,    // HPF AMSSB - PEAK BIQUAD
    filters,    modulators, modulators, shapers,    shapers,    filters,    filters,    // BPF SVF1 - RESONATOR
    delays,     delays,     delays,     modulators, modulators, modulators, modulators, // DELAY MOD - AM DSB
    modulators, modulators, other,      shapers,    shapers,    shapers,    other,      // AM SSB - SAMPLE HOLD
    other,      other,                                                                  // BYPASS, SILENCE
});
// Adding a kernel to the catalogue without giving it a family here fails to compile.
static_assert (familyOfKernel.size() == numKernels);

[[nodiscard]] bool holds (const juce::PopupMenu& menu, int itemId)
{
    // Only the menu's own items are checked, which is enough for a family submenu of plain kernel
    // items.
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        if (item.getItem().itemID == itemId)
            return true;
    return false;
}
} // namespace

void fill (juce::ComboBox& box)
{
    // Clearing first keeps a repeated fill from duplicating the submenus.
    box.clear (juce::dontSendNotification);
    auto& root = *box.getRootMenu();
    for (int family = 0; family < numFamilies; ++family)
    {
        juce::PopupMenu kernels;
        for (int id = 0; id < numKernels; ++id)
            if (familyOfKernel[static_cast<std::size_t> (id)] == family)
            {
                const auto name = kernelNames[static_cast<std::size_t> (id)];
                // The name is built from its data and size, not from a terminated pointer.
                kernels.addItem (id + 1, juce::String (name.data(), name.size()));
            }
        root.addSubMenu (familyNames[static_cast<std::size_t> (family)], kernels);
    }
}

void tickChosenFamily (juce::ComboBox& box)
{
    const int chosen = box.getSelectedId();
    for (juce::PopupMenu::MenuItemIterator family (*box.getRootMenu()); family.next();)
        if (auto* kernels = family.getItem().subMenu.get())
            family.getItem().isTicked = chosen != 0 && holds (*kernels, chosen);
}
} // namespace gatevox::kernelMenu
