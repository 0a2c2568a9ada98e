#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

using quorvane::isValidUtf8;
using quorvane::textForFile;
using quorvane::textFromFile;

struct TextCase {
    std::string name;
    std::string bytes;   // as a file holds the line
    std::string text;    // as UTF-8, as the model holds it once read
    std::string written; // what a save writes for that text
};
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class TextEncodingTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextEncodingTest, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
    EXPECT_EQ(textFromFile(GetParam().bytes), GetParam().text);
    EXPECT_TRUE(isValidUtf8(textFromFile(GetParam().bytes)));
}

// Whatever form is written, reading it gives back the model's text.
TEST_P(TextEncodingTest, WritesWindows1252WhereItCanAndReadsBackTheSameText) {
    EXPECT_EQ(textForFile(GetParam().text), GetParam().written);
    EXPECT_EQ(textFromFile(GetParam().written), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextEncodingTest,
    testing::Values(
        TextCase{"Ascii", "Pair 7 ", "Pair 7 ", "Pair 7 "}, TextCase{"Empty", "", "", ""},
        TextCase{"Utf8Latin", "M\xC3\xBCller", "Müller", "M\xFCller"},
        TextCase{"Utf8Czech", "Čech", "Čech", "Čech"},
        TextCase{"Utf8FourBytes", "\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1"},
        // one character without a Windows-1252 form puts the whole line in UTF-8
        TextCase{"Utf8MixedScripts", "Müller / Čech", "Müller / Čech", "Müller / Čech"},
        // in Windows-1252 "Ã¼" would be the UTF-8 of "ü" and read back as that
        TextCase{"Utf8LooksLikeUtf8", "\xC3\x83\xC2\xBC", "Ã¼", "\xC3\x83\xC2\xBC"},
        TextCase{"Latin", "M\xFCller", "Müller", "M\xFCller"},
        TextCase{"Nordic",
                 "\xD8"
                 "deg\xE5rd",
                 "Ødegård",
                 "\xD8"
                 "deg\xE5rd"},
        TextCase{"Windows1252Upper", "\x80\x8A\x9A\x9F\x96", "€ŠšŸ–", "\x80\x8A\x9A\x9F\x96"},
        TextCase{"UnassignedByte", "\x81\x9D", "\xC2\x81\xC2\x9D", "\x81\x9D"},
        TextCase{"Overlong", "\xC0\xAF", "À¯", "\xC0\xAF"},
        TextCase{"Surrogate", "\xED\xA0\x80", "í\xC2\xA0€", "\xED\xA0\x80"},
        TextCase{"AboveUnicode", "\xF4\x90\x80\x80", "ô\xC2\x90€€", "\xF4\x90\x80\x80"},
        TextCase{"CutSequence", "Caf\xC3", "CafÃ", "Caf\xC3"},
        TextCase{"MixedLine", "\xC3\xBC und \xFC", "Ã¼ und ü", "\xC3\xBC und \xFC"}),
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
