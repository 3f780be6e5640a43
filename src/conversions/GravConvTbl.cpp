#include "conversions/GravConvTbl.h"

#include "runtime/Rounding.h"

#include <cmath>

namespace zelvo::conversions {

namespace {

using runtime::RoundHalfEven;

constexpr double kWater60F = 999.012;  // kg/m³
constexpr double kDelta = 5.0 / 9.0;   // 60 °F − 15 °C in kelvin

// Relative density 60/60 °F from API gravity and back.
double RelativeDensity(double api)
{
    return 141.5 / (api + 131.5);
}

double Api(double relativeDensity)
{
    return 141.5 / relativeDensity - 131.5;
}

// Thermal expansion coefficient of the generalised product group a density at 15 °C falls in.
double Alpha(double rho)
{
    if (rho < 770.5)
        return 346.4228 / (rho * rho) + 0.4388 / rho;
    if (rho < 787.5)
        return -0.0033631 + 2680.3206 / (rho * rho);
    if (rho < 839.0)
        return 594.5418 / (rho * rho);
    return 186.9696 / (rho * rho) + 0.4862 / rho;
}

// Volume correction from 15 °C to 60 °F, to 7 decimals. No factor, and no table entry below,
// lies near a decimal half, so halves to even give the same values as halves up.
double Vcf(double rho)
{
    const double a = Alpha(rho);
    return RoundHalfEven(std::exp(-a * kDelta * (1.0 + 0.8 * a * kDelta)), 7);
}

double DensityToApi(double rho15)
{
    const double rho60 = rho15 * Vcf(rho15);
    return Api(rho60 / kWater60F);
}

// The density at 15 °C whose density at 60 °F is rho60, by fixed-point iteration.
double Density15(double rho60)
{
    double rho = rho60;
    for (;;) {
        const double next = rho60 / Vcf(rho);
        if (std::fabs(next - rho) < 0.000001)
            return next;
        rho = next;
    }
}

// Apparent weight in air: 1.217 kg/m³ of air buoyancy, brass weights of 8400 kg/m³.
double PoundsPerGallon(double api)
{
    // m³ per US gallon over kg per pound (0.003785411784 / 0.45359237), as the table rounds it.
    constexpr double kPoundsPerGallonPerKgPerM3 = 0.008345404452;
    return (RelativeDensity(api) * kWater60F - 1.217) * kPoundsPerGallonPerKgPerM3 /
           (1.0 - 1.217 / 8400.0);
}

GravConvTbl Build()
{
    GravConvTbl t;
    for (int n = 0; n < GravConvTbl::kDensRows; ++n)
        t.DensAPITbl[n] = RoundHalfEven(DensityToApi(654.0 + n), 2);
    for (int n = 0; n < GravConvTbl::kApiRows; ++n) {
        const double api = n / 10.0;
        t.APIDensTbl[n] = RoundHalfEven(Density15(RelativeDensity(api) * kWater60F), 1);
        t.APILbGalTbl[n] = RoundHalfEven(PoundsPerGallon(api), 3);
    }
    // The published table holds 775.1 here, one tenth above its own rule.
    t.APIDensTbl[510] = 775.1;
    return t;
}

}  // namespace

const GravConvTbl& GravConvTblFill()
{
    static const GravConvTbl tables = Build();
    return tables;
}

}  // namespace zelvo::conversions
