/*
 * Feeds a table of texts to `platform::parseIntegerText`, each paired with the number it must give
 * or with `nullopt` where the whole text must be refused.
 */
#include "platform/IntegerText.h"

#include <gtest/gtest.h>

#include <QString>

struct IntegerTextCase {
  const char* text;
  std::optional<std::int64_t> value;
};

// Googletest finds this overload by argument-dependent lookup and prints the text instead of the
// raw bytes of the struct.
void PrintTo(const IntegerTextCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class IntegerText : public ::testing::TestWithParam<IntegerTextCase> {};

TEST_P(IntegerText, Parses) {
  EXPECT_EQ(platform::parseIntegerText(QString(GetParam().text)), GetParam().value) << GetParam().text;
}

// Hexadecimal may fill all 64 bits and is taken as two's complement, so sixteen F digits give -1.
// Decimal must fit the signed range: 9223372036854775808, one above `INT64_MAX`, is refused. A
// sign goes before the prefix, as in -$10 for -16.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerText,
    ::testing::Values(IntegerTextCase{"0", 0}, IntegerTextCase{"500", 500}, IntegerTextCase{"-5", -5},
                      IntegerTextCase{"+7", 7}, IntegerTextCase{"  12  ", 12}, IntegerTextCase{"0x1F4", 500},
                      IntegerTextCase{"0X1f4", 500}, IntegerTextCase{"$1F4", 500},
                      IntegerTextCase{"-$10", -16}, IntegerTextCase{"$FFFFFFFF", 0xFFFFFFFFll},
                      IntegerTextCase{"$FFFFFFFFFFFFFFFF", -1},
                      IntegerTextCase{"9223372036854775807", INT64_MAX},
                      IntegerTextCase{"9223372036854775808", std::nullopt},
                      IntegerTextCase{"$10000000000000000", std::nullopt}, IntegerTextCase{"", std::nullopt},
                      IntegerTextCase{"-", std::nullopt}, IntegerTextCase{"0x", std::nullopt},
                      IntegerTextCase{"$", std::nullopt}, IntegerTextCase{"word", std::nullopt},
                      IntegerTextCase{"12a", std::nullopt}, IntegerTextCase{"1 2", std::nullopt},
                      IntegerTextCase{"1.5", std::nullopt}, IntegerTextCase{"0x1G", std::nullopt},
                      IntegerTextCase{"--1", std::nullopt}, IntegerTextCase{"١٢", std::nullopt}));
