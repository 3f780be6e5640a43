// One mode-0 solve of each worked line, and the slowest: 206 kPa against a static head of
// 205.94 kPa, which takes some 83,000 passes and must stay well under 200 ms. Then two heads so
// large that the losses cannot come within the tolerance, whose refusal must come as quickly.
#include "pipeline/PipeFlowPress.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using zelvo::pipeline::PipeFlowPress;
using zelvo::pipeline::PipeHTexts;

const zelvo::runtime::NumberFormat kFormat{".", ",", 3};

PipeHTexts Line(bool twoSections, std::vector<std::pair<int, std::string>> boxes)
{
    PipeHTexts t{{"102.3", twoSections ? "77.9" : "Select or Input", "Select or Input"},
                 {"1000", "500", "", "2", "0", "0", "4", "2", "0", "5", "10", "0", "0", "0.15", "10", "840.0", "1"}};
    if (!twoSections)
        t.txtPipeHText[3] = t.txtPipeHText[6] = t.txtPipeHText[9] = "0";
    for (auto& [i, text] : boxes)
        t.txtPipeHText[static_cast<std::size_t>(i)] = std::move(text);
    return t;
}

// Every box of the grid and the common rows holds `common`; the head is in box 17.
PipeHTexts Uniform(std::array<std::string, 3> diameters, const std::string& common, std::string head)
{
    PipeHTexts t{std::move(diameters), {}};
    for (int i = 0; i <= 16; ++i)
        t.txtPipeHText[static_cast<std::size_t>(i)] = common;
    t.txtPipeHText[17] = std::move(head);
    return t;
}

void Solve(benchmark::State& state, const PipeHTexts& boxes)
{
    PipeFlowPress module;
    for (auto _ : state) {
        auto outcome = module.PipeHFlowCalc(boxes, kFormat);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["passes"] = static_cast<double>(module.solvePasses);
}

void OneSection500kPa(benchmark::State& state)
{
    Solve(state, Line(false, {{18, "500"}}));
}
void TwoSections802kPa(benchmark::State& state)
{
    Solve(state, Line(true, {{18, "802.126"}}));
}
void TwoSections80m(benchmark::State& state)
{
    Solve(state, Line(true, {{17, "80"}}));
}
void TwoSections80mTwoLines(benchmark::State& state)
{
    Solve(state, Line(true, {{17, "80"}, {16, "2"}}));
}
void NearStaticHead210kPa(benchmark::State& state)
{
    Solve(state, Line(true, {{18, "210"}, {12, "10"}}));
}
void NearStaticHead206kPa(benchmark::State& state)
{
    Solve(state, Line(true, {{18, "206"}, {12, "10"}}));
}
// One section of 300 mm and 1000 m, the liquid and outlet as the panel starts.
void Unsettled63000m(benchmark::State& state)
{
    PipeHTexts t = Line(false, {{17, "63000"}});
    t.ComPipeHText[0] = "300";
    Solve(state, t);
}
void UnsettledThreeWideSections(benchmark::State& state)
{
    Solve(state, Uniform({"1000000", "1000000", "1000000"}, "59", "1000000"));
}

BENCHMARK(OneSection500kPa)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoSections802kPa)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoSections80m)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoSections80mTwoLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(NearStaticHead210kPa)->Unit(benchmark::kMillisecond);
BENCHMARK(NearStaticHead206kPa)->Unit(benchmark::kMillisecond);
BENCHMARK(Unsettled63000m)->Unit(benchmark::kMillisecond);
BENCHMARK(UnsettledThreeWideSections)->Unit(benchmark::kMillisecond);

}  // namespace
