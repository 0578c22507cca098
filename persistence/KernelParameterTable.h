#pragma once

#include "core/KernelParamStore.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace gatevox
{

// The kernel parameter document (persistence/KernelParameterDocument.json) as
// the build turns it into C++: its text, which the JUCE side parses, and the
// same text read at build time into a table, so that programs without JUCE
// (the engine tests, the benchmarks) load exactly the values the plug-in
// loads. Plain C++: nothing here includes JUCE.

// One parameter of one document entry, its fields as parsed doubles. A field
// the parameter lacks (a lower-case "min") holds 0, as the loader's reset leaves it.
struct DocumentParameter
{
    std::string_view kernelKey;
    std::string_view name;
    double value;
    double minimum;
    double maximum;
};

// The document's text as stored, in 32-bit characters.
[[nodiscard]] std::u32string_view kernelParameterDocumentWide() noexcept;

// Every parameter of every entry, the unreachable entries too.
[[nodiscard]] std::span<const DocumentParameter> kernelParameterTable() noexcept;

// A parameter of a catalogue kernel's entry at the index its name has in the
// parameter name list, with the floats the loader writes.
struct KernelDefault
{
    std::size_t k;
    float value;
    float minimum;
    float maximum;
};

// The parameters the kernel's entry lists whose names the catalogue knows;
// none for a kernel without an entry ("BYPASS", "SILENCE").
[[nodiscard]] std::vector<KernelDefault> kernelDefaultsOf (std::string_view kernelName);

// What KernelDefaultsLoader::load does, from the table: resets the store, then
// writes the value, minimum and maximum of every listed parameter.
void loadTableDefaults (KernelParamStore& store, std::string_view kernelName);

} // namespace gatevox
