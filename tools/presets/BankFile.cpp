/*
 * Reads a preset bank, a line-based text, into PresetSpec values for the bank builder. parseBank
 * numbers the lines and passes each to Parser::take, which picks a handler by the line's first
 * word. Handlers write into the last preset begun by a 'preset' line. Lfo, route, level and
 * envelope lines go to the slot the latest 'fx' line chose, and 'layer' lines fill the pattern the
 * latest 'pattern' line chose. Numbers with units are converted to the program's scale as they are
 * read, and any broken rule throws a BankError carrying the line number. Once every line is read,
 * check tests each preset as a whole.
 */
#include "tools/presets/BankFile.h"

#include "kernels/KernelCatalogue.h"
#include "persistence/KernelParameterTable.h"

#include <cmath>

namespace gatevox::presets
{
namespace
{
// The LFO shapes the program generates itself, as the window names them.
const juce::StringArray waveformNames{"Sine", "Triangle", "Saw", "Inverse Saw", "Square", "Waveform #1", "Waveform #2"};
// A name's position in each list is the value stored: route and speed take the position, and
// envelopeTargets takes the position plus one.
const juce::StringArray routeNames{"Parallel", "Series A", "Series B", "Series C"};
const juce::StringArray speedNames{"1/2", "1/4", "1/8"};
const juce::StringArray envelopeTargets{"Gain", "Freq", "Pan", "Param1", "Param2", "Param3", "Param4"};

struct Parser
{
    std::vector<PresetSpec> bank;
    // The bank line being read, counted from 1 by parseBank before each take. fail reports it, and
    // check moves it to a preset's own line.
    int line = 0;
    // The index of the pattern that layer lines fill; every preset line resets it to 0.
    int pattern = 0;
    int slot = -1; // the slot that the lfo, route, level and envelope lines describe

    [[noreturn]] void fail (const juce::String& message) const { throw BankError (line, message); }

    // Every line other than 'preset' needs a preset begun before it, and changes the last one
    // begun.
    PresetSpec& current()
    {
        if (bank.empty())
            fail ("this line belongs to a preset: start with 'preset <CATEGORY> <Name>'");
        return bank.back();
    }

    // slot is -1 after each preset line, so an fx line from an earlier preset never carries over.
    SlotSpec& currentSlot()
    {
        auto& preset = current();
        if (slot < 0)
            fail ("this line describes an effect slot: give its 'fx <1-5> <KERNEL>' line first");
        return preset.slots[static_cast<std::size_t> (slot)];
    }

    float number (const juce::String& token) const
    {
        // Only digits, '.', '+' and '-' pass, so "2.5" gives 2.5 while "1e3", "inf" and "nan" fail
        // the character test before the finiteness check.
        const auto t = token.trim();
        if (t.isEmpty() || !t.containsOnly ("0123456789.+-") || !std::isfinite (t.getDoubleValue()))
            fail ("'" + token + "' is not a number");
        return t.getFloatValue();
    }

    float numberIn (const juce::String& token, float low, float high, const juce::String& what) const
    {
        // Both bounds are inclusive: 1 lies inside 0 to 1.
        const float v = number (token);
        if (v < low || v > high)
            fail (what + " " + token + " is outside " + juce::String (low) + " to " + juce::String (high));
        return v;
    }

    // "<number> <unit>" as the catalogue's unit asks: "%" in percent, "Hz" or
    // "kHz", "s" or "ms", and a bare number for a value without unit.
    float valueInUnit (const juce::String& text, const juce::String& unit) const
    {
        // Takes one or two tokens and scales the number to the program's units: "25 %" gives 0.25,
        // "2 kHz" gives 2000 and "50 ms" gives 0.05. A bare number is accepted only where the unit
        // is empty. A unit given where none is expected fails, and so does "25" where "%" is
        // expected.
        auto tokens = juce::StringArray::fromTokens (text, " ", "");
        tokens.removeEmptyStrings();
        const juce::String given = tokens.size() > 1 ? tokens[1] : juce::String();
        if (tokens.isEmpty() || tokens.size() > 2)
            fail ("'" + text + "' is not a value: write a number and its unit");

        const float v = number (tokens[0]);
        const auto expected = unit.trim();
        if (expected.isEmpty() && given.isEmpty())
            return v;
        if (expected == "%" && given == "%")
            return v / 100.0f;
        if (expected == "Hz" && (given == "Hz" || given == "kHz"))
            return given == "kHz" ? v * 1000.0f : v;
        if (expected == "s" && (given == "s" || given == "ms"))
            return given == "ms" ? v / 1000.0f : v;
        // fail never returns, so nothing has to be returned after it.
        fail ("'" + text + "' needs the unit " + (expected.isEmpty() ? juce::String ("(none)") : expected));
    }

    // "Name value unit, Name value unit, ..." for the kernel's own parameters.
    std::vector<KnobSetting> knobs (int kernel, const juce::String& text) const
    {
        const auto kernelName = kernelNameOfId (kernel);
        const auto listed = kernelDefaultsOf (kernelName);
        std::vector<KnobSetting> settings;
        // Items are split at commas; empty ones, such as after a trailing comma, are skipped.
        for (auto item : juce::StringArray::fromTokens (text, ",", ""))
        {
            item = item.trim();
            if (item.isEmpty())
                continue;
            auto words = juce::StringArray::fromTokens (item, " ", "");
            words.removeEmptyStrings();
            // The name is every word before the first word made only of number characters, so
            // names may contain spaces: "Some Name 2 kHz" gives the name "Some Name" and the value
            // "2 kHz". An item with no number becomes all name with an empty value, which
            // valueInUnit refuses.
            int first = 0;
            while (first < words.size() && !words[first].containsOnly ("0123456789.+-"))
                ++first;
            const auto name = words.joinIntoString (" ", 0, first);
            const int k = parameterIndexOfName (name.toStdString());
            if (k < 0)
                fail ("'" + name + "' is not a kernel parameter name");

            // A known parameter name is still refused when this kernel does not list it.
            const auto entry = std::find_if (listed.begin(), listed.end(),
                                             [k] (const KernelDefault& d) { return static_cast<int> (d.k) == k; });
            if (entry == listed.end())
                fail (juce::String (kernelName.data(), kernelName.size()) + " has no parameter " + name);

            // The unit is looked up by index k, and the range check runs after conversion, so "500
            // ms" is tested as 0.5 against the listed limits.
            const auto& unit = kernelParameterUnits[static_cast<std::size_t> (k)];
            const float v = valueInUnit (words.joinIntoString (" ", first), juce::String (unit.data(), unit.size()));
            if (v < entry->minimum || v > entry->maximum)
                fail (name + " " + words.joinIntoString (" ", first) + " is outside its range " +
                      juce::String (entry->minimum) + " to " + juce::String (entry->maximum));
            // Settings keep the bank's order; a name given twice yields two entries.
            settings.push_back ({k, v});
        }
        return settings;
    }

    // "1 1 . 2 | . 3 3 . | ..." : four groups of four, a digit names Fx 1-5.
    std::array<std::int32_t, numSteps> steps (const juce::String& text) const
    {
        // '.' becomes emptyStep and a digit 1 to 5 becomes the slot index one below it, so "2 . 1
        // 5" gives 1, emptyStep, 0, 4. Both the group count and each group's four tokens are
        // checked, so exactly sixteen steps are written.
        auto groups = juce::StringArray::fromTokens (text, "|", "");
        if (groups.size() != 4)
            fail ("steps come in four groups of four separated by '|'");
        std::array<std::int32_t, numSteps> row{};
        int i = 0;
        for (const auto& group : groups)
        {
            auto tokens = juce::StringArray::fromTokens (group, " ", "");
            tokens.removeEmptyStrings();
            if (tokens.size() != 4)
                fail ("the group '" + group.trim() + "' does not hold four steps");
            for (const auto& token : tokens)
            {
                if (token == ".")
                    row[static_cast<std::size_t> (i++)] = emptyStep;
                else if (token.length() == 1 && token[0] >= '1' && token[0] <= '5')
                    row[static_cast<std::size_t> (i++)] = token[0] - '1';
                else
                    fail ("a step is '.' or a slot number 1-5, not '" + token + "'");
            }
        }
        return row;
    }

    // The longest name of the list that starts the text, and what follows it.
    std::pair<int, juce::String> leadingName (const juce::String& text, const juce::StringArray& names,
                                              const juce::String& what) const
    {
        // A name matches only when it ends the text or is followed by a space, ':' or ','. The
        // longest match wins, so with names "Ab" and "Ab Cd", the text "Ab Cd: x" picks "Ab Cd".
        // The result is the name's list position and the rest of the text, trimmed.
        int found = -1;
        for (int i = 0; i < names.size(); ++i)
        {
            const auto rest = text.substring (names[i].length());
            const bool whole = rest.isEmpty() || rest[0] == ' ' || rest[0] == ':' || rest[0] == ',';
            if (text.startsWith (names[i]) && whole && (found < 0 || names[i].length() > names[found].length()))
                found = i;
        }
        if (found < 0)
            fail ("'" + text + "' does not start with a " + what + " (" + names.joinIntoString (", ") + ")");
        return {found, text.substring (names[found].length()).trim()};
    }

    void presetLine (const juce::String& name)
    {
        // The category is the first word; it must be in capitals and followed by more text. "GATE
        // Quarter Chop" gives the category GATE, while "GATE" alone and "Gate Chop" both fail.
        const auto category = name.upToFirstOccurrenceOf (" ", false, false);
        if (name.isEmpty() || category == name || category != category.toUpperCase())
            fail ("a preset's name starts with its category in capitals: 'preset GATE Quarter Chop'");
        // Preset names must be unique within the bank.
        for (const auto& other : bank)
            if (other.name == name)
                fail ("the bank already has a preset named '" + name + "'");

        PresetSpec preset;
        preset.name = name;
        preset.category = category;
        preset.line = line;
        // Every step of every pattern starts empty, so patterns and layers the bank does not
        // describe hold no slot.
        for (auto& rows : preset.patterns)
            for (auto& layer : rows)
                layer.fill (emptyStep);
        bank.push_back (preset);
        // Resetting pattern and slot keeps the new preset's first lines from landing on the
        // previous preset's pattern or slot.
        pattern = 0;
        slot = -1;
    }

    void fxLine (const juce::String& text)
    {
        auto& preset = current();
        const int n = text.upToFirstOccurrenceOf (" ", false, false).getIntValue();
        if (n < 1 || n > numSlots)
            fail ("'fx' names a slot 1-5");
        // The slot is chosen before the duplicate check; later slot lines of this preset then
        // describe it.
        slot = n - 1;
        auto& spec = preset.slots[static_cast<std::size_t> (slot)];
        // A kernel of 0 or above marks a slot as already described.
        if (spec.kernel >= 0)
            fail ("Fx " + juce::String (n) + " is described twice");

        const auto kernelAndKnobs = text.fromFirstOccurrenceOf (" ", false, false).trim();
        juce::StringArray kernels;
        for (const auto& k : kernelNames)
            kernels.add (juce::String (k.data(), k.size()));
        // Kernel ids are positions in kernelNames, as returned by leadingName.
        const auto [kernel, rest] = leadingName (kernelAndKnobs, kernels, "kernel name");
        spec.kernel = kernel;
        // Anything after the kernel name must begin with ':' and holds the knob items, as in "fx 2
        // NAME: Some Name 2 kHz".
        if (rest.isNotEmpty())
        {
            if (!rest.startsWith (":"))
                fail ("the kernel's parameters follow a ':'");
            spec.knobs = knobs (kernel, rest.substring (1));
        }
    }

    void lfoLine (const juce::String& text)
    {
        auto& spec = currentSlot();
        // Expects a waveform, then comma-separated items whose first is the frequency, 0 to 20 Hz,
        // as in "Sine 2 Hz, duty 30 %, continuous". Duty and floor are percentages and stay unset
        // unless given, and the builder writes only the ones that are set.
        const auto [waveform, rest] = leadingName (text, waveformNames, "waveform");
        LfoSetting lfo;
        lfo.waveform = waveform;
        auto items = juce::StringArray::fromTokens (rest, ",", "");
        lfo.hertz = valueInUnit (items[0], "Hz");
        if (lfo.hertz < 0.0f || lfo.hertz > 20.0f)
            fail ("an LFO runs at 0 to 20 Hz");
        for (int i = 1; i < items.size(); ++i)
        {
            const auto item = items[i].trim();
            const auto word = item.upToFirstOccurrenceOf (" ", false, false);
            const auto value = item.fromFirstOccurrenceOf (" ", false, false);
            if (word == "duty")
                lfo.duty = valueInUnit (value, "%");
            else if (word == "floor")
                lfo.floor = valueInUnit (value, "%");
            else if (item == "continuous")
                lfo.continuous = true;
            else
                fail ("an LFO takes 'duty N %', 'floor N %' or 'continuous', not '" + item + "'");
            // The range check runs after each item; a duty or floor given twice keeps the later
            // value.
            if ((lfo.duty && (*lfo.duty < 0.0f || *lfo.duty > 1.0f)) ||
                (lfo.floor && (*lfo.floor < 0.0f || *lfo.floor > 1.0f)))
                fail ("duty and floor lie between 0 % and 100 %");
        }
        // A second lfo line for the same slot replaces the whole setting.
        spec.lfo = lfo;
    }

    void levelLine (const juce::String& text)
    {
        auto& spec = currentSlot();
        // Each item is a word followed by a percentage: "gain 80 %, pan 50 %" gives 0.8 and 0.5.
        // The value is converted and range-checked before the word is tested.
        for (auto item : juce::StringArray::fromTokens (text, ",", ""))
        {
            item = item.trim();
            const auto word = item.upToFirstOccurrenceOf (" ", false, false);
            const float v = valueInUnit (item.fromFirstOccurrenceOf (" ", false, false), "%");
            if (v < 0.0f || v > 1.0f)
                fail ("gain and pan lie between 0 % and 100 %");
            if (word == "gain")
                spec.gain = v;
            else if (word == "pan")
                spec.pan = v;
            else
                fail ("a level line takes 'gain N %' and 'pan N %', not '" + item + "'");
        }
    }

    void envelopeLine (const juce::String& text)
    {
        auto& spec = currentSlot();
        EnvelopeSetting envelope;
        // Expects a destination, then ':' and segments separated by '|', each holding
        // knobsPerSegment unitless numbers from 0 to 1. Gain, Freq and Param1-4 are stored as
        // their list position plus one, so Gain is 1 and Param1 is 4. Any other destination must
        // be a kernel parameter name, which the builder resolves to the ParamN of the knob that
        // shows it.
        const auto target = text.upToFirstOccurrenceOf (":", false, false).trim();
        if (!text.contains (":"))
            fail ("an envelope names its destination, then ':' and four segments");
        if (const int item = envelopeTargets.indexOf (target); item >= 0)
        {
            if (target == "Pan")
                fail ("the envelope's Pan destination does not change the sound");
            envelope.destination = item + 1;
        }
        else
        {
            const int k = parameterIndexOfName (target.toStdString());
            if (k < 0)
                fail ("'" + target + "' is neither Gain, Freq, Param1-4 nor a kernel parameter");
            envelope.parameter = k;
        }

        const auto segments = juce::StringArray::fromTokens (text.fromFirstOccurrenceOf (":", false, false), "|", "");
        if (segments.size() != numEnvelopeSegments)
            fail ("an envelope has four segments separated by '|'");
        for (int g = 0; g < numEnvelopeSegments; ++g)
        {
            auto values = juce::StringArray::fromTokens (segments[g], " ", "");
            values.removeEmptyStrings();
            if (values.size() != knobsPerSegment)
                fail ("a segment is three values: start, shape, end");
            for (int n = 0; n < knobsPerSegment; ++n)
                envelope.knobs[static_cast<std::size_t> (g * knobsPerSegment + n)] =
                    numberIn (values[n], 0.0f, 1.0f, "an envelope knob");
        }
        // A second envelope line for the same slot replaces the first.
        spec.envelope = envelope;
    }

    void masterLine (const juce::String& text)
    {
        auto& preset = current();
        // Parses items such as "mix 70 %, gain -3 dB". The mix is a percentage, 0.7 here. The gain
        // must end in " dB" and lie between -24 and 24 dB; a gain without " dB" falls through to
        // the failure branch.
        for (auto item : juce::StringArray::fromTokens (text, ",", ""))
        {
            item = item.trim();
            const auto word = item.upToFirstOccurrenceOf (" ", false, false);
            const auto value = item.fromFirstOccurrenceOf (" ", false, false);
            if (word == "mix")
            {
                preset.mix = valueInUnit (value, "%");
                if (*preset.mix < 0.0f || *preset.mix > 1.0f)
                    fail ("the mix lies between 0 % and 100 %");
            }
            else if (word == "gain" && value.endsWith (" dB"))
                preset.gainDb = numberIn (value.dropLastCharacters (3), -24.0f, 24.0f, "the master gain");
            else
                fail ("a master line takes 'mix N %' and 'gain N dB', not '" + item + "'");
        }
    }

    void patternLine (const juce::String& text)
    {
        auto& preset = current();
        const int n = text.getIntValue();
        // Accepts only digits.
        if (!text.containsOnly ("0123456789") || n < 1 || n > numPatterns)
            fail ("'pattern' numbers a pattern 1-16");
        // Patterns may be revisited, but a new one must follow the highest so far. With
        // patternCount 2, "pattern 1" and "pattern 3" are accepted and "pattern 4" fails;
        // patternCount grows to the highest number seen.
        if (n > preset.patternCount + 1)
            fail ("patterns are numbered in order: pattern " + juce::String (preset.patternCount + 1) + " comes next");
        pattern = n - 1;
        preset.patternCount = std::max (preset.patternCount, n);
    }

    void layerLine (const juce::String& text)
    {
        auto& preset = current();
        const int n = text.upToFirstOccurrenceOf (" ", false, false).getIntValue();
        if (n < 1 || n > numLayers)
            fail ("'layer' numbers a layer 1-4");
        // Fills the layer of the pattern the last pattern line chose; a second line for the same
        // layer replaces the first.
        preset.patterns[static_cast<std::size_t> (pattern)][static_cast<std::size_t> (n - 1)] =
            steps (text.fromFirstOccurrenceOf (" ", false, false));
    }

    void take (const juce::String& raw)
    {
        const auto text = raw.trim();
        // Lines are trimmed, then blank lines and lines starting with '#' are skipped. The keyword
        // is the first word, and its handler receives the rest, trimmed.
        if (text.isEmpty() || text.startsWith ("#"))
            return;
        const auto keyword = text.upToFirstOccurrenceOf (" ", false, false);
        const auto rest = text.fromFirstOccurrenceOf (" ", false, false).trim();

        if (keyword == "preset")
            presetLine (rest);
        else if (keyword == "about")
            current().about = rest;
        else if (keyword == "speed")
        {
            // The speed is its position in speedNames: "1/4" gives 1.
            current().speed = speedNames.indexOf (rest);
            if (current().speed < 0)
                fail ("the speed is 1/2, 1/4 or 1/8");
        }
        else if (keyword == "master")
            masterLine (rest);
        else if (keyword == "pattern")
            patternLine (rest);
        else if (keyword == "layer")
            layerLine (rest);
        else if (keyword == "fx")
            fxLine (rest);
        else if (keyword == "lfo")
            lfoLine (rest);
        else if (keyword == "route")
        {
            // The route is likewise its position in routeNames, so "Series B" gives 2, stored on
            // the current slot.
            currentSlot().route = routeNames.indexOf (rest);
            if (currentSlot().route < 0)
                fail ("a route is Parallel, Series A, Series B or Series C");
        }
        else if (keyword == "level")
            levelLine (rest);
        else if (keyword == "envelope")
            envelopeLine (rest);
        else
            fail ("unknown line '" + keyword + "'");
    }

    // What a finished preset must hold: a description, and an fx line for
    // every slot its steps name and only for those.
    void check (const PresetSpec& preset)
    {
        // Pointing line at the preset makes every failure here name its 'preset' line.
        line = preset.line;
        if (preset.about.isEmpty())
            fail ("preset '" + preset.name + "' has no 'about' line");

        std::array<bool, numSlots> used{};
        // Only the first patternCount patterns count, and a value below emptyStep is a slot index.
        for (int p = 0; p < preset.patternCount; ++p)
            for (const auto& layer : preset.patterns[static_cast<std::size_t> (p)])
                for (const auto value : layer)
                    if (value < emptyStep)
                        used[static_cast<std::size_t> (value)] = true;

        for (int s = 0; s < numSlots; ++s)
        {
            const bool described = preset.slots[static_cast<std::size_t> (s)].kernel >= 0;
            // A slot must be both played and described, or neither. An fx line for a slot no step
            // plays fails, and so does a step that names a slot without one.
            if (used[static_cast<std::size_t> (s)] != described)
                fail ("preset '" + preset.name + "': Fx " + juce::String (s + 1) +
                      (described ? " is described but no step plays it" : " is played but has no 'fx' line"));
        }
    }
};
} // namespace

std::vector<PresetSpec> parseBank (const juce::String& text)
{
    Parser parser;
    for (const auto& line : juce::StringArray::fromLines (text))
    {
        // Lines are numbered from 1, and the first broken rule throws at once. Preset checks run
        // only after every line is read, so a line error always comes before any whole-preset
        // error.
        ++parser.line;
        parser.take (line);
    }
    // An empty bank is reported against the last line read.
    if (parser.bank.empty())
        throw BankError (parser.line, "the bank holds no preset");
    for (const auto& preset : parser.bank)
        parser.check (preset);
    return parser.bank;
}

} // namespace gatevox::presets
