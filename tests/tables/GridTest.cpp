/*
 * Tests HalfStepGrid, which counts a parsed number in half-units of its last kept decimal.
 */
#include "tables/Grid.h"

#include "runtime/NumericInput.h"

#include <gtest/gtest.h>

using zelvo::tables::HalfStepGrid;
using zelvo::tables::UpperQuarter;

namespace {

struct GridRow {
    const char* typed;
    int decimals;
    UpperQuarter rule;
    std::int64_t halfSteps;
};

TEST(HalfStepGrid, BringsTypedDecimalsOntoTheGrid)
{
    const auto up = UpperQuarter::StepsUp;
    const auto half = UpperQuarter::StaysOnHalf;
    // With 0 decimals a half-step is 0.5, so 850.25 gives 1701 and 850.24 falls to 1700. On the
    // upper quarter, 850.75 gives 1702 with StepsUp but stays at 1701 with StaysOnHalf. Negatives
    // round by magnitude: -5.325 gives -107.
    const GridRow rows[] = {
        {"850.24", 0, up, 1700},  {"850.25", 0, up, 1701},  {"850.74", 0, up, 1701},
        {"850.75", 0, up, 1702},  {"850.75", 0, half, 1701}, {"850.76", 0, half, 1702},
        {"20.32", 1, up, 406},    {"20.325", 1, up, 407},    {"20.37", 1, up, 407},
        {"20.375", 1, up, 408},   {"20.375", 1, half, 407},  {"20.3", 1, up, 406},
        {"20.05", 1, up, 401},    {"15.02", 1, up, 300},     {"-5.37", 1, up, -107},
        {"-5.32", 1, up, -106},   {"-5.325", 1, up, -107},   {"-0.07", 1, up, -1},
        {"0", 1, up, 0},          {"8.5025E2", 0, up, 1701}, {"1E+30", 0, up, INT64_C(1) << 61},
        {"0.0000001", 1, up, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        auto number = zelvo::runtime::ParseNumber(row.typed, {});
        ASSERT_TRUE(number);
        EXPECT_EQ(HalfStepGrid(number->exact, row.decimals, row.rule), row.halfSteps);
    }
}

}  // namespace
