// Checks of the pipeline panels' calculations from box texts.

#include "fuzz/Checks.h"
#include "fuzz/Support.h"
#include "pipeline/Capacity.h"
#include "pipeline/Head.h"
#include "pipeline/PipeFlowPress.h"
#include "pipeline/surge.h"

#include <array>
#include <string>

namespace zelvo::fuzz {

namespace {

std::string Where(const char* calc, std::initializer_list<std::string_view> texts,
                  const runtime::NumberFormat& format)
{
    std::string where = calc;
    for (std::string_view text : texts)
        where.append(" ").append(Quoted(text));
    return where.append(" under ").append(FormatName(format));
}

}  // namespace

// Input: the format, then height and density, one a line.
void CheckHeadCalc(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const std::string height = input.Line();
    const std::string density = input.Line();
    const runtime::Outcome outcome = pipeline::HeadCalc(height, density, format);
    CheckOutcome(outcome, {height, density}, format, Where("HeadCalc", {height, density}, format));
}

// Input: the format, then pressure, diameter, density and sound velocity, one a line.
void CheckSurgeCalc(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const std::array<std::string, 4> lines{input.Line(), input.Line(), input.Line(), input.Line()};
    const std::array<std::string_view, 4> texts{lines[0], lines[1], lines[2], lines[3]};
    const runtime::Outcome outcome = pipeline::SurgeCalc(texts, format);
    CheckOutcome(outcome, {texts[0], texts[1], texts[2], texts[3]}, format,
                 Where("SurgeCalc", {texts[0], texts[1], texts[2], texts[3]}, format));
}

// Input: the format, then length, outside diameter, wall and internal diameter, one a line. Only
// the length is always needed, so the not-numeric rule is checked for it alone.
void CheckPipeVolCalc(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const std::array<std::string, 4> lines{input.Line(), input.Line(), input.Line(), input.Line()};
    const pipeline::PipeVolInputs inputs{lines[0], lines[1], lines[2], lines[3]};
    const std::string where = Where("PipeVolCalc", {lines[0], lines[1], lines[2], lines[3]}, format);
    const runtime::Outcome outcome = pipeline::PipeVolCalc(inputs, format);
    if (outcome.texts.empty() && outcome.messages.empty())
        Fail("neither a result nor a message", {where});
    if (!runtime::ParseNumber(lines[0], format) && (!outcome.texts.empty() || outcome.messages.empty()))
        Fail("a length that is not a number was not refused", {where});
    CheckWritten(outcome, format, where);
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

}  // namespace zelvo::fuzz
