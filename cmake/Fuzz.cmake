# Coverage-guided fuzzing (clang's libFuzzer) of every input Gatevox takes from
# outside: the host's state block, preset files, the global settings file, user
# wave files, pattern files and runs of host parameter writes. One program per
# input in tests/fuzz/, run by scripts/fuzz.sh. Every library in this tree is
# compiled with the fuzzer's coverage hooks, AddressSanitizer and
# UndefinedBehaviorSanitizer; only the programs link the fuzzer itself. The
# tree holds the engine, the kernel document and one library of the file code
# with juce_core, nothing of the plug-in's window or formats.
if (NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message (FATAL_ERROR "GATEVOX_BUILD_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif ()

set (gatevox_fuzz_flags "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
string (APPEND CMAKE_C_FLAGS " ${gatevox_fuzz_flags}")
string (APPEND CMAKE_CXX_FLAGS " ${gatevox_fuzz_flags}")
string (APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")

if (NOT TARGET gatevox_juce_options)
    find_package (JUCE 7.0.5 CONFIG REQUIRED)
    include (cmake/JuceSettings.cmake)
endif ()

# juce_core, compiled once, with the sanitizers but without the fuzzer's
# comparison hooks: every document write walks the attribute list once per
# attribute, and hooks on those comparisons would slow each input manyfold.
add_library (gatevox_fuzz_juce_core STATIC)
target_link_libraries (gatevox_fuzz_juce_core PRIVATE juce::juce_core gatevox_juce_options)
target_compile_options (gatevox_fuzz_juce_core PRIVATE -fno-sanitize-coverage=trace-cmp)

# Likewise the kernels: their arithmetic only meets what an input stored
# through the model's fields, and their loops over delay lines would spend
# most of each input in comparison hooks.
get_target_property (gatevox_engine_sources gatevox_engine SOURCES)
list (FILTER gatevox_engine_sources INCLUDE REGEX "^kernels/")
set_source_files_properties (${gatevox_engine_sources} TARGET_DIRECTORY gatevox_engine
                             PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

# The file code and the checks after each input.
add_library (gatevox_fuzz_files STATIC)
gatevox_add_own_sources (gatevox_fuzz_files
    persistence/AttributeReader.cpp
    persistence/DocumentBuilder.cpp
    persistence/DocumentNumbers.cpp
    persistence/DocumentText.cpp
    persistence/DocumentVocabulary.cpp
    persistence/GlobalSettingsFile.cpp
    persistence/HostStateDocument.cpp
    persistence/ModelRestore.cpp
    persistence/PatternFile.cpp
    persistence/PresetDocument.cpp
    persistence/StateBlock.cpp
    tests/fuzz/ModelChecks.cpp)
target_compile_definitions (gatevox_fuzz_files PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_MODULE_AVAILABLE_juce_core=1
    $<IF:$<CONFIG:DEBUG>,DEBUG=1 _DEBUG=1,NDEBUG=1 _NDEBUG=1>)
target_link_libraries (gatevox_fuzz_files
    PUBLIC gatevox_engine gatevox_kernel_document gatevox_juce_options gatevox_fuzz_juce_core)

# One program per input: gatevox_fuzz_<name> from tests/fuzz/<Source>Target.cpp.
set (gatevox_fuzz_names host_state preset global_settings user_wave pattern_file parameter_writes)
set (gatevox_fuzz_sources HostState Preset GlobalSettings UserWave PatternFile ParameterWrites)
foreach (name source IN ZIP_LISTS gatevox_fuzz_names gatevox_fuzz_sources)
    add_executable (gatevox_fuzz_${name} "tests/fuzz/${source}Target.cpp")
    target_compile_definitions (gatevox_fuzz_${name} PRIVATE GATEVOX_LIBFUZZER=1)
    target_link_libraries (gatevox_fuzz_${name} PRIVATE gatevox_fuzz_files gatevox_warnings)
    target_link_options (gatevox_fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach ()

# Writes the seed corpus from the program's own documents (tests/fuzz/corpus).
add_executable (gatevox_fuzz_seeds tools/fuzz/WriteSeeds.cpp)
target_link_libraries (gatevox_fuzz_seeds PRIVATE gatevox_fuzz_files gatevox_warnings)
