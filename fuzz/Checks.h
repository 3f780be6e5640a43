#pragma once

// Property checks over arbitrary input, shared by the libFuzzer programs (FuzzMain.cpp) and the
// replay of fuzz/corpus/ in the ordinary test suite (ReplayTest.cpp). A check that finds a fault
// throws CheckFailure: under libFuzzer that ends the run and keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zelvo::fuzz {

struct CheckFailure : std::logic_error {
    using std::logic_error::logic_error;
};

// Each reads its first byte(s) as choices (locale format, pattern, table) and the rest as text
// or value bits; see the *Checks.cpp beside this header.
void CheckParseNumber(const std::uint8_t* data, std::size_t size);
void CheckReadLeadingNumber(const std::uint8_t* data, std::size_t size);
void CheckFormatDisplay(const std::uint8_t* data, std::size_t size);
void CheckFormatDisplaySingle(const std::uint8_t* data, std::size_t size);
void CheckVcfCalculate(const std::uint8_t* data, std::size_t size);
void CheckDens53Calc(const std::uint8_t* data, std::size_t size);
void CheckHeadCalc(const std::uint8_t* data, std::size_t size);
void CheckSurgeCalc(const std::uint8_t* data, std::size_t size);
void CheckPipeVolCalc(const std::uint8_t* data, std::size_t size);
void CheckConversions(const std::uint8_t* data, std::size_t size);
void CheckPipeFlowPress(const std::uint8_t* data, std::size_t size);
void CheckDateCalc(const std::uint8_t* data, std::size_t size);

// Every target: its name is its corpus folder (fuzz/corpus/<name>/) and its program (fuzz_<name>).
struct Target {
    const char* name;
    void (*check)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {
    {"ParseNumber", &CheckParseNumber},
    {"ReadLeadingNumber", &CheckReadLeadingNumber},
    {"FormatDisplay", &CheckFormatDisplay},
    {"FormatDisplaySingle", &CheckFormatDisplaySingle},
    {"VcfCalculate", &CheckVcfCalculate},
    {"Dens53Calc", &CheckDens53Calc},
    {"HeadCalc", &CheckHeadCalc},
    {"SurgeCalc", &CheckSurgeCalc},
    {"PipeVolCalc", &CheckPipeVolCalc},
    {"Conversions", &CheckConversions},
    {"PipeFlowPress", &CheckPipeFlowPress},
    {"DateCalc", &CheckDateCalc},
};

}  // namespace zelvo::fuzz
