/*
 * Writes model state into a single self-closing XML element by appending attribute text to a
 * markup string, which element() parses with JUCE. The constructor opens the tag, and each text,
 * number or integer call appends one escaped name="value" pair. element() closes the tag on a
 * copy, so it can be called again after more attributes are added. The add functions write kernel
 * parameters, step rows, envelope knobs and slot fields under names from the attribute vocabulary.
 */
#include "persistence/DocumentBuilder.h"

#include "kernels/KernelCatalogue.h"
#include "persistence/DocumentNumbers.h"
#include "persistence/DocumentVocabulary.h"

namespace gatevox
{
DocumentBuilder::DocumentBuilder (std::string_view tag)
{
    markup += '<';
    markup += tag;
}

void DocumentBuilder::text (std::string_view name, const juce::String& value)
{
    utf8Text (name, value.toStdString());
}

void DocumentBuilder::utf8Text (std::string_view name, std::string_view value)
{
    markup += ' ';
    markup += name;
    markup += "=\"";
    // Escapes the four markup characters and writes control bytes as decimal references, such as a
    // tab as "&#9;", so a value keeps its bytes through the parser.
    for (const char c : value)
    {
        const auto byte = static_cast<unsigned char> (c);
        if (c == '&')
            markup += "&amp;";
        else if (c == '<')
            markup += "&lt;";
        else if (c == '>')
            markup += "&gt;";
        else if (c == '"')
            markup += "&quot;";
        else if (byte < 0x20 || byte == 0x7f)
            markup += "&#" + std::to_string (byte) + ';';
        else
            markup += c; // other bytes, UTF-8 sequences included, stand for themselves
    }
    markup += '"';
}

std::unique_ptr<juce::XmlElement> DocumentBuilder::element() const
{
    const auto closed = markup + "/>";
    // juce::parseXML returns null when the text does not parse.
    return juce::parseXML (juce::String::fromUTF8 (closed.data(), static_cast<int> (closed.size())));
}

void DocumentBuilder::number (std::string_view name, float value)
{
    utf8Text (name, formatDocumentNumber (value));
}

void DocumentBuilder::number (std::string_view name, double value)
{
    utf8Text (name, formatDocumentNumber (value));
}

void DocumentBuilder::integer (std::string_view name, std::int64_t value)
{
    utf8Text (name, formatDocumentInteger (value));
}

void addKernelParameters (DocumentBuilder& out, ProcessorModel& model)
{
    for (int s = 0; s < numSlots; ++s)
    {
        const auto& store = model.kernelParams (s);
        for (int k = 0; k < numKernelParams; ++k)
        {
            const auto i = static_cast<std::size_t> (k);
            // Three attributes per kernel parameter, written slot by slot: value, minimum and
            // maximum.
            out.number (attribute::paramVal (s, k), store.value.read (i));
            out.number (attribute::minVal (s, k), store.minimum.read (i));
            out.number (attribute::maxVal (s, k), store.maximum.read (i));
        }
    }
}

// The step values of one pattern in one layer, joined by commas, such as "0,5,5,..." with numSteps
// entries.
std::string stepRowText (ProcessorModel& model, int layer, int pattern)
{
    std::string row;
    for (int i = 0; i < numSteps; ++i)
    {
        if (i > 0)
            row += ',';
        row += formatDocumentInteger (model.steps.read (pattern, layer, i));
    }
    return row;
}

void addStepRows (DocumentBuilder& out, ProcessorModel& model)
{
    // One attribute per layer and pattern, with the layer outermost.
    for (int layer = 0; layer < numLayers; ++layer)
        for (int pattern = 0; pattern < numPatterns; ++pattern)
            out.utf8Text (attribute::stepRow (layer, pattern), stepRowText (model, layer, pattern));
}

void addEnvelopeKnobs (DocumentBuilder& out, ProcessorModel& model, int s)
{
    const auto& knobs = model.envelope (s).knobs;
    for (int g = 0; g < numEnvelopeSegments; ++g)
        for (int n = 0; n < knobsPerSegment; ++n)
            out.number (attribute::envelopeKnob (s, g, n), knobs.read (EnvelopeSettings::knobIndex (g, n)));
}

float savedEnvelopeDestination (ProcessorModel& model, int s) noexcept
{
    // Destination in sevenths, the same encoding the read-back reports for it.
    return static_cast<float> (model.envelope (s).destination.read (0)) / 7.0f;
}

void addSlotFloats (DocumentBuilder& out, ProcessorModel& model, int s)
{
    const auto& floats = model.slot (s).floats;
    for (int m = 0; m < static_cast<int> (SlotSettings::floatCount); ++m)
        out.number (attribute::slotFloat (s, m), floats.read (static_cast<std::size_t> (m)));
}

void addSlotInts (DocumentBuilder& out, ProcessorModel& model, int s)
{
    const auto& ints = model.slot (s).ints;
    for (int m = 0; m < static_cast<int> (SlotSettings::intCount); ++m)
        out.integer (attribute::slotInt (s, m), ints.read (static_cast<std::size_t> (m)));
}

std::string_view savedKernelName (std::int32_t id) noexcept
{
    // Ids outside the catalogue give an empty name.
    if (id < 0 || id >= numKernels)
        return {};
    return kernelNames[static_cast<std::size_t> (id)];
}

} // namespace gatevox
