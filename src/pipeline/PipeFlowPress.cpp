#include "pipeline/PipeFlowPress.h"

#include "pipeline/ReadInputs.h"
#include "pipeline/Head.h"
#include "runtime/Display.h"
#include "runtime/Rounding.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zelvo::pipeline {

using runtime::FormatDisplay;
using runtime::NumberFormat;
using runtime::Outcome;
using runtime::Then;

std::string PipeHBox(int index)
{
    return "txtPipeHText_" + std::to_string(index);
}

std::string PipeHCombo(int index)
{
    return "ComPipeHText_" + std::to_string(index);
}

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kStartFactor = 0.02909;
constexpr double kStartRatio = 0.9;
constexpr double kFactorTolerance = 1e-10;
constexpr double kSolveTolerance = 1e-10;

constexpr const char* kTooLarge = "Input value is too large";
constexpr const char* kPressureCheck =
    "Total Head must be greater than the liquid head at Outlet and Outlet above Inlet overall total";

// Every message of the panel finds the focus already on the box it is about.
Outcome Problem(const std::string& text, const std::string& box)
{
    return Outcome::Refuse(kInputProblemTitle, text, box, Then::FocusFirst);
}

bool IsNumber(const std::string& text, const NumberFormat& format)
{
    return runtime::ParseNumber(text, format).has_value();
}

// The texts a calculation converts are numbers, checked in the order the user meets them: the
// diameter of each section in use, then boxes 0 to 16 by index (those of the sections in use and
// the common rows), then, for a mode, its pair of boxes, either of which will do (`pair` and
// pair + 1; the second is named). The first that fails is refused.
std::optional<Outcome> CheckNumbers(const PipeHTexts& boxes, const NumberFormat& format, int pair = -1)
{
    const int extra = PipeHExtraSections(boxes.ComPipeHText, format);
    for (int s = 0; s <= extra; ++s)
        if (!IsNumber(boxes.ComPipeHText[static_cast<std::size_t>(s)], format))
            return Outcome::NotNumeric(PipeHCombo(s), Then::FocusFirst);
    for (int i = 0; i <= 16; ++i) {
        // Boxes 0 to 11 are the grid, section i % 3; the common rows count with the inlet.
        const int section = i < 12 ? i % 3 : 0;
        if (section <= extra && !IsNumber(boxes.txtPipeHText[static_cast<std::size_t>(i)], format))
            return Outcome::NotNumeric(PipeHBox(i), Then::FocusFirst);
    }
    if (pair >= 0 && !IsNumber(boxes.txtPipeHText[static_cast<std::size_t>(pair)], format) &&
        !IsNumber(boxes.txtPipeHText[static_cast<std::size_t>(pair + 1)], format))
        return Outcome::NotNumeric(PipeHBox(pair + 1), Then::FocusFirst);
    return std::nullopt;
}

// Reads the checked boxes in the hydraulics' order; the first value they cannot use becomes the
// refusal and every later read is skipped.
class Reader {
public:
    explicit Reader(const NumberFormat& format) : format_(format) {}

    std::optional<double> Double(const std::string& text)
    {
        if (refusal)
            return std::nullopt;
        // CheckNumbers has passed every text read here.
        const auto number = runtime::ParseNumber(text, format_);
        assert(number);
        return number ? number->value : 0.0;
    }

    // Held in single precision; with `positive`, zero and below are refused with `positiveText`.
    float Single(const std::string& text, const std::string& box, const char* positiveText = nullptr)
    {
        const auto value = Double(text);
        if (!value)
            return 0.0f;
        if (!runtime::FitsSingle(*value)) {
            refusal = Problem(kTooLarge, box);
            return 0.0f;
        }
        const float held = runtime::StoreSingle(*value);
        if (positiveText && !(held > 0.0f)) {
            refusal = Problem(positiveText, box);
            return 0.0f;
        }
        return held;
    }

    std::int16_t Count(const std::string& text, const std::string& box)
    {
        const auto value = Double(text);
        if (!value)
            return 0;
        const auto count = RoundCount(*value);
        if (!count) {
            refusal = Problem("Number of fittings is out of range", box);
            return 0;
        }
        return *count;
    }

    // Metres of liquid in kPa at the density given.
    double Head(const std::string& text, const std::string& box, double density)
    {
        const auto value = Double(text);
        if (!value)
            return 0.0;
        const double kPa = HeadToKPa(*value, density);
        if (!std::isfinite(kPa))
            refusal = Problem(kTooLarge, box);
        return kPa;
    }

    std::optional<Outcome> refusal;

private:
    const NumberFormat& format_;
};

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// What a pass of the flow solve goes on from: the flow, the losses found at it and the regime
// flags. Nothing else carries from one pass to the next.
struct SolveState {
    double flow;
    double lossSum;
    std::array<float, PipeFlowPress::kSections> regime;
};

// Bit for bit, so that the next pass is sure to be the same too.
bool SameBits(const SolveState& a, const SolveState& b)
{
    if (std::bit_cast<std::uint64_t>(a.flow) != std::bit_cast<std::uint64_t>(b.flow) ||
        std::bit_cast<std::uint64_t>(a.lossSum) != std::bit_cast<std::uint64_t>(b.lossSum))
        return false;
    for (std::size_t s = 0; s < a.regime.size(); ++s)
        if (std::bit_cast<std::uint32_t>(a.regime[s]) != std::bit_cast<std::uint32_t>(b.regime[s]))
            return false;
    return true;
}

// Tells when the solve meets a state it has been in before: from there it goes round the same
// states for ever. Each state is compared with the one kept at the last count of the form
// 2^k - 1 (Brent's cycle finding), so a round is seen within a few of its lengths.
class RoundWatch {
public:
    bool ComesBack(const SolveState& state)
    {
        if (seen_ > 0 && SameBits(state, kept_))
            return true;
        ++seen_;
        if ((seen_ & (seen_ - 1)) == 0)
            kept_ = state;
        return false;
    }

private:
    SolveState kept_{};
    std::uint64_t seen_ = 0;
};

}  // namespace

double TransitionWeight(double re)
{
    return 1.0 / (1.0 + std::exp((re - 3057.2516) / 227.52765));
}

std::int16_t PipeHExtraSections(const std::array<std::string, 3>& diameters, const NumberFormat& format)
{
    std::int16_t extra = 0;
    if (IsNumber(diameters[1], format))
        extra = 1;
    if (IsNumber(diameters[2], format))
        extra = static_cast<std::int16_t>(extra + 1);
    return extra;
}

std::optional<std::int16_t> RoundCount(double value)
{
    const double whole = runtime::RoundHalfEven(value, 0);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::optional<Outcome> PipeFlowPress::PipeHInputs(const PipeHTexts& boxes, const NumberFormat& format)
{
    return TakeInputs(boxes, format, -1);
}

std::optional<Outcome> PipeFlowPress::TakeInputs(const PipeHTexts& boxes, const NumberFormat& format, int pair)
{
    PipeHPi = kPi;
    for (PipeHSec = 0; PipeHSec < kSections; ++PipeHSec)
        PipeHRegime[static_cast<std::size_t>(PipeHSec)] = 0.0f;

    PipeHSecs = PipeHExtraSections(boxes.ComPipeHText, format);
    if (auto refused = CheckNumbers(boxes, format, pair))
        return refused;

    Reader read(format);
    const auto& txt = boxes.txtPipeHText;
    PipeHRoughness = read.Single(txt[13], PipeHBox(13));
    PipeHViscosity = read.Single(txt[14], PipeHBox(14), "Liquid viscosity must be greater than zero");
    PipeHDensity = read.Single(txt[15], PipeHBox(15), "Liquid density must be greater than zero");
    PipeHOutHeadKPa = read.Head(txt[12], PipeHBox(12), PipeHDensity);
    PipeHPipes = read.Double(txt[16]).value_or(0.0);

    const std::int16_t last = PipeHSecs;
    for (PipeHSec = 0; PipeHSec <= last && !read.refusal; ++PipeHSec) {
        const auto s = static_cast<std::size_t>(PipeHSec);
        const int i = PipeHSec;
        PipeHID[s] = read.Single(boxes.ComPipeHText[s], PipeHCombo(i), "Pipe ID must be greater than zero");
        PipeHLength[s] = read.Single(txt[s], PipeHBox(i));
        PipeHTees[s] = read.Count(txt[s + 3], PipeHBox(i + 3));
        PipeHBends[s] = read.Count(txt[s + 6], PipeHBox(i + 6));
        // The fittings' equivalent length is worked in 16 bits too.
        if (!read.refusal && !RoundCount(55.0 * PipeHTees[s] + 12.0 * PipeHBends[s]))
            read.refusal = Problem("Number of fittings is out of range", PipeHBox(i + 3));
        PipeHRiseKPa[s] = read.Head(txt[s + 9], PipeHBox(i + 9), PipeHDensity);
    }
    return read.refusal;
}

double PipeFlowPress::DiameterSquared(int section) const
{
    const double d = static_cast<double>(PipeHID[static_cast<std::size_t>(section)]) / 1000;
    return d * d;
}

PipeHFault PipeFlowPress::IterateFactor(double re, double blendWeight)
{
    const auto s = static_cast<std::size_t>(PipeHSec);
    const double relative = (static_cast<double>(PipeHRoughness) / 3.7) / static_cast<double>(PipeHID[s]);
    const bool blended = blendWeight >= 0.0;
    const double laminarTerm = blended ? std::pow(10.0, -std::sqrt(re) / 16) : 0.0;

    PipeHFf = kStartFactor;
    PipeHRatio = kStartRatio;
    factorPasses = 0;
    while (std::fabs(1 - PipeHRatio) > kFactorTolerance) {
        if (factorPasses == kMaxFactorPasses)
            return PipeHFault::NoFactor;
        ++factorPasses;
        PipeHFf = (1 / PipeHRatio) * PipeHFf;
        const double root = std::sqrt(PipeHFf);
        const double t = blended ? (1 - blendWeight) * laminarTerm +
                                       blendWeight * (relative + 2.512 / re / root)
                                 : relative + 2.51 / re / root;
        // Outside (0, 1) the ratio is no longer positive and the factor has no meaning.
        if (!(t > 0.0 && t < 1.0))
            return PipeHFault::Roughness;
        PipeHRatio = (std::log(t) * (-2)) / std::log(10.0) * root;
    }
    factorComputed_ = true;
    return PipeHFault::None;
}

PipeHFault PipeFlowPress::PipeHFriction()
{
    const auto s = static_cast<std::size_t>(PipeHSec);
    const double q = PipeHFlow;
    const double d = PipeHID[s];
    const double bore = d / 1000;
    const double boreSquared = DiameterSquared(PipeHSec);
    const double length = PipeHLength[s];
    const double density = PipeHDensity;
    const double nu = static_cast<double>(PipeHViscosity) / 1000000;
    float& flag = PipeHRegime[s];
    factorComputed_ = false;

    double velocity = ((q / 3600) * 4 / PipeHPi) / boreSquared;
    const double re = (velocity * bore) / nu;
    PipeHRe[s] = re;
    if (!std::isfinite(re))
        return PipeHFault::TooLarge;

    if (re < 2000 || flag == 2.0f) {
        PipeHLoss[s] = (nu * density * 128 * length * (q / 3600) / PipeHPi) / std::pow(bore, 4);
        if (flag == 1.0f)
            flag = 2.0f;
    }
    if (re >= 2000 && re <= 4000 && flag < 2.0f) {
        if (const PipeHFault fault = IterateFactor(re, TransitionWeight(re)); fault != PipeHFault::None)
            return fault;
        flag = 1.0f;
    }
    if (re > 4000 || flag == 3.0f) {
        if (const PipeHFault fault = IterateFactor(re, -1.0); fault != PipeHFault::None)
            return fault;
        if (flag == 1.0f)
            flag = 3.0f;
    }
    if (re >= 2000 && flag != 2.0f) {
        velocity = ((q / 3600) * 4 / PipeHPi) / boreSquared;
        PipeHLoss[s] = velocity * velocity * (density * PipeHFf * length) / 2 / bore;
    }
    return std::isfinite(PipeHLoss[s]) ? PipeHFault::None : PipeHFault::TooLarge;
}

void PipeFlowPress::PipeHFittings()
{
    const auto s = static_cast<std::size_t>(PipeHSec);
    const double velocity = ((PipeHFlow / 3600) * 4 / PipeHPi) / DiameterSquared(PipeHSec);
    const auto n = static_cast<std::int16_t>(55 * PipeHTees[s] + 12 * PipeHBends[s]);
    // A section with no factor of its own in this call uses the laminar one, never a factor that
    // an earlier section or calculation left behind.
    const double re = PipeHRe[s];
    fittingsFactor = factorComputed_ ? PipeHFf : (re == 0.0 ? 0.0 : 64 / re);
    const double head = n * fittingsFactor * (velocity * velocity) / 2 / 9.81;
    PipeHFitLoss[s] = HeadToKPa(head, PipeHDensity);
}

double PipeFlowPress::Horsepower() const
{
    const double gallons = (PipeHFlow / 0.003785) / 60;
    const double feet = PipeHHeadM * 3.2808;
    return gallons * feet / 3960;
}

void PipeFlowPress::PipeHHorsepower(Outcome& outcome, const NumberFormat& format) const
{
    outcome.Write(PipeHBox(24), FormatDisplay(Horsepower(), "0,0", format));
}

// Friction, fittings and rise of every section in use at `flow`, each section's total in kPa
// added up in PipeHLossSum (solving) or in PipeHInletKPa (one evaluation).
std::optional<Outcome> PipeFlowPress::Sections(double flow, bool solving, const std::string& given)
{
    PipeHFlow = flow;
    double& sum = solving ? PipeHLossSum : PipeHInletKPa;
    sum = 0;
    for (PipeHSec = 0; PipeHSec <= PipeHSecs; ++PipeHSec) {
        const auto s = static_cast<std::size_t>(PipeHSec);
        switch (PipeHFriction()) {
        case PipeHFault::None:
            break;
        case PipeHFault::Roughness:
            return Problem("Pipe roughness is out of range for the pipe ID", PipeHBox(13));
        case PipeHFault::TooLarge:
            return Problem("The flow is too large to calculate", given);
        case PipeHFault::NoFactor:
            return Problem("No friction factor can be found for these inputs", PipeHBox(13));
        }
        PipeHLoss[s] = PipeHLoss[s] / 1000;
        PipeHFittings();
        const double total = PipeHLoss[s] + PipeHFitLoss[s] + PipeHRiseKPa[s];
        if (solving)
            PipeHLoss[s] = total;
        else
            PipeHSecKPa[s] = total;
        sum += total;
    }
    return std::nullopt;
}

Outcome PipeFlowPress::PipeHFlowCalc(const PipeHTexts& boxes, const NumberFormat& format)
{
    if (auto refused = TakeInputs(boxes, format, 17))
        return *refused;

    const double density = PipeHDensity;
    const auto kPa = runtime::ParseNumber(boxes.txtPipeHText[18], format);
    const auto metres = runtime::ParseNumber(boxes.txtPipeHText[17], format);
    const std::string given = kPa ? PipeHBox(18) : PipeHBox(17);
    double p = 0;
    if (kPa) {
        p = kPa->value;
        PipeHInletKPa = p;
        PipeHHeadM = KPaToHead(p, density);
    } else {
        PipeHHeadM = metres->value;
        PipeHInletKPa = p = HeadToKPa(PipeHHeadM, density);
    }
    if (!AllFinite({p, PipeHHeadM}))
        return Problem(kTooLarge, given);

    PipeHRiseSum = 0;
    for (PipeHSec = 0; PipeHSec <= PipeHSecs; ++PipeHSec)
        PipeHRiseSum += PipeHRiseKPa[static_cast<std::size_t>(PipeHSec)];
    if (p - PipeHRiseSum - PipeHOutHeadKPa <= 0)
        return Outcome::Refuse(runtime::kInputErrorTitle, kPressureCheck, PipeHBox(17), Then::FocusFirst);

    PipeHInletKPaIn = p;
    const double available = p - PipeHOutHeadKPa;
    PipeHInletKPa = available;
    if (!(available > 0))
        return Problem("The flow cannot be solved for these inputs: the inlet pressure must be "
                       "greater than the liquid head at Outlet", given);

    // Without length or fittings no section loses pressure at any flow, so no flow balances it.
    bool lossless = true;
    for (std::size_t s = 0; s <= static_cast<std::size_t>(PipeHSecs); ++s)
        lossless = lossless && PipeHLength[s] == 0.0f && 55 * PipeHTees[s] + 12 * PipeHBends[s] == 0;
    if (lossless)
        return Problem("The flow cannot be solved for these inputs: the pipe sections have no "
                       "length and no fittings, so nothing in the line limits the flow", PipeHBox(0));

    // The flow is scaled by the root of available to needed pressure until the two agree.
    PipeHLossSum = available + 0.00001;
    double q = 1000;
    solvePasses = 0;
    // Where 1e-10 kPa lies below the resolution of the pressures, the flow ends up on one value or
    // going round a few, and would only stop at the pass limit; a state met before stops it now.
    RoundWatch watch;
    do {
        if (!(PipeHLossSum > 0) || !std::isfinite(PipeHLossSum))
            return Problem("The flow cannot be solved for these inputs: the fall of the line "
                           "outweighs its losses", given);
        if (solvePasses == kMaxSolvePasses || watch.ComesBack({q, PipeHLossSum, PipeHRegime}))
            return Problem("The flow cannot be solved for these inputs: the calculation does "
                           "not settle", given);
        ++solvePasses;
        q = std::sqrt(available / PipeHLossSum) * q;
        if (auto refused = Sections(q, true, given))
            return *refused;
    } while (std::fabs(PipeHLossSum - available) > kSolveTolerance);

    const double total = PipeHPipes * q;
    const double velocity = ((q / 3600) / PipeHPi) / DiameterSquared(PipeHSecs) * 4;
    if (!AllFinite({total, velocity, Horsepower()}))
        return Problem("The result is too large to show", given);

    Outcome outcome;
    outcome.Write(PipeHBox(18), FormatDisplay(PipeHInletKPaIn, "0", format));
    outcome.Write(PipeHBox(17), FormatDisplay(PipeHHeadM, "0.0", format));
    outcome.Write(PipeHBox(20), FormatDisplay(total, "0", format));
    outcome.Write(PipeHBox(19), FormatDisplay(velocity, "0.00", format));
    for (int s = 0; s <= PipeHSecs; ++s)
        outcome.Write(PipeHBox(21 + s), FormatDisplay(PipeHRe[static_cast<std::size_t>(s)], "0,0", format));
    PipeHHorsepower(outcome, format);
    return outcome;
}

Outcome PipeFlowPress::PipeHPressCalc(const PipeHTexts& boxes, const NumberFormat& format)
{
    if (auto refused = TakeInputs(boxes, format, 19))
        return *refused;

    const double boreSquared = DiameterSquared(PipeHSecs);
    const auto flow = runtime::ParseNumber(boxes.txtPipeHText[20], format);
    const auto speed = runtime::ParseNumber(boxes.txtPipeHText[19], format);
    const std::string given = flow ? PipeHBox(20) : PipeHBox(19);
    double q = 0;
    double v = 0;
    if (flow) {
        if (PipeHPipes == 0)
            return Problem("Number of pipelines must not be zero", PipeHBox(16));
        q = flow->value;
        v = ((q / 3600) * 4 / PipeHPi) / boreSquared / PipeHPipes;
        q = q / PipeHPipes;
    } else {
        v = speed->value;
        q = v * 3600 * PipeHPi * boreSquared / 4;
    }
    PipeHOutletVel = v;
    if (!AllFinite({q, v}))
        return Problem(kTooLarge, given);

    if (auto refused = Sections(q, false, given))
        return *refused;
    const double p = PipeHInletKPa + PipeHOutHeadKPa;
    PipeHInletKPa = p;

    // The head is carried on as shown, to 0.1 m.
    const std::string head = FormatDisplay(KPaToHead(p, PipeHDensity), "0.0", format);
    const auto shown = runtime::ParseNumber(head, format);
    const double total = PipeHPipes * q;
    if (!shown || !AllFinite({p, total}))
        return Problem("The result is too large to show", given);
    PipeHHeadM = shown->value;
    if (!std::isfinite(Horsepower()))
        return Problem("The result is too large to show", given);

    // Written without a trailing zero: 97.4, but 13 rather than 13.0. The pattern's "#" drops the
    // zero in the locale's digits; the separator left bare ("13.") goes too.
    std::string plain = FormatDisplay(PipeHHeadM, "0.#", format);
    if (plain.ends_with(format.decimalPoint))
        plain.erase(plain.size() - format.decimalPoint.size());

    Outcome outcome;
    outcome.Write(PipeHBox(18), FormatDisplay(p, "0", format));
    outcome.Write(PipeHBox(17), plain);
    outcome.Write(PipeHBox(19), FormatDisplay(v, "0.00", format));
    outcome.Write(PipeHBox(20), FormatDisplay(total, "0", format));
    for (int s = 0; s <= PipeHSecs; ++s)
        outcome.Write(PipeHBox(21 + s), FormatDisplay(PipeHRe[static_cast<std::size_t>(s)], "0,0", format));
    PipeHHorsepower(outcome, format);
    return outcome;
}

}  // namespace zelvo::pipeline
