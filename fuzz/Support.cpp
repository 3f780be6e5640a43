/*
 * Reads a fuzzer's byte buffer from the front through Input, picks one of a fixed table of number
 * formats from it, and runs the checks that every calculation's outcome must pass. Input keeps a
 * pointer and a remaining count that every reader advances. The order of calls therefore decides
 * which bytes feed which choice or text. Every failing check goes through Fail, which joins the
 * details into one report and throws CheckFailure. CheckOutcome checks the not-numeric case itself
 * and hands the rest to CheckWritten, which uses ReadsBack on each written box.
 */
#include "fuzz/Support.h"

#include <cmath>
#include <cstring>

namespace zelvo::fuzz {

using runtime::NumberFormat;

// Takes one byte and reduces it modulo count, so with count 3 a byte of 7 gives 1. A count of 0 or
// 1 consumes nothing, which also avoids a division by zero and keeps a one-way choice from
// shifting the bytes that follow.
unsigned Input::Choose(unsigned count)
{
    if (size_ == 0 || count <= 1)
        return 0;
    const unsigned choice = *data_ % count;
    ++data_;
    --size_;
    return choice;
}

std::string Input::Line()
{
    std::size_t n = 0;
    while (n < size_ && data_[n] != '\n')
        ++n;
    std::string line(reinterpret_cast<const char*>(data_), n);
    // With "12\n5" left, this returns "12" and leaves "5". With no '\n' it returns everything and
    // leaves the input empty.
    const std::size_t used = n < size_ ? n + 1 : n;
    data_ += used;
    size_ -= used;
    return line;
}

std::string Input::Rest()
{
    std::string rest(reinterpret_cast<const char*>(data_), size_);
    data_ += size_;
    size_ = 0;
    return rest;
}

void Input::Bytes(void* out, std::size_t count)
{
    // Copies only what is left, so a short tail fills just the first bytes of out. This is why
    // Double and Single start from zero.
    const std::size_t n = size_ < count ? size_ : count;
    std::memcpy(out, data_, n);
    data_ += n;
    size_ -= n;
}

double Input::Double()
{
    double value = 0;
    Bytes(&value, sizeof value);
    return value;
}

float Input::Single()
{
    float value = 0;
    Bytes(&value, sizeof value);
    return value;
}

namespace {

struct NamedFormat {
    const char* name;
    NumberFormat format;
};

// ChooseFormat returns a reference into this array, and FormatName depends on that.
const NamedFormat kFormats[] = {
    {"en_US", NumberFormat{}},
    {"de_DE", NumberFormat{.decimalPoint = ",", .groupSeparator = "."}},
    {"fr_FR", NumberFormat{.decimalPoint = ",", .groupSeparator = "\u202F"}},
    {"sv_SE", NumberFormat{.decimalPoint = ",", .groupSeparator = "\u00A0"}},
    {"en_IN", NumberFormat{.groupSize = 3, .higherGroupSize = 2}},
    {"es_ES", NumberFormat{.decimalPoint = ",", .groupSeparator = ".", .minimumGroupingDigits = 2,
                           .minimumAtEverySeparator = true}},
    {"ar_EG", NumberFormat{.decimalPoint = "\u066B", .groupSeparator = "\u066C",
                           .zeroDigit = "\u0660", .minusSign = "\u061C-", .plusSign = "\u061C+",
                           .exponent = "\u0627\u0633"}},
    {"ungrouped", NumberFormat{.groupSize = 0}},
};

}  // namespace

const NumberFormat& ChooseFormat(Input& input)
{
    return kFormats[input.Choose(std::size(kFormats))].format;
}

const char* FormatName(const NumberFormat& format)
{
    // Matches by address, not by value. Only a reference obtained from ChooseFormat gets its name;
    // a copy, even an equal one, gives "?".
    for (const NamedFormat& named : kFormats)
        if (&named.format == &format)
            return named.name;
    return "?";
}

std::string Shown(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash itself is escaped too, so a backslash in the text cannot be mistaken for
        // the start of an escape in the report.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
        }
    }
    return shown;
}

std::string Quoted(std::string_view text)
{
    std::string quoted(1, '"');
    return quoted.append(Shown(text)).append(1, '"');
}

void Fail(std::string_view what, std::initializer_list<std::string_view> details)
{
    std::string report(what);
    for (std::string_view detail : details) {
        report += "\n  ";
        report += detail;
    }
    throw CheckFailure(report);
}

double ReadsBack(std::string_view text, const NumberFormat& format, std::string_view where)
{
    std::string lower;
    // Lower-cases ASCII letters only, so "NaN", "INF" and "Infinity" are all caught before the
    // parse.
    for (const char c : text)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
        Fail("a non-finite value was written", {where, Shown(text)});
    const auto number = runtime::ParseNumber(text, format);
    if (!number)
        Fail("a written text does not read back", {where, Shown(text), FormatName(format)});
    if (!std::isfinite(number->value))
        Fail("a written text reads back as a non-finite value", {where, Shown(text)});
    return number->value;
}

void CheckOutcome(const runtime::Outcome& outcome, std::initializer_list<std::string_view> texts,
                  const NumberFormat& format, std::string_view where,
                  std::initializer_list<std::string_view> wordBoxes)
{
    bool allNumbers = true;
    // Every text must parse under the format. A single text that does not parse calls for the
    // not-numeric refusal, with no box written.
    for (std::string_view text : texts)
        allNumbers = allNumbers && runtime::ParseNumber(text, format).has_value();
    if (!allNumbers) {
        if (!outcome.IsNotNumeric() || !outcome.texts.empty())
            Fail("text that is not a number did not get the not-numeric refusal", {where});
        return;
    }
    if (outcome.texts.empty() && outcome.messages.empty())
        Fail("numbers gave neither a result nor a message", {where});
    CheckWritten(outcome, format, where, wordBoxes);
}

void CheckWritten(const runtime::Outcome& outcome, const NumberFormat& format, std::string_view where,
                  std::initializer_list<std::string_view> wordBoxes)
{
    for (const runtime::Message& message : outcome.messages) {
        if (message.title.empty() || message.text.empty())
            Fail("a message without title or text", {where, message.title, message.text});
    }
    for (const runtime::BoxText& written : outcome.texts) {
        bool words = false;
        for (std::string_view box : wordBoxes)
            words = words || box == written.box;
        // Empty texts and the boxes named in wordBoxes are exempt. Every other written text must
        // pass ReadsBack, with the box name appended to where for the report.
        if (!written.text.empty() && !words)
            ReadsBack(written.text, format, std::string(where).append(" box ").append(written.box));
    }
}

bool SameOutcome(const runtime::Outcome& a, const runtime::Outcome& b)
{
    // Compares only the written texts and the messages; any other member of Outcome plays no part.
    return a.texts == b.texts && a.messages == b.messages;
}

std::string ShortLine(Input& input)
{
    std::string line = input.Line();
    // The cut is counted in bytes, not characters.
    constexpr std::size_t kMaxText = 24;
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
    // Fails both when a box was written and when no message came.
    if (!outcome.texts.empty() || outcome.messages.empty())
        Fail(what, {where});
}

}  // namespace zelvo::fuzz
