#pragma once

#include <cstddef>
#include <cstdint>

// One entry point per outside input. Built with libFuzzer, each target's file
// defines LLVMFuzzerTestOneInput; built for the regression runner, the same
// body becomes a named function, so that one program can replay every target's
// kept inputs.
#ifdef GATEVOX_LIBFUZZER
#define GATEVOX_FUZZ_ENTRY(name) extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
#else
#define GATEVOX_FUZZ_ENTRY(name) int gatevox::fuzz::name (const std::uint8_t* data, std::size_t size)
#endif

namespace gatevox::fuzz
{
int hostState (const std::uint8_t* data, std::size_t size);
int preset (const std::uint8_t* data, std::size_t size);
int globalSettings (const std::uint8_t* data, std::size_t size);
int userWave (const std::uint8_t* data, std::size_t size);
int patternFile (const std::uint8_t* data, std::size_t size);
int parameterWrites (const std::uint8_t* data, std::size_t size);
} // namespace gatevox::fuzz
