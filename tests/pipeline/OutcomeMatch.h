/*
 * Gives gtest a readable printout of box texts and messages, so a failed comparison shows what
 * differed. ExpectOutcome compares the written texts and the raised messages as two separate
 * expectations. kEnUs and kDeDe are the two formats the tests use: full stop against comma as the
 * decimal point, with the group separator the other way round.
 */
#pragma once

#include "runtime/Outcome.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvo::runtime {

inline std::ostream& operator<<(std::ostream& out, const BoxText& t)
{
    return out << t.box << "=\"" << t.text << '"';
}

inline std::ostream& operator<<(std::ostream& out, const Message& m)
{
    return out << '[' << m.title << " | " << m.text << " | " << m.box << " | "
               << static_cast<int>(m.then) << ']';
}

}  // namespace zelvo::runtime

namespace zelvo::pipeline::test {

// Comparing the two lists separately tells a failure in the written texts apart from a failure in
// the messages.
inline void ExpectOutcome(const runtime::Outcome& actual, const runtime::Outcome& expected)
{
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.messages, expected.messages);
}

inline const runtime::NumberFormat kEnUs{".", ",", 3};
inline const runtime::NumberFormat kDeDe{",", ".", 3};

}  // namespace zelvo::pipeline::test
