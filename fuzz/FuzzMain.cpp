// One libFuzzer program per check; ZELVO_FUZZ_CHECK names it (see CMakeLists.txt).

#include "fuzz/Checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        zelvo::fuzz::ZELVO_FUZZ_CHECK(data, size);
    } catch (const zelvo::fuzz::CheckFailure& failure) {
        std::fprintf(stderr, "check failed: %s\n", failure.what());
        std::abort();  // libFuzzer keeps the input as a crash
    }
    return 0;
}
