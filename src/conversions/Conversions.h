#pragma once

#include "conversions/ConvGroups.h"
#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::conversions {

// The texts of the value boxes by index (ConvGroups.h says which box is which).
using ConvTexts = std::array<std::string, kConvBoxes>;

std::string ConvBox(int index);       // "txtConvText_<index>"
std::string GravTableText(int index);  // "GravTableText_<index>", the caption above box 13 + index
inline constexpr const char* kConvFracBox = "txtConvLngthFrac";

// What a calculation reads of the panel besides the members below.
struct ConvView {
    ConvCategory category = ConvCategory::SVol;  // the selected category option
    bool svolDensity = true;     // OptConvSVolDens selected (else API)
    bool lengthQuarters = true;  // optConvLngth4 selected
    ConvTexts texts;
};

inline constexpr const char* kTooLargeTitle = "Input problem";
inline constexpr const char* kTooLargeText = "The value is too large to convert";

// The state of the conversions panel that outlives one click, and its calculations. Every
// calculation returns what the panel is to write and show; a refused or stopped run writes
// nothing and leaves ConvSrcIndex as it was.
class Conversions {
public:
    // The Calculate button: runs the block of the selected category.
    runtime::Outcome cmdConvCalc_Click(const ConvView& view, const runtime::NumberFormat& format);

    // A mouse click in value box Index: the box to convert from, and the boxes the conversion fills
    // emptied.
    runtime::Outcome txtConvText_Click(int Index, const ConvTexts& texts, const runtime::NumberFormat& format);

    // A fraction option (2, 4, 8, 10 or 16): the new denominator shown, and the length converted
    // again when the feet box holds a number.
    runtime::Outcome optConvLngth_Click(int denominator, const ConvView& view, const runtime::NumberFormat& format);

    // Either Standard Volume option: the three boxes emptied.
    static runtime::Outcome OptConvSVolGravity_Click();

    std::int16_t ConvSrcIndex = 0;   // the box to convert from
    float ConvFracDenom = 0.0f;      // inch fraction denominator
    std::int16_t ConvAnyNumeric = 0;  // some box of the group holds a number
    std::vector<std::string> ConvDecimals;  // decimal suffix per box of the last group converted

private:
    runtime::Outcome StandardVolume(const ConvView& view, const runtime::NumberFormat& format);
    runtime::Outcome Group(ConvCategory category, const ConvView& view, const runtime::NumberFormat& format);
    runtime::Outcome Temperature(const ConvView& view, const runtime::NumberFormat& format);
    runtime::Outcome Gravity(const ConvView& view, const runtime::NumberFormat& format);
    runtime::Outcome Length(const ConvView& view, const runtime::NumberFormat& format);

    // ConvAnyNumeric from boxes first to last.
    bool Scan(const ConvTexts& texts, int first, int last, const runtime::NumberFormat& format);
};

}  // namespace zelvo::conversions
