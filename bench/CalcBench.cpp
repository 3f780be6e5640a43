// Each calculation as a click runs it: the box texts in, read under the locale the way the window
// reads them (QLocale::toDouble), and the texts to write out. en_US, pinned.
//   calc-bench [Google Benchmark options]     e.g. --benchmark_repetitions=10
#include "conversions/Conversions.h"
#include "pipeline/Capacity.h"
#include "pipeline/Head.h"
#include "pipeline/surge.h"
#include "tables/T53.h"
#include "tables/T54.h"
#include "ui/LocaleNumbers.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using zelvo::runtime::Outcome;
using zelvo::ui::CurrentNumberFormat;

// A benchmark of a calculation that refuses, or writes nothing, measures the wrong path.
template <typename Run>
void Measure(benchmark::State& state, Run run)
{
    // The first call runs outside the timed loop, so its cost never enters the reported times;
    // only the loop below is measured.
    const Outcome first = run();
    if (first.texts.empty() || !first.messages.empty()) {
        state.SkipWithError("the calculation wrote no result");
        return;
    }
    for (auto _ : state) {
        Outcome outcome = run();
        // DoNotOptimize keeps the compiler from dropping a call whose outcome is otherwise unused.
        benchmark::DoNotOptimize(outcome);
    }
}

void Vcf(benchmark::State& state, zelvo::tables::VcfTable table, std::string density, std::string temperature)
{
    // The module is built once, outside the lambda, and captured by reference, so its construction
    // is not timed and every iteration reuses the same object.
    zelvo::tables::T54 module;
    Measure(state, [&] {
        // CurrentNumberFormat() is called inside the lambda, so reading the number format is part
        // of each timed run, as it is on a click.
        return zelvo::tables::VcfCalculate(module, table, density, temperature, zelvo::tables::VcfDecimals::Four,
                                           CurrentNumberFormat());
    });
}

void Dens53(benchmark::State& state, zelvo::tables::T53Table table, std::string density, std::string temperature)
{
    zelvo::tables::T53 module;
    Measure(state, [&] { return module.Dens53Calc(density, temperature, table, true, CurrentNumberFormat()); });
}

// The typed boxes by index, the first one clicked, the rest of the panel's boxes empty.
void Conversion(benchmark::State& state, zelvo::conversions::ConvCategory category,
                std::vector<std::pair<int, std::string>> typed)
{
    zelvo::conversions::Conversions module;
    zelvo::conversions::ConvView view;
    view.category = category;
    // Each index is a position in view.texts, and indexes from different categories do not overlap
    // in the captures below.
    for (auto& [box, text] : typed)
        view.texts[static_cast<std::size_t>(box)] = std::move(text);
    // This click is made once, before timing, so only cmdConvCalc_Click is measured. It reads
    // typed.front(), so typed must not be empty; every capture below gives at least one box.
    module.txtConvText_Click(typed.front().first, view.texts, CurrentNumberFormat());  // the box typed in
    Measure(state, [&] { return module.cmdConvCalc_Click(view, CurrentNumberFormat()); });
}

void Capacity(benchmark::State& state)
{
    const std::string length = "1000", outside = "219.1", wall = "8.18", internal;
    // The strings are captured by reference and outlive every timed call, because Measure returns
    // before this function does.
    Measure(state, [&] {
        return zelvo::pipeline::PipeVolCalc({length, outside, wall, internal}, CurrentNumberFormat());
    });
}

void Surge(benchmark::State& state)
{
    const std::array<std::string, 4> texts = {"1000", "254.5", "850", "1300"};
    // The views point into texts, so texts must stay alive and unchanged while Measure runs.
    const std::array<std::string_view, 4> views = {texts[0], texts[1], texts[2], texts[3]};
    Measure(state, [&] { return zelvo::pipeline::SurgeCalc(views, CurrentNumberFormat()); });
}

void Head(benchmark::State& state)
{
    const std::string height = "25.5", density = "850.3";
    Measure(state, [&] { return zelvo::pipeline::HeadCalc(height, density, CurrentNumberFormat()); });
}

using zelvo::conversions::ConvCategory;
using zelvo::tables::T53Table;
using zelvo::tables::VcfTable;

// BENCHMARK_CAPTURE passes the trailing arguments after the State. Each line is therefore one
// named case of the same calculation, with its own table and texts.
BENCHMARK_CAPTURE(Vcf, Table54A, VcfTable::A54, "850.5", "25.5");
BENCHMARK_CAPTURE(Vcf, Table54B, VcfTable::B54, "780.2", "32.7");
BENCHMARK_CAPTURE(Vcf, Table54D, VcfTable::D54, "875.0", "40.0");
BENCHMARK_CAPTURE(Vcf, Din51757, VcfTable::Din51757, "540.0", "-5.0");
BENCHMARK_CAPTURE(Dens53, Table53A, T53Table::A, "850.3", "30.0");
BENCHMARK_CAPTURE(Dens53, Table53B, T53Table::B, "780.2", "32.7");
BENCHMARK_CAPTURE(Dens53, Table53D, T53Table::D, "875.0", "40.0");
// The pair listed first is the box that is clicked; any other pairs fill further boxes of the same
// panel.
BENCHMARK_CAPTURE(Conversion, StandardVolume3Boxes, ConvCategory::SVol, {{0, "1000"}, {1, "850.3"}});
BENCHMARK_CAPTURE(Conversion, Volume6Boxes, ConvCategory::Vol, {{5, "100"}});
BENCHMARK_CAPTURE(Conversion, Weight4Boxes, ConvCategory::Weight, {{9, "1"}});
BENCHMARK_CAPTURE(Conversion, Gravity3Boxes, ConvCategory::Gravity, {{13, "850.3"}});
BENCHMARK_CAPTURE(Conversion, Pressure6Boxes, ConvCategory::Press, {{17, "14.7"}});
BENCHMARK_CAPTURE(Conversion, Temperature2Boxes, ConvCategory::Temp, {{28, "15.5"}});
BENCHMARK_CAPTURE(Conversion, Length6Boxes, ConvCategory::Lngth, {{27, "1234.5"}});
BENCHMARK(Capacity);
BENCHMARK(Surge);
BENCHMARK(Head);

}  // namespace

int main(int argc, char** argv)
{
    // This is set before any benchmark runs, so every case reads '.' as the decimal point,
    // whatever the machine's own locale is. The texts above rely on that.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    // Any argument the library does not recognize ends the program with status 1 before any
    // benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
