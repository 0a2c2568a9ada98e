/*
 * Checks StrToInt with one table of texts it must convert and one it must refuse with an empty
 * optional, both run through the same comparison.
 */
#include "engine/IntConv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using quorvane::StrToInt;

struct ConversionCase {
    std::string text;
    std::optional<int> value;
};

class StrToIntTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(StrToIntTest, ConvertsOrRefuses) {
    // The quotes make leading and trailing blanks visible in a failure message.
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks may lead, and hexadecimal may start with $, x or 0x in either case: $1F is 16 + 15 = 31.
// The lowest int is spelled as a subtraction because 2147483648 alone does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Accepted, StrToIntTest,
                         testing::Values(ConversionCase{"0", 0}, ConversionCase{"420", 420},
                                         ConversionCase{"-420", -420}, ConversionCase{"+7", 7},
                                         ConversionCase{"   12", 12}, ConversionCase{"007", 7},
                                         ConversionCase{"$1F", 31}, ConversionCase{"x10", 16},
                                         ConversionCase{"X10", 16}, ConversionCase{"0x10", 16},
                                         ConversionCase{"0Xff", 255}, ConversionCase{"  $a", 10},
                                         ConversionCase{"2147483647", 2147483647},
                                         ConversionCase{"-2147483648", -2147483647 - 1},
                                         ConversionCase{"$7FFFFFFF", 2147483647}));

// Blanks are allowed in front but not behind, and a tab not even in front. A sign cannot go before
// a hexadecimal number. Values outside int are refused, not wrapped: $80000000 is 2147483648, one
// too many.
INSTANTIATE_TEST_SUITE_P(
    Refused, StrToIntTest,
    testing::Values(ConversionCase{"", std::nullopt}, ConversionCase{"   ", std::nullopt},
                    ConversionCase{"12 ", std::nullopt}, ConversionCase{"abc", std::nullopt},
                    ConversionCase{"1a", std::nullopt}, ConversionCase{"-", std::nullopt},
                    ConversionCase{"+", std::nullopt}, ConversionCase{"$", std::nullopt},
                    ConversionCase{"0x", std::nullopt}, ConversionCase{"-$10", std::nullopt},
                    ConversionCase{"$G", std::nullopt}, ConversionCase{"1.5", std::nullopt},
                    ConversionCase{"\t5", std::nullopt}, ConversionCase{"2147483648", std::nullopt},
                    ConversionCase{"-2147483649", std::nullopt},
                    ConversionCase{"$80000000", std::nullopt},
                    ConversionCase{"99999999999999999999", std::nullopt},
                    ConversionCase{"- 5", std::nullopt}));
