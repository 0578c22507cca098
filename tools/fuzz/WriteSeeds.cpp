// Writes the seed corpus of the fuzz programs from what the program itself
// writes, plus the damaged cases the tests know:
//   gatevox_fuzz_seeds <corpus folder>
// makes <corpus folder>/<target>/<case> for every target but the presets,
// whose seeds are copies of factory presets (see scripts/fuzz.sh).
#include "core/ProcessorModel.h"
#include "params/ParameterApplier.h"
#include "params/ParameterLayout.h"
#include "persistence/GlobalSettingsFile.h"
#include "persistence/HostStateDocument.h"
#include "persistence/PatternFile.h"
#include "persistence/PresetDocument.h"
#include "persistence/StateBlock.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace gatevox;

namespace
{
// The corpus folder that every writer files its target folders under; main sets it before the
// first writer runs.
juce::File root;

// Creates the target's folder on every call, so a writer can name any target without preparing it,
// and replaces any case file of the same name whole. A failed write is reported on standard error,
// and the remaining cases are still written.
void write (const char* target, const char* name, const void* data, std::size_t size)
{
    const auto folder = root.getChildFile (target);
    folder.createDirectory();
    if (!folder.getChildFile (name).replaceWithData (data, size))
        std::fprintf (stderr, "cannot write %s/%s\n", target, name);
}

void write (const char* target, const char* name, const std::string& text)
{
    write (target, name, text.data(), text.size());
}

std::string textOf (const juce::XmlElement& element)
{
    // Renders the element as one line without an XML declaration; every seed built from a written
    // document passes through here.
    return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString();
}

std::string blockOf (const std::string& text)
{
    // Wraps text as a state block: stateBlockMagic in four bytes, then the text length in four
    // bytes, each least significant byte first, then the text and one closing zero byte. A
    // 10-character text gives an 8 + 10 + 1 = 19-byte block whose length field reads 10, not 11.
    std::string block (8, '\0');
    const auto put = [&block] (std::size_t at, std::uint32_t v)
    {
        for (std::size_t i = 0; i < 4; ++i)
            block[at + i] = static_cast<char> ((v >> (8 * i)) & 0xff);
    };
    put (0, stateBlockMagic);
    put (4, static_cast<std::uint32_t> (text.size()));
    return block + text + '\0';
}

// A model with every parameter away from its reset value and every step used.
std::unique_ptr<ProcessorModel> busyModel()
{
    auto model = std::make_unique<ProcessorModel> ([] (int) { return std::string(); });
    // (i * 37) % 101 spreads the values over 0 to 1 in hundredths: parameter 3 gets 111 % 101 =
    // 10, so 0.10, and parameter 0 gets 0.
    for (int i = 0; i < numAutomationParameters; ++i)
        setParameter (*model, i, static_cast<float> ((i * 37) % 101) / 100.0f);
    // Step values cycle through six levels, each 0.01 above a multiple of 1/6; step 7 gets 1/6 +
    // 0.01, about 0.177.
    for (int step = 0; step < numSteps; ++step)
        setParameter (*model, parameterIndex::step + step, static_cast<float> (step % 6) / 6.0f + 0.01f);
    return model;
}

void writeHostStates()
{
    // Host state seeds: blocks the program writes itself and edited copies of them, blocks whose
    // text is not a well-formed state, and blocks whose header is not what blockOf writes.
    ProcessorModel fresh ([] (int) { return std::string(); });
    const auto busy = busyModel();
    // The busy text is kept because the "cut" case truncates that same text.
    const auto busyText = textOf (*writeHostState (*busy, 48000.0));
    write ("host_state", "fresh", blockOf (textOf (*writeHostState (fresh, 44100.0))));
    write ("host_state", "busy", blockOf (busyText));

    // Each edited case starts from its own newly written document, so the legacy attributes and
    // the absurd values never share a seed.
    auto legacy = writeHostState (*busy, 48000.0);
    legacy->setAttribute ("gatevox_version", "1.04");
    legacy->setAttribute ("controls_0_effect_str", "FLANGER");
    legacy->setAttribute ("adsrParam_0", "0.08");
    write ("host_state", "legacy", blockOf (textOf (*legacy)));

    // Values past every range: an integer at the 32-bit limit, negative counts and indices, floats
    // beyond float range, a NaN, and a step row with out-of-range entries.
    auto absurd = writeHostState (*busy, 48000.0);
    absurd->setAttribute ("layer", "99");
    absurd->setAttribute ("pattern_speed", "-7");
    absurd->setAttribute ("controls_1_i_5", "2147483647");
    absurd->setAttribute ("controls_2_i_12", "-5");
    absurd->setAttribute ("controls_3_f_12", "1e39");
    absurd->setAttribute ("param_val_0_0", "nan");
    absurd->setAttribute ("layer0_pattern0", "5,5,5,-7,99,2147483647,-2147483648");
    absurd->setAttribute ("controls_0_position", "1e30");
    write ("host_state", "absurd-values", blockOf (textOf (*absurd)));

    // A header whose first four bytes differ from the magic; the length is passed explicitly so
    // the embedded zero bytes are kept.
    write ("host_state", "wrong-magic", std::string ("VC2!\x05\0\0\0<a/>\0", 13));
    // Only the eight header bytes of an empty block, without its closing zero.
    write ("host_state", "short", blockOf ("").substr (0, 8));
    write ("host_state", "not-utf8", blockOf ("<SkiptorStateInfo a=\"\xff\xfe\"/>"));
    write ("host_state", "doctype", blockOf ("<!DOCTYPE x [<!ENTITY a \"&a;&a;\">]><SkiptorStateInfo a=\"&a;\"/>"));
    // An open element followed by 3000 characters of text and three tags that are never closed.
    write ("host_state", "nested", blockOf ("<SkiptorStateInfo layer=\"2\">" + std::string (3000, 'x') + "<x><x><x>"));
    write ("host_state", "other-root", blockOf ("<Other layer=\"2\" pattern=\"3\"/>"));
    // The busy document cut in half, so the text ends inside the XML.
    write ("host_state", "cut", blockOf (busyText.substr (0, busyText.size() / 2)));
}

void writePresets()
{
    const auto busy = busyModel();
    // The tempo is set on the model before the document is written, so the seed carries 96.
    busy->transport.tempo = 96.0f;
    write ("preset", "busy.xml", textOf (*writePresetDocument (*busy, "Busy", 48000.0)));

    // A valid preset in which single attributes are replaced by zero, negative, infinite and
    // near-float-limit values, plus an effect given by name.
    auto odd = writePresetDocument (*busy, "Odd", 48000.0);
    odd->setAttribute ("tempo", "0");
    odd->setAttribute ("selected_effect", "-3");
    odd->setAttribute ("controls_0_effect_str", "ECHO");
    odd->setAttribute ("adsrParam_4", "inf");
    odd->setAttribute ("controls_4_f_7", "3e38");
    write ("preset", "odd-values.xml", textOf (*odd));
    // The settings file's root element, so the preset reader is given a well-formed document of
    // another kind.
    write ("preset", "other-root.xml", "<GatevoxGlobal global_f_0=\"1\"/>");
    write ("preset", "not-xml.xml", "SkiptorPreset tempo=120");
}

void writeSettings()
{
    // createTempFile only yields an unused path; createDirectory turns it into a folder for the
    // settings file. The folder is deleted once the file's bytes have been copied out.
    const auto folder = juce::File::createTempFile ("seeds");
    folder.createDirectory();
    GlobalOptions options;
    GlobalSettingsFile settings (options, folder);
    // Every option is changed, to 0, 1 or 2 in turn by o % 3, and the window scale is set to 150
    // before the file's bytes are read back.
    for (int o = 0; o < static_cast<int> (GlobalOptions::optionCount); ++o)
        options.change (static_cast<GlobalOptions::Option> (o), static_cast<float> (o % 3));
    settings.changeWindowScale (150);
    juce::MemoryBlock saved;
    settings.file().loadFileAsData (saved);
    write ("global_settings", "saved", saved.getData(), saved.getSize());
    folder.deleteRecursively();

    // Attributes the settings writer would not produce: NaN, values past float and int range, a
    // hexadecimal number, negative zero and an oversized window scale.
    write ("global_settings", "absurd",
           "<GatevoxGlobal global_f_0=\"nan\" global_f_1=\"1e39\" global_f_2=\"-2147483649\" global_f_3=\"2\""
           " global_f_4=\"0x10\" global_f_5=\"-0\" window_scale=\"99999\"/>");
    write ("global_settings", "other-root", "<SkiptorPreset global_f_0=\"1\"/>");
    write ("global_settings", "not-xml", "global_f_1=3");
}

void writeUserWaves()
{
    std::string sine;
    std::string mixed;
    const char* odd[] = {"nan", "inf", "-1e39", "", "0x10", " 0.5 trailing", "1e-45", "-0"};
    for (int i = 0; i < userWavePoints; ++i)
    {
        // One full sine period spread over userWavePoints samples, each printed by std::to_string
        // with six decimals.
        const double v = std::sin (2.0 * 3.14159265358979 * i / userWavePoints);
        sine += std::to_string (v) + "\n";
        // Every 97th sample is replaced by the next odd entry, wrapping after eight: sample 0 gets
        // "nan", sample 97 "inf", and sample 776 "nan" again. Even samples end in CR LF and odd
        // ones in a bare CR.
        mixed += (i % 97 == 0 ? std::string (odd[(i / 97) % 8]) : std::to_string (v)) + (i % 2 == 0 ? "\r\n" : "\r");
    }
    write ("user_wave", "sine.vlw", sine);
    write ("user_wave", "mixed-endings-and-junk.vlw", mixed);
}

void writePatterns()
{
    const auto busy = busyModel();
    // Fills pattern 7, layer 2 with values cycling 0 to 5 by step, on top of the busy model's
    // steps.
    for (int step = 0; step < numSteps; ++step)
        busy->writeStep (7, 2, step, step % 6, ProcessorModel::StepWrite::waiting);
    write ("pattern_file", "one.gvpattern", textOf (*writePatternDocument (*busy, PatternScope::onePattern, 0)));
    write ("pattern_file", "all.gvpattern", textOf (*writePatternDocument (*busy, PatternScope::allPatterns, 0)));

    // The four rows of pattern 3, shared by the hand-written cases below; rows also closes the
    // element with '/>'.
    const std::string rows = " layer0_pattern3=\"0,1,2,3,4,5,0,1,2,3,4,5,0,1,2,3\" layer1_pattern3=\"5,5,5,5,5,5,5,5,"
                             "5,5,5,5,5,5,5,5\" layer2_pattern3=\"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\""
                             " layer3_pattern3=\"4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4\"/>";
    // Position 28 of rows is the first row's sixth value, 5, which becomes 6.
    write ("pattern_file", "step-six",
           "<GatevoxPattern version=\"1\" scope=\"pattern\" pattern=\"3\"" + rows.substr (0, 28) + "6" +
               rows.substr (29));
    // The same rows under pattern 16, under version 2, and under scope "all" with only pattern 3's
    // rows present.
    write ("pattern_file", "pattern-16", "<GatevoxPattern version=\"1\" scope=\"pattern\" pattern=\"16\"" + rows);
    write ("pattern_file", "version-2", "<GatevoxPattern version=\"2\" scope=\"pattern\" pattern=\"3\"" + rows);
    write ("pattern_file", "all-missing-rows", "<GatevoxPattern version=\"1\" scope=\"all\" pattern=\"3\"" + rows);
}

// Writes as the fuzz program reads them: an index byte (below 250: index + 25)
// and a value byte (up to 200: 200ths), or a marker byte and 4 raw bytes.
void writeParameterRuns()
{
    std::string every;
    // Each parameter once, with index byte i + 25 and value byte (i * 53) % 201, which never
    // exceeds 200. Parameter 2 gets bytes 27 and 106, so 106/200 = 0.53.
    for (int i = 0; i < numAutomationParameters; ++i)
        every += {static_cast<char> (i + 25), static_cast<char> ((i * 53) % 201)};
    write ("parameter_writes", "every-index", every);

    std::string raw;
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            3.0e38f,
                            -1.0f,
                            1.0e-45f};
    // Every fifth parameter takes each of the six values as a marker write: index byte, marker
    // byte 255, then the float's four bytes as they lie in memory.
    for (int i = 0; i < numAutomationParameters; i += 5)
        for (const float v : values)
        {
            char bytes[4];
            std::memcpy (bytes, &v, 4);
            raw += {static_cast<char> (i + 25), static_cast<char> (255)};
            raw.append (bytes, 4);
        }
    const char outside[] = {static_cast<char> (255), 0, 0, 0, static_cast<char> (128), 100, 0, 100, 24, 100};
    raw.append (outside, sizeof (outside));
    write ("parameter_writes", "odd-values", raw);
}
} // namespace

int main (int argc, char** argv)
{
    // Exactly one argument, the corpus folder, is accepted; anything else prints the usage and
    // exits with status 2.
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // A relative folder is resolved against the working directory; an absolute one stands as
    // given.
    root = juce::File (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    // Each writer fills only its own target folders, so the order of these calls does not change
    // the files.
    writeHostStates();
    writePresets();
    writeSettings();
    writeUserWaves();
    writePatterns();
    writeParameterRuns();
    // The status is 0 even when some case could not be written; such cases appear only on standard
    // error.
    return 0;
}
