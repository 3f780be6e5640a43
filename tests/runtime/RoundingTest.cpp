#include "runtime/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <utility>

namespace zelvo::runtime {
namespace {

struct StepRow {
    double value;
    int decimals;
    double expected;
};

void ExpectRows(double (*step)(double, int), std::initializer_list<StepRow> rows)
{
    for (const StepRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << row.value << " at "
                                          << row.decimals);
        EXPECT_EQ(step(row.value, row.decimals), row.expected);
    }
}

// Every step works on the value as held: a float a little above or below a decimal half is no half.
TEST(RoundingTest, RoundHalfEvenOnTheValueAsHeld)
{
    ExpectRows(RoundHalfEven, {
        {static_cast<double>(0.987205f), 5, 0.98721},  // held as 0.98720503
        {static_cast<double>(0.988395f), 5, 0.98839},  // held as 0.98839498
        {static_cast<double>(0.97795f), 4, 0.9779},    // held just below the half
        {static_cast<double>(0.97795f), 5, 0.97795},
        {2.675, 2, 2.68},  // held as 2.67499999…, but × 100 in double precision is 267.5 exactly
        {0.125, 2, 0.12},                               // exact halves go to even
        {0.375, 2, 0.38},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {-3.5, 0, -4.0},
        {0.5, 0, 0.0},
        {1234.567891234, 9, 1234.567891234},
        {0.0000000015, 9, 0.000000002},
    });
}

TEST(RoundingTest, TruncateGoesTowardZero)
{
    ExpectRows(Truncate, {
        {-1.239, 2, -1.23},
        {1.239, 2, 1.23},
        {0.72232034999, 8, 0.72232034},
        {-0.0000000019, 9, -0.000000001},
        {0.29, 2, 0.28},  // 0.29 × 100 is 28.999999999999996 in double precision
        {5.0, 0, 5.0},
    });
}

TEST(RoundingTest, FloorToGoesTowardMinusInfinity)
{
    ExpectRows(FloorTo, {
        {-0.012876985, 8, -0.01287699},
        {0.012876985, 8, 0.01287698},
        {-1.231, 2, -1.24},
        {1.239, 2, 1.23},
    });
}

TEST(RoundingTest, WholeFloorGoesTowardMinusInfinity)
{
    for (const auto& [value, expected] : {std::pair{-2.5, -3.0}, std::pair{2.5, 2.0},
                                          std::pair{-3.0, -3.0}, std::pair{-0.1, -1.0},
                                          std::pair{0.9999999999999999, 0.0}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(WholeFloor(value), expected);
    }
}

TEST(RoundingTest, StoreSingleRoundsToNearestBinary32)
{
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        double value;
        float expected;
    };
    const Row rows[] = {
        {202.7, 202.6999969f},
        {1.0 + 0x1p-24, 1.0f},                 // a tie goes to the even neighbour
        {1.0 + 0x1.8p-23, 1.0f + 0x1p-22f},    // … in either direction
        {1e39, kInf},
        {-1e39, -kInf},
        {0x1.fffffefffffffp127, kMax},         // just short of the halfway point above the largest
        {0x1.ffffffp127, kInf},                // the halfway point itself rounds away
        {1e-46, 0.0f},
        {1e-45, std::numeric_limits<float>::denorm_min()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hexfloat << row.value);
        EXPECT_EQ(StoreSingle(row.value), row.expected);
    }
    EXPECT_EQ(static_cast<double>(StoreSingle(202.7)), 202.69999694824219);
    EXPECT_TRUE(std::isnan(StoreSingle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(RoundingTest, FitsSingleWhenStoringDoesNotOverflow)
{
    struct Row {
        double value;
        bool fits;
    };
    const Row rows[] = {
        {3.4028234e38, true},
        {3.4028235e38, true},   // above the largest float, but rounds down to it
        {3.4028236e38, false},
        {3.5e38, false},
        {-3.5e38, false},
        {0.0, true},
        {1e-50, true},          // underflow to zero is no overflow
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(FitsSingle(row.value), row.fits);
    }
}

}  // namespace
}  // namespace zelvo::runtime
