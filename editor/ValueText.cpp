/*
 * Formats a kernel value with two decimals, a scale prefix and its unit.
 */
#include "editor/ValueText.h"

namespace gatevox
{
juce::String valueText (float value, std::string_view unit)
{
    const juce::String unitText (unit.data(), unit.size());
    double shown = static_cast<double> (value);
    const char* prefix = " ";
    // Percent is tested first so it never gets a k or m prefix; otherwise 0.05 with "s" becomes
    // 50.00 with prefix m, giving "50.00ms".
    if (unitText == "%")
        shown = 100.0 * static_cast<double> (value);
    else if (unitText.trim().isEmpty())
        prefix = ""; // a prefix needs a unit to scale: "0.10", not "100.00m"
    else if (value >= 1000.0f)
    {
        shown = static_cast<double> (value) / 1000.0;
        prefix = "k";
    }
    else if (value <= 0.1f)
    {
        shown = 1000.0 * static_cast<double> (value);
        prefix = "m";
    }
    return juce::String::formatted ("%.2f", shown) + prefix + unitText;
}
} // namespace gatevox
