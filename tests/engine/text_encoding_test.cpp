#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

using quorvane::isValidUtf8;
using quorvane::textForFile;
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

struct WrittenCase {
    std::string name;
    std::string text; // as the model holds it
    std::string bytes;
};
void PrintTo(const WrittenCase& c, std::ostream* out) {
    *out << c.name;
}

class TextForFileTest : public testing::TestWithParam<WrittenCase> {};

// Whatever form is written, reading it gives back the model's text.
TEST_P(TextForFileTest, WritesWindows1252WhereItCanAndReadsBackTheSameText) {
    EXPECT_EQ(textForFile(GetParam().text), GetParam().bytes);
    if (isValidUtf8(GetParam().text)) {
        EXPECT_EQ(textFromFile(textForFile(GetParam().text)), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextForFileTest,
    testing::Values(WrittenCase{"Ascii", "Pair 7 ", "Pair 7 "}, WrittenCase{"Empty", "", ""},
                    WrittenCase{"Latin", "Müller / Ødegård",
                                "M\xFCller / \xD8"
                                "deg\xE5rd"},
                    WrittenCase{"Windows1252Upper", "€ŠšŸ–", "\x80\x8A\x9A\x9F\x96"},
                    WrittenCase{"UnassignedBytes", "\xC2\x81\xC2\x9D", "\x81\x9D"},
                    WrittenCase{"NoWindows1252Form", "Čech / Novák", "Čech / Novák"},
                    // one character without a form puts the whole line in UTF-8
                    WrittenCase{"MixedLine", "Müller / Čech", "Müller / Čech"},
                    WrittenCase{"FourBytes", "\xF0\x9F\x82\xA1 Ace", "\xF0\x9F\x82\xA1 Ace"},
                    // in Windows-1252 these would be the UTF-8 of "ü" and read back as that
                    WrittenCase{"LooksLikeUtf8", "Ã¼", "Ã¼"},
                    WrittenCase{"NotUtf8", "\xFF", "\xFF"}),
    [](const auto& info) { return info.param.name; });

// An 8-bit line of an older program reads as Windows-1252 and is written back as it was, for
// every byte of the upper half.
TEST(TextForFileTest, WritesEveryOld8BitLineBackByteForByte) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string old = "Caf" + std::string(1, static_cast<char>(byte)) + " Open";
        ASSERT_FALSE(isValidUtf8(old));
        EXPECT_EQ(textForFile(textFromFile(old)), old) << byte;
    }
}
