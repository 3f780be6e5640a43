// Checks of the conversions, the pipe flow solve and the time calculations from box texts.

#include "conversions/Conversions.h"
#include "fuzz/Checks.h"
#include "fuzz/Support.h"
#include "pipeline/PipeFlowPress.h"
#include "timecalc/DateCalc.h"

#include <array>
#include <string>

namespace zelvo::fuzz {

namespace {

// Every box text is kept short: long digit strings add nothing the reader checks don't cover,
// and the flow solve must stay well inside the fuzzer's time limit.
constexpr std::size_t kMaxText = 24;

std::string ShortLine(Input& input)
{
    std::string line = input.Line();
    if (line.size() > kMaxText)
        line.resize(kMaxText);
    return line;
}

bool IsNumber(const std::string& text, const runtime::NumberFormat& format)
{
    return runtime::ParseNumber(text, format).has_value();
}

void RefusedWithoutResult(const runtime::Outcome& outcome, std::string_view what, std::string_view where)
{
    if (!outcome.texts.empty() || outcome.messages.empty())
        Fail(what, {where});
}

}  // namespace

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

// Input: the format, the mode (flow from pressure, or pressure from flow), then up to eight
// changes to the first worked example's boxes: a box (0-2 the diameters, 3-27 boxes 0-24) and its
// text on a line.
void CheckPipeFlowPress(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const bool pressure = input.Flag();
    pipeline::PipeHTexts boxes{
        {"102.3", "Select or Input", "Select or Input"},
        {"1000", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.15", "10", "840.0", "1"}};
    std::string where = pressure ? "PipeHPressCalc" : "PipeHFlowCalc";
    for (int change = 0; change < 8 && size > 0; ++change) {
        const unsigned box = input.Choose(28);
        std::string text = ShortLine(input);
        std::string& slot = box < 3 ? boxes.ComPipeHText[box] : boxes.txtPipeHText[box - 3];
        where.append(box < 3 ? " ComPipeHText_" + std::to_string(box) : " txtPipeHText_" + std::to_string(box - 3))
            .append("=")
            .append(Quoted(text));
        slot = std::move(text);
    }
    where.append(" under ").append(FormatName(format));

    pipeline::PipeFlowPress module;
    const runtime::Outcome outcome = pressure ? module.PipeHPressCalc(boxes, format) : module.PipeHFlowCalc(boxes, format);
    if (outcome.texts.empty() && outcome.messages.empty())
        Fail("neither a result nor a message", {where});
    const std::array<std::string, 2>& given = pressure ? std::array<std::string, 2>{boxes.txtPipeHText[19], boxes.txtPipeHText[20]}
                                                       : std::array<std::string, 2>{boxes.txtPipeHText[17], boxes.txtPipeHText[18]};
    if (!IsNumber(given[0], format) && !IsNumber(given[1], format))
        RefusedWithoutResult(outcome, "no pressure or rate given was not refused", where);
    if (!IsNumber(boxes.ComPipeHText[0], format) || !IsNumber(boxes.txtPipeHText[0], format))
        RefusedWithoutResult(outcome, "a first section that is not a number was not refused", where);
    if (!outcome.texts.empty() && !outcome.messages.empty())
        Fail("both a result and a refusal", {where});
    CheckWritten(outcome, format, where);
}

namespace {

// A date-time the pickers can hold: 1601 to 9999, to the second.
double PickerDayCount(Input& input)
{
    const int year = 1601 + static_cast<int>(input.Choose(256) * 256 + input.Choose(256)) % (9999 - 1601 + 1);
    const timecalc::CalendarDay day{year, 1 + static_cast<int>(input.Choose(12)), 1 + static_cast<int>(input.Choose(28))};
    const timecalc::TimeOfDay time{static_cast<int>(input.Choose(24)), static_cast<int>(input.Choose(60)),
                                   static_cast<int>(input.Choose(60))};
    return timecalc::DayCount(day, time);
}

}  // namespace

// Input: the format, the button (elapsed, To, From), the one or two date-times, then the decimal
// hours, hours and minutes, one a line.
void CheckDateCalc(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const unsigned button = input.Choose(3);
    const double start = PickerDayCount(input);
    const double other = PickerDayCount(input);
    const timecalc::SpanTexts span{ShortLine(input), ShortLine(input), ShortLine(input)};
    std::string where = std::string(button == 0 ? "DateElapse" : button == 1 ? "DateTo" : "DateFrom") + " " +
                        std::to_string(start) + " " + std::to_string(other) + " " + Quoted(span.decimalHours) + " " +
                        Quoted(span.hours) + " " + Quoted(span.minutes) + " under " + FormatName(format);
    if (button == 0) {
        const runtime::Outcome outcome = timecalc::DateElapse(start, other, format);
        if (outcome.texts.empty() || !outcome.messages.empty())
            Fail("two dates did not give the span alone", {where});
        CheckWritten(outcome, format, where);
        return;
    }
    const timecalc::SpanOutcome result =
        button == 1 ? timecalc::DateTo(start, span, format) : timecalc::DateFrom(start, span, format);
    const bool anyNumber =
        IsNumber(span.decimalHours, format) || IsNumber(span.hours, format) || IsNumber(span.minutes, format);
    if (!anyNumber)
        RefusedWithoutResult(result.outcome, "a span with no number was not refused", where);
    if (result.end.has_value() == !result.outcome.messages.empty())
        Fail("an end date goes with no refusal, and a refusal with no end date", {where});
    if (!result.end && !result.outcome.texts.empty())
        Fail("a refused span wrote a box", {where});
    if (result.end && !timecalc::ForPickers(timecalc::DayCount(result.end->day, {result.end->hour, result.end->minute, 0})))
        Fail("an end date the pickers cannot hold", {where});
    CheckWritten(result.outcome, format, where);
}

}  // namespace zelvo::fuzz
