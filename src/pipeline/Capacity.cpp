/*
 * Works out the internal volume of a pipe in litres from its length and diameters, and fills the
 * pipe boxes from a table of standard sizes. PipeSizeTexts writes the texts for one PipeSizeTbl
 * row. PipeVolCalc parses the boxes, refuses missing or inconsistent input with the box to focus,
 * and writes the litres and, when it works it out, the internal diameter. PlainDecimal formats the
 * numbers both of them write.
 */
#include "pipeline/Capacity.h"

#include "pipeline/ReadInputs.h"
#include "runtime/Display.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>

namespace zelvo::pipeline {

// Columns: inch size, nominal bore, then outside diameter, wall and internal diameter in
// millimetres, as PipeVolCalc divides by 1000.
const std::array<PipeSize, 16> PipeSizeTbl = {{
    {"¾", "20", 26.7, 2.87, 20.9},
    {"1", "25", 33.4, 3.38, 26.6},
    {"2", "50", 60.3, 3.91, 52.5},
    {"2½", "65", 73.0, 5.16, 62.7},
    {"3", "80", 88.9, 5.49, 77.9},
    {"4", "100", 114.3, 6.02, 102.3},
    {"6", "150", 168.3, 7.11, 154.1},
    {"8", "200", 219.1, 8.18, 202.7},
    {"10", "250", 273.1, 9.27, 254.5},
    {"12", "300", 323.9, 9.53, 304.8},
    {"14", "350", 355.6, 9.53, 336.6},
    {"16", "400", 406.4, 9.53, 387.4},
    {"18", "450", 457.0, 9.53, 438.2},
    {"20", "500", 508.0, 9.53, 489.0},
    {"24", "600", 610.0, 9.53, 590.6},
    {"36", "900", 914.0, 9.53, 895.4},
}};

namespace {

constexpr const char* kLength = "TxtPipevolLngth";
constexpr const char* kOutside = "TxtPipevolOD";
constexpr const char* kWall = "TxtPipevolWall";
constexpr const char* kInternal = "TxtPipevolID";
constexpr const char* kLitres = "TxtPipevolLtrs";
constexpr const char* kNominal = "TxtPipevolNom";
constexpr const char* kDiameterPattern = "#####.0";

// The inch size and nominal bore, closed by `close`.
std::string Nominal(const PipeSize& size, const char* close)
{
    // For example, the 2 inch row with "NB)" gives 2"NB (50NB).
    return std::string(size.inch) + "\"NB (" + size.nb + close;
}

runtime::Outcome Problem(const char* text, const char* box)
{
    return runtime::Outcome::Refuse(kInputProblemTitle, text, box, runtime::Then::Focus);
}

}  // namespace

std::string PipeSizeCaption(const PipeSize& size)
{
    return Nominal(size, "NB)");
}

runtime::Outcome PipeSizeTexts(int index, const runtime::NumberFormat& format)
{
    // Precondition: index picks a row of PipeSizeTbl, 0 to 15.
    assert(index >= 0 && index < static_cast<int>(PipeSizeTbl.size()));
    const PipeSize& size = PipeSizeTbl[static_cast<std::size_t>(index)];
    runtime::Outcome texts;
    // Choosing a size also resets the length box to 1.
    texts.Write(kLength, runtime::FormatDesignNumber("1", format));
    // The nominal box has a blank before ")", unlike the option captions.
    texts.Write(kNominal, Nominal(size, "NB )"));
    texts.Write(kWall, PlainDecimal(size.wall, format));
    texts.Write(kInternal, runtime::FormatDisplay(size.internal, kDiameterPattern, format));
    texts.Write(kOutside, runtime::FormatDisplay(size.outside, kDiameterPattern, format));
    return texts;
}

runtime::Outcome PipeVolCalc(const PipeVolInputs& inputs, const runtime::NumberFormat& format)
{
    const auto length = runtime::ParseNumber(inputs.length, format);
    if (!length)
        return Problem("Pipeline length required", kLength);
    const auto outside = runtime::ParseNumber(inputs.outside, format);
    const auto wall = runtime::ParseNumber(inputs.wall, format);
    const auto typed = runtime::ParseNumber(inputs.internal, format);
    // The wall check comes first and applies only when no internal diameter is typed. For example,
    // an outside diameter of 60.3 with a wall of 31 is refused, because 62 > 60.3; a wall of
    // exactly half the outside diameter passes and gives an internal diameter of 0.
    if (outside && wall && !typed && outside->value < 2 * wall->value)
        return Problem("Invalid pipeline shell thickness", kWall);
    if (!typed && !outside)
        return Problem("Pipeline ID or Nominal dimensions required", kInternal);
    // An outside diameter alone gives no internal diameter: the wall is what is missing.
    if (!typed && !wall)
        return Problem("Pipeline ID or Nominal dimensions required", kWall);

    runtime::Outcome outcome;
    double internal = 0;
    // A typed internal diameter wins: the outside diameter and wall are then not used.
    if (typed) {
        internal = typed->value;
    } else {
        // Worked out, written, and read back: the volume uses the diameter the user sees.
        std::string text = PlainDecimal(outside->value - 2 * wall->value, format);
        const auto shown = runtime::ParseNumber(text, format);
        if (!shown)
            return TooLarge();
        internal = shown->value;
        outcome.Write(kInternal, std::move(text));
    }

    // For example, an internal diameter of 52.5 mm and a length of 100 give 0.0525² × π / 4 × 100
    // = 0.216475, then 216.475 litres, shown by the pattern as 216.
    const double d = std::pow(internal / 1000, 2);
    double a = d * 3.14159265358979;
    a = a / 4;
    const double v = a * length->value;
    const double litres = v * 1000;
    // Huge inputs can overflow to infinity, which is refused rather than shown.
    if (!std::isfinite(litres))
        return TooLarge();
    outcome.Write(kLitres, runtime::FormatDisplay(litres, "#,###,###,###", format));
    return outcome;
}

std::string PlainDecimal(double value, const runtime::NumberFormat& format)
{
    char digits[32];
    // General form at 15 significant digits: the shortest text, trailing zeros dropped.
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15).ptr;
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    const auto exponent = text.find('e');
    // Plain text gets the locale's digits and signs; exponent form keeps ASCII digits and only
    // swaps the decimal point, writing the exponent as 1E+20.
    if (exponent == std::string_view::npos) {
        // Exactly its decimals, in the locale's digits and signs; a zero shows no sign.
        return runtime::FormatDesignNumber(text, format);
    }
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += format.decimalPoint;
        else if (c == 'e')
            out += 'E';
        else
            out += c;
    }
    return out;
}

}  // namespace zelvo::pipeline
