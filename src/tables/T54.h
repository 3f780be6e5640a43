#pragma once

#include "runtime/NumericInput.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::tables {

// Volume correction factor: ASTM D1250-80 Tables 54A, 54B, 54D and DIN 51757 (LPG).

enum class VcfTable { A54, B54, D54, Din51757 };
enum class VcfDecimals { Four = 4, Five = 5 };
enum class VcfBox { None, Density, Temperature };

// A refused input: the warning to show and the box the panel then empties and focuses.
struct VcfRefusal {
    std::string title;
    std::string text;
    VcfBox box = VcfBox::None;
};

struct VcfOutcome {
    enum class Kind {
        NotNumeric,  // a box holds no number: the panel shows the numeric-input message only
        Refused,     // see refusal
        Factor       // see factor and text
    };
    Kind kind = Kind::NotNumeric;
    VcfRefusal refusal;
    float factor = 0.0f;  // rounded to the chosen decimals, as held
    std::string text;     // the factor as the result box shows it
};

// Terms of the last Table 54 computation, kept so that every cut can be checked.
struct VcfTerms {
    float p = 0.0f;      // K0/ρ/ρ (or B/ρ/ρ in the 54B transition zone), truncated
    float q = 0.0f;      // K1/ρ, truncated
    float x1 = 0.0f;
    float y = 0.0f;
    float x2 = 0.0f;
    float e = 0.0f;
    float expE = 0.0f;   // exp(e) truncated to 6 decimals, before the display rounding
};

// Module state, owned by the volume correction panel. Every run sets what it reads, so no result
// depends on an earlier run; a refusal changes only VcfInputError.
class T54 {
public:
    // Typed texts, read under the user's locale.
    VcfOutcome Vcf54A(std::string_view density, std::string_view temperature, VcfDecimals decimals,
                      const runtime::NumberFormat& format);
    VcfOutcome Vcf54B(std::string_view density, std::string_view temperature, VcfDecimals decimals,
                      const runtime::NumberFormat& format);
    VcfOutcome Vcf54D(std::string_view density, std::string_view temperature, VcfDecimals decimals,
                      const runtime::NumberFormat& format);
    VcfOutcome VcfDin51757(std::string_view density, std::string_view temperature,
                           VcfDecimals decimals, const runtime::NumberFormat& format);

    // Values already read (exact decimal and double of each text).
    VcfOutcome Vcf54A(const runtime::Number& density, const runtime::Number& temperature,
                      VcfDecimals decimals, const runtime::NumberFormat& format);
    VcfOutcome Vcf54B(const runtime::Number& density, const runtime::Number& temperature,
                      VcfDecimals decimals, const runtime::NumberFormat& format);
    VcfOutcome Vcf54D(const runtime::Number& density, const runtime::Number& temperature,
                      VcfDecimals decimals, const runtime::NumberFormat& format);
    VcfOutcome VcfDin51757(const runtime::Number& density, const runtime::Number& temperature,
                           VcfDecimals decimals, const runtime::NumberFormat& format);

    // The limits of the ASTM tables on the typed values; sets VcfInputError.
    std::optional<VcfRefusal> VcfInputCheck(double density, double temperature);
    // The density range of DIN 51757, and a temperature that single precision can hold.
    std::optional<VcfRefusal> VcfDinInputCheck(double density, double temperature);
    // α₁₅ (unless given), Δt, the factor, its rounding and text, from VcfDensity, VcfTemp,
    // VcfAlphaGiven and VcfK0/VcfK1 or VcfAlpha.
    VcfOutcome VcfCompute(VcfDecimals decimals, const runtime::NumberFormat& format);

    std::string VcfFormat;
    int VcfAlphaGiven = 0;
    float VcfDeltaT = 0.0f;
    float VcfDensity = 0.0f;
    float VcfTemp = 0.0f;
    int VcfInputError = 0;
    float VcfAlpha = 0.0f;
    float VcfK0 = 0.0f;
    float VcfK1 = 0.0f;
    float VcfResult = 0.0f;
    float VcfTransA = 0.0f;
    float VcfTransB = 0.0f;

    VcfTerms terms;

private:
    enum class AstmGroup { A54, B54, D54 };
    VcfOutcome RunAstm(AstmGroup group, const runtime::Number& density,
                       const runtime::Number& temperature, VcfDecimals decimals,
                       const runtime::NumberFormat& format);
    VcfOutcome ShowFactor(VcfDecimals decimals, const runtime::NumberFormat& format);
};

// Litres at 15 °C from the factor as the result box shows it (already rounded, so the litres
// agree with what the user reads) and the observed litres, both as typed texts.
struct LitresOutcome {
    enum class Kind {
        None,      // either text holds no number: nothing is shown
        Litres,    // see text
        TooLarge   // the product leaves the double range: see refusal
    };
    Kind kind = Kind::None;
    std::string text;
    VcfRefusal refusal;
};
LitresOutcome VcfLitresAt15(std::string_view factorText, std::string_view observedText,
                            const runtime::NumberFormat& format);

// Runs the procedure of the selected table.
VcfOutcome VcfCalculate(T54& module, VcfTable table, std::string_view density,
                        std::string_view temperature, VcfDecimals decimals,
                        const runtime::NumberFormat& format);

}  // namespace zelvo::tables
