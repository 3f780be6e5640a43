#pragma once

#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelvo::pipeline {

inline constexpr const char* kInputProblemTitle = "Input problem";

// Reads texts[i] (the text of box boxes[i]) into values[i] in index order. The first text that
// is not a number stops the reading: numbertest, then that box takes the focus.
std::optional<runtime::Outcome> ReadInOrder(std::span<const std::string_view> texts,
                                            std::span<const char* const> boxes,
                                            const runtime::NumberFormat& format,
                                            std::span<double> values);

// Inputs whose result leaves the double range: no result can be shown.
runtime::Outcome TooLarge();

}  // namespace zelvo::pipeline
