#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

using quorvane::isValidUtf8;
using quorvane::textFromFile;

struct TextCase {
    std::string name;
    std::string bytes;
    std::string text; // as UTF-8
};
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class TextFromFileTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFromFileTest, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
    EXPECT_EQ(textFromFile(GetParam().bytes), GetParam().text);
    EXPECT_TRUE(isValidUtf8(textFromFile(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFromFileTest,
    testing::Values(TextCase{"Ascii", "Pair 7 ", "Pair 7 "}, TextCase{"Empty", "", ""},
                    TextCase{"Utf8Latin", "M\xC3\xBCller", "Müller"},
                    TextCase{"Utf8Czech",
                             "\xC4\x8C"
                             "ech",
                             "Čech"},
                    TextCase{"Utf8FourBytes", "\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1"},
                    TextCase{"Latin", "M\xFCller", "Müller"},
                    TextCase{"Nordic",
                             "\xD8"
                             "deg\xE5rd",
                             "Ødegård"},
                    TextCase{"Windows1252Upper", "\x80\x8A\x9A\x9F\x96", "€ŠšŸ–"},
                    TextCase{"UnassignedByte", "\x81", "\xC2\x81"},
                    TextCase{"Overlong", "\xC0\xAF", "À¯"},
                    TextCase{"Surrogate", "\xED\xA0\x80", "í\xC2\xA0€"},
                    TextCase{"AboveUnicode", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
                    TextCase{"CutSequence", "Caf\xC3", "CafÃ"},
                    TextCase{"MixedLine", "\xC3\xBC und \xFC", "Ã¼ und ü"}),
    [](const auto& info) { return info.param.name; });
