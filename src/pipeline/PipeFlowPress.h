#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zelvo::pipeline {

// The names of the boxes the calculation reads and writes: txtPipeHText_<index>, 0 to 24, and
// the diameter boxes ComPipeHText_<index>, 0 to 2.
std::string PipeHBox(int index);
std::string PipeHCombo(int index);

// The texts of the pipe flow panel's boxes, as the user left them: the three diameter boxes
// ComPipeHText_0..2 and txtPipeHText_0..24 (17 to 20 are the pressure and rate pair boxes).
struct PipeHTexts {
    std::array<std::string, 3> ComPipeHText;
    std::array<std::string, 25> txtPipeHText;
};

// Why a section's hydraulics could not be computed.
enum class PipeHFault {
    None,
    Roughness,  // the Colebrook bracket left (0, 1): roughness too large, or negative, for the bore
    TooLarge,   // a velocity, Reynolds number or loss beyond the double range
    NoFactor    // the friction factor did not settle within its pass limit
};

// Flow and pressure of up to three pipe sections in series, repeated in identical pipelines in
// parallel. The object is the module state: it lives as long as its panel, and what one
// calculation leaves (the friction factor, the sections no longer in use) stays for the next.
class PipeFlowPress {
public:
    static constexpr std::int16_t kSections = 3;
    static constexpr long kMaxSolvePasses = 200000;
    static constexpr int kMaxFactorPasses = 1000;

    // Each mode first refuses a text it would convert that is no number, in the order the user
    // meets the boxes (the diameters in use, boxes 0 to 16 of the sections in use, then its own
    // pair of boxes), then a value the hydraulics cannot use. The focus goes to the box a
    // message is about before the message is shown.

    // Mode 0: the flow that the inlet pressure in box 18 (kPa) or 17 (m) drives. Box 18 governs
    // when both hold numbers.
    runtime::Outcome PipeHFlowCalc(const PipeHTexts& boxes, const runtime::NumberFormat& format);
    // Mode 1: the inlet pressure that the total flow in box 20 or the velocity in box 19 needs.
    // Box 20 governs when both hold numbers.
    runtime::Outcome PipeHPressCalc(const PipeHTexts& boxes, const runtime::NumberFormat& format);

    // Takes the inputs into the state and resets the regime flags. A refusal when a text is no
    // number (in the modes' order, without their pair of boxes) or a value is one the hydraulics
    // cannot use; the state is then partly taken.
    std::optional<runtime::Outcome> PipeHInputs(const PipeHTexts& boxes,
                                                const runtime::NumberFormat& format);
    // Section PipeHSec at PipeHFlow: velocity, Reynolds number, regime, friction loss in Pa.
    PipeHFault PipeHFriction();
    // Section PipeHSec at PipeHFlow: fittings loss in kPa; right after PipeHFriction.
    void PipeHFittings();
    // The hydraulic horsepower of one pipeline into box 24.
    void PipeHHorsepower(runtime::Outcome& outcome, const runtime::NumberFormat& format) const;

    double PipeHPi = 0.0;
    std::int16_t PipeHSecs = 0;
    std::int16_t PipeHSec = 0;
    float PipeHRoughness = 0.0f;
    float PipeHViscosity = 0.0f;
    float PipeHDensity = 0.0f;
    double PipeHOutHeadKPa = 0.0;
    double PipeHPipes = 0.0;
    std::array<float, kSections> PipeHID{};
    std::array<float, kSections> PipeHLength{};
    std::array<std::int16_t, kSections> PipeHTees{};
    std::array<std::int16_t, kSections> PipeHBends{};
    std::array<double, kSections> PipeHRiseKPa{};
    std::array<float, kSections> PipeHRegime{};
    double PipeHFlow = 0.0;
    std::array<double, kSections> PipeHRe{};
    std::array<double, kSections> PipeHLoss{};
    std::array<double, kSections> PipeHFitLoss{};
    double PipeHFf = 0.0;
    double PipeHRatio = 0.0;
    double PipeHHeadM = 0.0;
    double PipeHInletKPa = 0.0;
    double PipeHInletKPaIn = 0.0;
    double PipeHOutletVel = 0.0;
    double PipeHLossSum = 0.0;
    double PipeHRiseSum = 0.0;
    std::array<double, kSections> PipeHSecKPa{};

    // For following a calculation: passes of the last mode-0 solve and of the last friction
    // factor iteration, and the factor the last PipeHFittings used.
    long solvePasses = 0;
    int factorPasses = 0;
    double fittingsFactor = 0.0;

private:
    // Whether the last PipeHFriction computed a factor (its fittings use it) or not (they use
    // the laminar 64 / Re of the section).
    bool factorComputed_ = false;

    // PipeHInputs, with a mode's pair of boxes (pair and pair + 1; -1 for none) checked too.
    std::optional<runtime::Outcome> TakeInputs(const PipeHTexts& boxes, const runtime::NumberFormat& format,
                                               int pair);
    double DiameterSquared(int section) const;
    double Horsepower() const;
    PipeHFault IterateFactor(double re, double blendWeight);
    // `given` names the box the pressure or rate came from, for a refusal.
    std::optional<runtime::Outcome> Sections(double flow, bool solving, const std::string& given);
};

// The weight of the Colebrook term in the transition band's blend, 0.99 at Re 2000 down to 0.016
// at Re 4000.
double TransitionWeight(double re);

// How many sections follow the first: one for each of the second and third diameter boxes that
// holds a number.
std::int16_t PipeHExtraSections(const std::array<std::string, 3>& diameters,
                                const runtime::NumberFormat& format);

// The count a box's number gives: whole, halves to even; nothing when it leaves 16 bits.
std::optional<std::int16_t> RoundCount(double value);

}  // namespace zelvo::pipeline
