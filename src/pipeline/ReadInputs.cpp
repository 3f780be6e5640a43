/*
 * Converts box texts to numbers in index order, stopping at the first text that is not a number,
 * and builds the refusal for inputs whose result leaves the double range.
 */
#include "pipeline/ReadInputs.h"

#include <cassert>

namespace zelvo::pipeline {

std::optional<runtime::Outcome> ReadInOrder(std::span<const std::string_view> texts,
                                            std::span<const char* const> boxes,
                                            const runtime::NumberFormat& format,
                                            std::span<double> values)
{
    assert(texts.size() == values.size() && texts.size() == boxes.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto number = runtime::ParseNumber(texts[i], format);
        if (!number)
            return runtime::Outcome::NotNumeric(boxes[i], runtime::Then::Focus);
        // On a refusal, the values before index i are already written and the later ones are left
        // as they were.
        values[i] = number->value;
    }
    return std::nullopt;
}

runtime::Outcome TooLarge()
{
    return runtime::Outcome::Refuse(kInputProblemTitle, "The inputs are too large to give a result",
                                    {}, runtime::Then::Nothing);
}

}  // namespace zelvo::pipeline
