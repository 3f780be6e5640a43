#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <array>
#include <string>
#include <string_view>

namespace zelvo::pipeline {

// One nominal pipe size. The internal diameter is the size's own figure, not always the outside
// diameter less twice the wall (18": 457.0 − 2 × 9.53 = 437.94, listed 438.2).
struct PipeSize {
    const char* inch;  // UTF-8: "¾", "2½", "12"
    const char* nb;    // nominal bore, mm
    double outside;    // mm
    double wall;       // mm
    double internal;   // mm
};

// The sixteen sizes, smallest first; index i is option OptPipevol_i.
extern const std::array<PipeSize, 16> PipeSizeTbl;

// The option caption of a size: 12"NB (300NB)
std::string PipeSizeCaption(const PipeSize& size);

// What picking size `index` writes before the volume is worked out: the length 1, the nominal
// size, the wall as plain text, the internal and outside diameters to one decimal.
runtime::Outcome PipeSizeTexts(int index, const runtime::NumberFormat& format);

// The texts of the capacity panel's four inputs.
struct PipeVolInputs {
    std::string_view length;    // TxtPipevolLngth, metres
    std::string_view outside;   // TxtPipevolOD, mm
    std::string_view wall;      // TxtPipevolWall, mm
    std::string_view internal;  // TxtPipevolID, mm
};

// The volume in litres of the length of pipe, into TxtPipevolLtrs. Without a typed internal
// diameter it is worked out from the outside diameter and wall and written to TxtPipevolID first.
// A refusal leaves every box as it was and moves the focus to the box at fault.
runtime::Outcome PipeVolCalc(const PipeVolInputs& inputs, const runtime::NumberFormat& format);

// value as plain decimal text under the locale: the shortest form with at most 15 significant
// digits (102.26, not 102.25999999999999), an exponent only for very large or small values.
std::string PlainDecimal(double value, const runtime::NumberFormat& format);

}  // namespace zelvo::pipeline
