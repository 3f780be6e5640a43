#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::tables {

// Volume correction factor: ASTM D1250-80 Tables 54A, 54B, 54D and DIN 51757 (LPG).

enum class VcfTable { A54, B54, D54, Din51757 };
enum class VcfDecimals { Four = 4, Five = 5 };
// The panel's boxes, by the names the window gives them.
inline constexpr const char* kVcfDensityBox = "txtVCFDENSITY";
inline constexpr const char* kVcfTempBox = "txtVCFTEMP";
inline constexpr const char* kVcfResultBox = "txtVCFRESULT";
inline constexpr const char* kLitresStdBox = "TxtLitresSTD";

using runtime::Message;
using runtime::Outcome;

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
    // Values already read (exact decimal and double of each text); VcfCalculate reads the texts.
    Outcome Vcf54A(const runtime::Number& density, const runtime::Number& temperature,
                      VcfDecimals decimals, const runtime::NumberFormat& format);
    Outcome Vcf54B(const runtime::Number& density, const runtime::Number& temperature,
                      VcfDecimals decimals, const runtime::NumberFormat& format);
    Outcome Vcf54D(const runtime::Number& density, const runtime::Number& temperature,
                      VcfDecimals decimals, const runtime::NumberFormat& format);
    Outcome VcfDin51757(const runtime::Number& density, const runtime::Number& temperature,
                           VcfDecimals decimals, const runtime::NumberFormat& format);

    // The limits of the ASTM tables on the typed values (a NaN is outside them); sets VcfInputError.
    std::optional<Message> VcfInputCheck(double density, double temperature);
    // The density range of DIN 51757, and a temperature that single precision can hold.
    std::optional<Message> VcfDinInputCheck(double density, double temperature);
    // α₁₅ (unless given), Δt, the factor, its rounding and text, from VcfDensity, VcfTemp,
    // VcfAlphaGiven and VcfK0/VcfK1 or VcfAlpha.
    Outcome VcfCompute(VcfDecimals decimals, const runtime::NumberFormat& format);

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
    Outcome RunAstm(AstmGroup group, const runtime::Number& density,
                       const runtime::Number& temperature, VcfDecimals decimals,
                       const runtime::NumberFormat& format);
    Outcome ShowFactor(VcfDecimals decimals, const runtime::NumberFormat& format);
};

// Litres at 15 °C from the factor as the result box shows it (already rounded, so the litres
// agree with what the user reads) and the observed litres, both as typed texts. Writes nothing
// when either text holds no number.
Outcome VcfLitresAt15(std::string_view factorText, std::string_view observedText,
                            const runtime::NumberFormat& format);

// Runs the procedure of the selected table.
Outcome VcfCalculate(T54& module, VcfTable table, std::string_view density,
                        std::string_view temperature, VcfDecimals decimals,
                        const runtime::NumberFormat& format);

}  // namespace zelvo::tables
