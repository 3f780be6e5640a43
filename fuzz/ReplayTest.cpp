// Replays fuzz/corpus/<target>/ through the fuzzers' own checks: every input that ever failed
// stays a test of the ordinary suite, with no fuzzing engine needed.

#include "fuzz/Checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::fuzz {

// Beside Target's own namespace, where GoogleTest looks for it; CTest names carry what it prints.
void PrintTo(const Target& target, std::ostream* os)
{
    *os << target.name;
}

namespace {

class Replay : public testing::TestWithParam<Target> {};

TEST_P(Replay, EveryCorpusInputPassesTheCheck)
{
    const std::filesystem::path folder = std::filesystem::path(ZELVO_FUZZ_CORPUS) / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        SCOPED_TRACE(entry.path().filename().string());
        try {
            GetParam().check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const CheckFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no input in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Replay, testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zelvo::fuzz
