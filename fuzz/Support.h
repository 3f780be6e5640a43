#pragma once

// What the checks share: reading choices off the input, the locale formats, the failure report
// and the checks every calculation's outcome must pass.

#include "fuzz/Checks.h"
#include "runtime/NumericInput.h"
#include "runtime/Outcome.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::fuzz {

// Consumes the input from the front: choices first, the remaining bytes as text.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // A choice in [0, count); 0 once the input is used up.
    unsigned Choose(unsigned count);
    bool Flag() { return Choose(2) == 1; }
    // Up to the next '\n' (or the end); the '\n' is consumed.
    std::string Line();
    std::string Rest();
    // The next 8 (4) bytes as the bits of a double (float); zero bits once used up.
    double Double();
    float Single();

private:
    // Copies up to `count` bytes into `out`, leaving the rest of it as it was.
    void Bytes(void* out, std::size_t count);

    const std::uint8_t* data_;
    std::size_t size_;
};

// The locale formats the readers are driven under: en_US, de_DE, fr_FR (narrow no-break space
// groups), sv_SE (no-break space groups), en_IN (Indian groups), es_ES (minimum grouping), ar_EG
// (own digits, separators and signs), and one without grouping.
const runtime::NumberFormat& ChooseFormat(Input& input);
const char* FormatName(const runtime::NumberFormat& format);

[[noreturn]] void Fail(std::string_view what, std::initializer_list<std::string_view> details);

// Text for a report: printable ASCII as is, every other byte as \xNN.
std::string Shown(std::string_view text);
// The same in double quotes.
std::string Quoted(std::string_view text);

// A display text must read back under its format as a finite number, with no trace of "nan" or
// "inf"; returns the value read.
double ReadsBack(std::string_view text, const runtime::NumberFormat& format, std::string_view where);

// Every calculation that reads box texts: when any of `texts` is not a number under `format`, the
// outcome is the not-numeric message and writes nothing; otherwise it writes or shows something,
// every message has a title and text, and every written text that is not empty reads back as a
// finite number (pass the boxes whose texts are not numbers in `wordBoxes`).
void CheckOutcome(const runtime::Outcome& outcome, std::initializer_list<std::string_view> texts,
                  const runtime::NumberFormat& format, std::string_view where,
                  std::initializer_list<std::string_view> wordBoxes = {});

// The second half of CheckOutcome alone: messages with title and text, written texts that read back.
void CheckWritten(const runtime::Outcome& outcome, const runtime::NumberFormat& format,
                  std::string_view where, std::initializer_list<std::string_view> wordBoxes = {});

bool SameOutcome(const runtime::Outcome& a, const runtime::Outcome& b);

// The next line, kept short: long digit strings add nothing the reader checks don't cover, and
// the flow solve must stay well inside the fuzzer's time limit.
std::string ShortLine(Input& input);
bool IsNumber(const std::string& text, const runtime::NumberFormat& format);
// The outcome refuses (a message) and writes nothing.
void RefusedWithoutResult(const runtime::Outcome& outcome, std::string_view what, std::string_view where);

}  // namespace zelvo::fuzz
