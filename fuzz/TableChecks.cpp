// Checks of the two table modules' calculations from box texts.

#include "fuzz/Checks.h"
#include "fuzz/Support.h"
#include "tables/T53.h"
#include "tables/T54.h"

#include <string>

namespace zelvo::fuzz {

namespace {

// A result text shows exactly `decimals` digits after the format's decimal separator.
void CheckDecimals(const std::string& text, const runtime::NumberFormat& format, std::size_t decimals,
                   std::string_view where)
{
    const auto point = text.rfind(format.decimalPoint);
    const std::size_t after = point == std::string::npos ? 0 : text.size() - point - format.decimalPoint.size();
    // Each digit of the format is one code point of the same length as its zero.
    if (point == std::string::npos || after != decimals * format.zeroDigit.size())
        Fail("a result does not show its decimals", {where, Shown(text)});
}

std::string Where(int table, bool hydrometer, std::string_view density, std::string_view temperature,
                  const runtime::NumberFormat& format)
{
    std::string where = "table ";
    where.append(std::to_string(table)).append(hydrometer ? " hydrometer" : "");
    where.append(" density ").append(Quoted(density)).append(" temperature ").append(Quoted(temperature));
    return where.append(" under ").append(FormatName(format));
}

}  // namespace

// Input: choices (format, table, decimals), then the density text up to '\n', then the
// temperature text.
void CheckVcfCalculate(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const auto table = static_cast<tables::VcfTable>(input.Choose(4));
    const auto decimals = input.Flag() ? tables::VcfDecimals::Five : tables::VcfDecimals::Four;
    const std::string density = input.Line();
    const std::string temperature = input.Line();
    const std::string where = Where(static_cast<int>(table), false, density, temperature, format);

    tables::T54 fresh;
    const runtime::Outcome outcome =
        tables::VcfCalculate(fresh, table, density, temperature, decimals, format);
    CheckOutcome(outcome, {density, temperature}, format, where);
    if (const std::string* result = outcome.TextOf(tables::kVcfResultBox)) {
        if (!outcome.messages.empty())
            Fail("a factor came with a refusal", {where});
        CheckDecimals(*result, format, static_cast<std::size_t>(decimals), where);
        const double factor = ReadsBack(*result, format, where);
        if (table != tables::VcfTable::Din51757 && !(factor > 0.0))
            Fail("a table factor that is not above zero", {where, Shown(*result)});
    }

    // No result depends on an earlier run: the module the panel keeps gives what a new one gives.
    static tables::T54 kept;
    if (!SameOutcome(tables::VcfCalculate(kept, table, density, temperature, decimals, format), outcome))
        Fail("the result depends on an earlier calculation", {where});

    // Litres at 15 °C from the same two texts as factor and observed litres: nothing at all
    // unless both are numbers.
    const runtime::Outcome litres = tables::VcfLitresAt15(density, temperature, format);
    if (runtime::ParseNumber(density, format) && runtime::ParseNumber(temperature, format))
        CheckOutcome(litres, {}, format, std::string(where).append(" litres"));
    else if (!litres.texts.empty() || !litres.messages.empty())
        Fail("litres from text that is not a number", {where});
}

// Input: choices (format, table, hydrometer), then the density text up to '\n', then the
// temperature text.
void CheckDens53Calc(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const runtime::NumberFormat& format = ChooseFormat(input);
    const auto table = static_cast<tables::T53Table>(input.Choose(3));
    const bool hydrometer = input.Flag();
    const std::string density = input.Line();
    const std::string temperature = input.Line();
    const std::string where = Where(static_cast<int>(table), hydrometer, density, temperature, format);

    tables::T53 fresh;
    const runtime::Outcome outcome = fresh.Dens53Calc(density, temperature, table, hydrometer, format);
    CheckOutcome(outcome, {density, temperature}, format, where);
    if (const std::string* result = outcome.TextOf(tables::kT53ResultBox)) {
        CheckDecimals(*result, format, 1, where);
        if (!(ReadsBack(*result, format, where) > 0.0))
            Fail("a density that is not above zero", {where, Shown(*result)});
    }

    static tables::T53 kept;
    if (!SameOutcome(kept.Dens53Calc(density, temperature, table, hydrometer, format), outcome))
        Fail("the result depends on an earlier conversion", {where});
}

}  // namespace zelvo::fuzz
