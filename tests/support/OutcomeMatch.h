/*
 * PrintTo overloads in the runtime namespace let GoogleTest print outcome parts readably.
 * ExpectOutcome checks texts and messages separately, so a failure names the list that differs.
 */
#pragma once

#include "runtime/Outcome.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvo::runtime {

// Readable failures for the outcome's parts.
inline void PrintTo(const BoxText& t, std::ostream* os)
{
    *os << t.box << " = \"" << t.text << '"';
}

inline void PrintTo(const Message& m, std::ostream* os)
{
    *os << '"' << m.title << "\" / \"" << m.text << "\" on " << m.box << " then " << static_cast<int>(m.then);
}

}  // namespace zelvo::runtime

namespace zelvo::test {

inline void ExpectOutcome(const runtime::Outcome& actual, const runtime::Outcome& expected)
{
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.messages, expected.messages);
}

}  // namespace zelvo::test
