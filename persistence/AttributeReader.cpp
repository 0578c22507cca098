/*
 * Reads an XML element's attributes once into a map from name to text and answers typed lookups
 * from that map. Each lookup returns the caller's fallback when the attribute is absent, and the
 * number readers also return it when the value read is not finite.
 */
#include "persistence/AttributeReader.h"

#include "core/SafeMath.h"
#include "persistence/DocumentNumbers.h"

#include <cmath>

namespace gatevox
{

AttributeReader::AttributeReader (const juce::XmlElement& element)
{
    // Reading attribute i, like counting them, walks the list from its head;
    // counting once, then taking the head of a copy and removing it, keeps the
    // whole read linear in the element's size.
    juce::XmlElement rest (element);
    const int count = element.getNumAttributes();
    values.reserve (static_cast<std::size_t> (count));

    for (int i = 0; i < count; ++i)
    {
        const auto& name = rest.getAttributeName (0);
        // try_emplace keeps the first value when a name repeats.
        values.try_emplace (name.toStdString(), rest.getAttributeValue (0).toStdString());
        // Removing the head makes the next attribute index 0 on the following turn.
        rest.removeAttribute (juce::Identifier (name));
    }
}

const std::string* AttributeReader::find (std::string_view name) const
{
    const auto found = values.find (std::string (name));
    return found == values.end() ? nullptr : &found->second;
}

bool AttributeReader::has (std::string_view name) const
{
    return find (name) != nullptr;
}

std::string_view AttributeReader::text (std::string_view name, std::string_view fallback) const
{
    const auto* value = find (name);
    return value == nullptr ? fallback : std::string_view (*value);
}

double AttributeReader::number (std::string_view name, double fallback) const
{
    const auto* value = find (name);
    if (value == nullptr)
        return fallback;

    const double v = readLeadingNumber (*value);
    return std::isfinite (v) ? v : fallback;
}

float AttributeReader::floatNumber (std::string_view name, float fallback) const
{
    const auto* value = find (name);
    if (value == nullptr)
        return fallback;

    // The finiteness test applies to the narrowed float, not to the double that was read.
    const float v = narrowToFloat (readLeadingNumber (*value));
    return std::isfinite (v) ? v : fallback;
}

std::int32_t AttributeReader::integer (std::string_view name, std::int32_t fallback) const
{
    const auto* value = find (name);
    // A present attribute never yields the fallback here: whatever readLeadingInteger gives is
    // returned.
    return value == nullptr ? fallback : readLeadingInteger (*value);
}

std::int32_t AttributeReader::truncatedNumber (std::string_view name, std::int32_t fallback) const
{
    const auto* value = find (name);
    if (value == nullptr)
        return fallback;

    const double v = readLeadingNumber (*value);
    // Reads a double and truncates it toward zero, so 3.9 gives 3 and -3.9 gives -3.
    return std::isfinite (v) ? truncToInt (v) : fallback;
}

} // namespace gatevox
