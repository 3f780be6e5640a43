// Checks of the pipeline panels' calculations from box texts.

#include "fuzz/Checks.h"
#include "fuzz/Support.h"
#include "pipeline/Capacity.h"
#include "pipeline/Head.h"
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

}  // namespace zelvo::fuzz
