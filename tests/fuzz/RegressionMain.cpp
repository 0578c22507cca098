// Replays kept fuzz inputs without libFuzzer:
//   gatevox_fuzz_regressions <target> <folder or file>...
// feeds every file (folders are read flat, in name order) to the target's
// entry point; a broken invariant aborts the program.
#include "tests/fuzz/FuzzEntry.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
using Entry = int (*) (const std::uint8_t*, std::size_t);

// Maps the names given on the command line to the entry points. Under libFuzzer these named
// functions are not defined, so this program builds only for the regression runner.
const std::map<std::string, Entry> targets{
    {"host_state", gatevox::fuzz::hostState},           {"preset", gatevox::fuzz::preset},
    {"global_settings", gatevox::fuzz::globalSettings}, {"user_wave", gatevox::fuzz::userWave},
    {"pattern_file", gatevox::fuzz::patternFile},       {"parameter_writes", gatevox::fuzz::parameterWrites},
};

// For a folder, only the regular files directly inside it are taken, sorted by path so the replay
// order is stable. A single file is taken as given, and a missing path yields nothing.
std::vector<std::filesystem::path> inputsIn (const std::filesystem::path& place)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory (place))
    {
        for (const auto& entry : std::filesystem::directory_iterator (place))
            if (entry.is_regular_file())
                files.push_back (entry.path());
        std::sort (files.begin(), files.end());
    }
    else if (std::filesystem::is_regular_file (place))
    {
        files.push_back (place);
    }
    return files;
}
} // namespace

int main (int argc, char** argv)
{
    // A missing or unknown target name prints the usage and returns 2.
    const auto target = argc > 1 ? targets.find (argv[1]) : targets.end();
    if (target == targets.end())
    {
        std::fprintf (stderr, "usage: %s <target> <folder or file>...\n", argv[0]);
        return 2;
    }

    int count = 0;
    for (int a = 2; a < argc; ++a)
        for (const auto& file : inputsIn (argv[a]))
        {
            std::ifstream in (file, std::ios::binary);
            // Reads the whole file as raw bytes; a file that cannot be read gives an empty input,
            // which is still fed to the target.
            const std::vector<char> bytes{std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>()};
            // The return value is ignored; a broken invariant aborts inside the target instead.
            target->second (reinterpret_cast<const std::uint8_t*> (bytes.data()), bytes.size());
            ++count;
        }

    std::printf ("%s: %d inputs replayed\n", argv[1], count);
    // Returns 1 when nothing was replayed, so a wrong path does not pass unnoticed.
    return count > 0 ? 0 : 1;
}
