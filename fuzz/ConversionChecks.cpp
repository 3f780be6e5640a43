// Checks of the conversions from box texts.

#include "conversions/Conversions.h"
#include "fuzz/Checks.h"
#include "fuzz/Support.h"

#include <string>

namespace zelvo::fuzz {

// Input: the format, the category, the standard volume option (density or API), the box to
// convert from (one of the category's own), then the category's boxes from its first, one a line.
void CheckConversions(const std::uint8_t* data, std::size_t size)
{
    using conversions::ConvCategory;
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const auto category = static_cast<ConvCategory>(input.Choose(static_cast<unsigned>(conversions::kConvCategories)));
    const conversions::ConvBoxes range = conversions::BoxesOf(category);
    conversions::ConvView view;
    view.category = category;
    view.svolDensity = !input.Flag();
    conversions::Conversions module;
    const unsigned offset = input.Choose(static_cast<unsigned>(range.last - range.first + 1));
    module.ConvSrcIndex = static_cast<std::int16_t>(range.first + static_cast<int>(offset));
    std::string where = "Conversions box " + std::to_string(module.ConvSrcIndex);
    bool anyNumber = false;
    for (int i = range.first; i <= range.last; ++i) {
        std::string& text = view.texts[static_cast<std::size_t>(i)];
        text = ShortLine(input);
        anyNumber = anyNumber || IsNumber(text, format);
        where.append(" ").append(Quoted(text));
    }
    where.append(" under ").append(FormatName(format));

    const runtime::Outcome outcome = module.cmdConvCalc_Click(view, format);
    if (!anyNumber)
        RefusedWithoutResult(outcome, "no number in the category's boxes was not refused", where);
    if (category == ConvCategory::SVol && !IsNumber(view.texts[static_cast<std::size_t>(range.first + 1)], format))
        RefusedWithoutResult(outcome, "a gravity that is not a number was not refused", where);
    if (outcome.texts.empty() && outcome.messages.empty() && category != ConvCategory::SVol)
        Fail("neither a result nor a message", {where});
    CheckWritten(outcome, format, where,
                 {conversions::GravTableText(0), conversions::GravTableText(1), conversions::GravTableText(2)});
}

}  // namespace zelvo::fuzz
