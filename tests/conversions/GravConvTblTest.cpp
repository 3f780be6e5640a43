#include "conversions/GravConvTbl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zelvo::conversions {
namespace {

TEST(GravConvTbl, HoldsTheTellingRowsOfTheDensityTable)
{
    struct Row {
        int density;
        double api;
    };
    const Row rows[] = {{654, 84.83}, {683, 75.63}, {770, 52.20}, {771, 51.96}, {787, 48.22}, {788, 47.99},
                        {800, 45.29}, {838, 37.27}, {839, 37.07}, {1000, 9.91}, {1074, 0.17}, {1075, 0.04}};
    const GravConvTbl& t = GravConvTblFill();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.density);
        EXPECT_EQ(t.DensAPITbl[static_cast<std::size_t>(row.density - 654)], row.api);
    }
}

TEST(GravConvTbl, HoldsTheTellingRowsOfTheTwoApiTables)
{
    struct Row {
        int tenths;
        double density;
        double pounds;
    };
    const Row rows[] = {{0, 1075.3, 8.962},  {1, 1074.5, 8.955},   {100, 999.4, 8.328}, {300, 875.7, 7.296},
                        {442, 805.0, 6.705}, {500, 779.3, 6.491},  {510, 775.1, 6.455}, {711, 698.2, 5.814},
                        {849, 653.8, 5.442}, {850, 653.5, 5.440}};
    const GravConvTbl& t = GravConvTblFill();
    for (const Row& row : rows) {
        SCOPED_TRACE("API tenths " + std::to_string(row.tenths));
        EXPECT_EQ(t.APIDensTbl[static_cast<std::size_t>(row.tenths)], row.density);
        EXPECT_EQ(t.APILbGalTbl[static_cast<std::size_t>(row.tenths)], row.pounds);
    }
}

// Every entry is a number of exactly its decimals, and each table falls strictly, by steps in
// its range, so an interpolation between neighbours never divides by zero.
TEST(GravConvTbl, EveryEntryHasItsDecimalsAndEveryTableFallsByStepsInItsRange)
{
    struct Table {
        const char* name;
        const double* entries;
        std::size_t size;
        int decimals;
        double first;
        double last;
        double minStep;
        double maxStep;
    };
    const GravConvTbl& t = GravConvTblFill();
    const Table tables[] = {
        {"DensAPITbl", t.DensAPITbl.data(), t.DensAPITbl.size(), 2, 84.83, 0.04, 0.12, 0.34},
        {"APIDensTbl", t.APIDensTbl.data(), t.APIDensTbl.size(), 1, 1075.3, 653.5, 0.3, 0.9},
        {"APILbGalTbl", t.APILbGalTbl.data(), t.APILbGalTbl.size(), 3, 8.962, 5.440, 0.002, 0.007},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(table.entries[0], table.first);
        EXPECT_EQ(table.entries[table.size - 1], table.last);
        const double scale = std::pow(10.0, table.decimals);
        for (std::size_t n = 0; n < table.size; ++n) {
            SCOPED_TRACE(n);
            const double units = table.entries[n] * scale;
            EXPECT_EQ(table.entries[n], std::nearbyint(units) / scale);
            if (n + 1 == table.size)
                continue;
            const double step = table.entries[n] - table.entries[n + 1];
            EXPECT_GT(step, table.minStep - 0.5 / scale);
            EXPECT_LT(step, table.maxStep + 0.5 / scale);
        }
    }
}

// The density table and the API-keyed density table come from two different rules that invert
// each other: reading the API of every density key back through the other table lands within
// the two tables' roundings of that key.
TEST(GravConvTbl, DensityAndApiTablesAgreeBothWays)
{
    const GravConvTbl& t = GravConvTblFill();
    for (int n = 0; n + 1 < GravConvTbl::kDensRows; ++n) {
        SCOPED_TRACE(654 + n);
        const double api = t.DensAPITbl[static_cast<std::size_t>(n)];
        const auto j = static_cast<std::size_t>(std::floor(api * 10));
        const double g = api * 10 - static_cast<double>(j);
        const double back = t.APIDensTbl[j] - (t.APIDensTbl[j] - t.APIDensTbl[j + 1]) * g;
        EXPECT_NEAR(back, 654.0 + n, 0.15);
    }
}

}  // namespace
}  // namespace zelvo::conversions
