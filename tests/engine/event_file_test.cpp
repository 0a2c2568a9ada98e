/*
 * Checks how a pairs event is written to a text file and read back, against a known event whose
 * file is given byte for byte. The tests take that file, replace a line, cut it short or join its
 * lines with other line ends, load it, and compare the model or the text written from it with what
 * is expected. For a refused file they check the message and that the model is unchanged. Line
 * numbers count from 1 and follow the layout of the known event: 4 lines of settings, 10 for each
 * pair, 130 for each round.
 */
#include "engine/EventFile.h"

#include "EventFileTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

using namespace quorvane;
using testing_support::buildKnownEvent;
using testing_support::knownEventFile;
using testing_support::sameModel;

namespace {

// Builds a new copy on each call, so a test can change one and still compare it with another.
std::unique_ptr<EventModel> knownEvent() {
    auto model = std::make_unique<EventModel>();
    buildKnownEvent(*model);
    return model;
}

// An event of the given counts, a table for each two pairs, with every other field as new.
std::unique_ptr<EventModel> eventOf(int pairs, int boards, int rounds) {
    auto model = std::make_unique<EventModel>();
    model->NPairs = pairs;
    // An odd count rounds down: 5 pairs would get 2 tables.
    model->NTables = pairs / 2;
    model->NBdsPerRound = boards;
    model->NRoundsToPlay = rounds;
    return model;
}

// Cuts at CR LF pairs only, so a lone CR or LF stays inside its line. What follows the last pair
// is dropped: "a", CR LF, "b" gives the one line "a". The number of lines is therefore the number
// of line ends.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // end is the CR of the next line end, and the step of 2 goes past its LF. Two line ends in a
    // row give an empty line, which must be kept: a pair without a name has one.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The line end also follows the last line, so splitting the known file and joining it with CR LF
// gives the same bytes back.
std::string joinLines(const std::vector<std::string>& lines, const std::string& lineEnd) {
    std::string text;
    for (const auto& line : lines) {
        text += line + lineEnd;
    }
    return text;
}

// The known event's file with line n (from 1) replaced.
std::string withLine(int n, const std::string& replacement) {
    auto lines = splitLines(knownEventFile());
    // at() throws for an n of 0 or past the last line, where [] would write outside the vector. A
    // replacement that itself holds CR LF adds lines and moves the later ones down.
    lines.at(static_cast<std::size_t>(n - 1)) = replacement;
    return joinLines(lines, "\r\n");
}

// Loads into a new model, so a value the reader skipped shows up as a difference in the text
// instead of being hidden by an older one.
std::string rewritten(const std::string& text) {
    auto model = std::make_unique<EventModel>();
    readEvent(text, *model);
    return eventFileText(*model);
}

} // namespace

TEST(FlagTest, StoresOneAndZeroAndReadsTrueOnlyForOne) {
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);
    EXPECT_TRUE(IntToBool(1));
    // 257 has 1 in its lowest byte, so a conversion that kept only 8 bits would wrongly take it
    // for true.
    for (const int value : {0, 2, -1, 257}) {
        EXPECT_FALSE(IntToBool(value)) << value;
    }
    auto model = std::make_unique<EventModel>();
    // The line holds OddPairs, EventStarted and Debugging in that order. 2 and -1 must load as
    // false, although C++ itself converts both to true.
    readEvent(withLine(4, " 2 1 -1"), *model);
    EXPECT_FALSE(model->OddPairs);
    EXPECT_TRUE(model->EventStarted);
    EXPECT_FALSE(model->Debugging);
}

TEST(WriteEventTest, WritesTheKnownEventByteForByte) {
    const std::string text = eventFileText(*knownEvent());
    EXPECT_EQ(text, knownEventFile());
    // 4 lines of settings, 24 pairs of 10 lines and 8 rounds of 130 make 4 + 240 + 1040 = 1284.
    EXPECT_EQ(splitLines(text).size(), 1284U);
    // The stream form must give the same bytes as the string form, here from a second event built
    // separately.
    std::ostringstream out;
    writeEvent(out, *knownEvent());
    EXPECT_EQ(out.str(), text);
}

// A line of the known file, counted from 1, and its bytes without the line end.
struct LineCase {
    int line;
    std::string text;
};
// GoogleTest finds this overload through the type of its argument and uses it to name the case in
// its messages, in place of a dump of the object's bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "line " << c.line;
}

class KnownEventLineTest : public testing::TestWithParam<LineCase> {};

// Worked out by hand from the known event's formulas and the block sizes: pair p starts at line
// 5 + 10 (p - 1), round r at line 245 + 130 (r - 1).
TEST_P(KnownEventLineTest, HoldsTheWorkedOutLine) {
    const auto lines = splitLines(knownEventFile());
    // ASSERT leaves the test here if the file is too short, since indexing past the end below
    // would be undefined.
    ASSERT_GE(lines.size(), static_cast<std::size_t>(GetParam().line));
    EXPECT_EQ(lines[static_cast<std::size_t>(GetParam().line - 1)], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Layout, KnownEventLineTest,
                         testing::Values(LineCase{1, "Autumn Swiss Pairs"},
                                         LineCase{3, " 12 24 8 8 5"}, LineCase{4, " 0 1 0"},
                                         LineCase{5, "M\xFCller / \xD8"
                                                     "deg\xE5rd"},
                                         LineCase{6, "1"}, LineCase{15, "Čech / Novák"},
                                         LineCase{7, "      4.000 2 -12 4"}, LineCase{25, ""},
                                         LineCase{26, "3"}, LineCase{35, "  Blanks around  "},
                                         LineCase{245, " 1 1"}, LineCase{246, " 1 1 1"},
                                         LineCase{247, " 1 2"}, LineCase{259, " -220 -3 3"},
                                         LineCase{355, " 0 0 2 23"}, LineCase{367, " -50"},
                                         LineCase{765, " 5 9"}, LineCase{766, " 0 1 0"},
                                         LineCase{779, " -9999 0 0"}, LineCase{895, " 6 17"},
                                         LineCase{897, " 0 0"}, LineCase{1284, " 0"}));

TEST(ReadEventTest, SaveLoadSaveGivesTheSameBytes) {
    EXPECT_EQ(rewritten(knownEventFile()), knownEventFile());
}

TEST(ReadEventTest, ReadsTheKnownEventsValues) {
    auto model = std::make_unique<EventModel>();
    // Goes through the stream form of readEvent; the other tests pass the text itself.
    std::istringstream in(knownEventFile());
    readEvent(in, *model);
    EXPECT_EQ(model->EventDateStr, "12 October 2024");
    EXPECT_EQ(model->CurrentRound, 5);
    EXPECT_TRUE(model->EventStarted);
    EXPECT_EQ(model->PairList[2].Name, "Čech / Novák");
    EXPECT_EQ(model->PairList[3].Name, "");
    EXPECT_EQ(model->PairList[4].Name, "  Blanks around  ");
    EXPECT_EQ(model->PairList[2].Place[4], 11.0);
    EXPECT_EQ(model->RoundList[1].RawScore[1][1], -220);
    EXPECT_EQ(model->RoundList[5].RawScore[12][8], MissingScore);
    EXPECT_EQ(model->RoundList[5].FirstBoard, 9);
    EXPECT_TRUE(model->RoundList[5].DrawDone);
    EXPECT_FALSE(model->RoundList[5].ScoresDone);
}

TEST(ReadEventTest, KeepsEveryFieldTheFileDoesNotHold) {
    auto model = std::make_unique<EventModel>();
    // The marks set from here on go to fields without a line in the file, to index 0, and to
    // places beyond the known event's 24 pairs, 12 tables, 8 boards and 8 rounds.
    model->MaxBoardNo = 32;
    model->DrawBasisRound = 3;
    model->SortedPairs[1] = 9;
    model->PairList[0].Name = "Phantom";
    model->PairList[1].Place[0] = 7.5;
    model->PairList[1].RoundVPs[9] = 11; // beyond the rounds
    model->PairList[25].Name = "Beyond the pairs";
    model->RoundList[0].FirstBoard = -7;
    model->RoundList[9].Number = 9;
    model->RoundList[1].RawScore[13][1] = 420; // beyond the tables
    model->RoundList[1].RawScore[1][9] = 450;  // beyond the boards
    model->RoundList[1].Datum[9] = 30;
    // The copy is taken after the marks are set and then gets the known event on top, so it holds
    // both. MaxBoardNo is set again afterwards, which makes 32 the expected value whatever
    // buildKnownEvent leaves there.
    auto expected = std::make_unique<EventModel>(*model);
    buildKnownEvent(*expected);
    expected->MaxBoardNo = 32;

    readEvent(knownEventFile(), *model);

    EXPECT_TRUE(sameModel(*model, *expected));
    // Two marks are also checked by value, so that the test does not rest on sameModel and the
    // expected copy alone.
    EXPECT_EQ(model->RoundList[1].RawScore[13][1], 420);
    EXPECT_EQ(model->PairList[25].Name, "Beyond the pairs");
}

TEST(EmptyEventTest, WritesFourLinesAndReadsBackEmpty) {
    // Two empty lines for the name and the date, then five counts and three flags. With no pairs
    // and no rounds, no record follows.
    const std::string empty = "\r\n\r\n 0 0 0 0 0\r\n 0 0 0\r\n";
    EXPECT_EQ(eventFileText(*std::make_unique<EventModel>()), empty);

    auto model = knownEvent();
    model->Debugging = true;
    readEvent(empty, *model);
    EXPECT_EQ(model->EventNameStr, "");
    EXPECT_EQ(model->EventDateStr, "");
    EXPECT_EQ(model->NTables + model->NPairs + model->NBdsPerRound + model->NRoundsToPlay +
                  model->CurrentRound,
              0);
    EXPECT_FALSE(model->OddPairs || model->EventStarted || model->Debugging);
    // Counts of zero leave no record to read, so the pairs and rounds already in the model keep
    // their values. Code that uses the model must go by the counts and not by what the arrays
    // hold.
    EXPECT_EQ(model->PairList[1].Name, "Müller / Ødegård");
    EXPECT_EQ(model->RoundList[1].RawScore[1][1], -220);
}

TEST(ReadEventTest, TakesLfCrAndCtrlZAsTheFileSays) {
    const auto lines = splitLines(knownEventFile());
    EXPECT_EQ(rewritten(joinLines(lines, "\n")), knownEventFile());
    EXPECT_EQ(rewritten(joinLines(lines, "\r")), knownEventFile());
    // Numbers may be spread over lines and separated by any control characters; what stands
    // after the last number a line needs is passed over.
    const std::string spread = withLine(3, "\t12  24\r\n\r\n\x01 8 $8 +5 and a remark");
    EXPECT_EQ(rewritten(spread), knownEventFile());
}

// What follows the last line a complete file needs is passed over; a Ctrl-Z right after the
// last number ends its line as a line end would.
TEST(ReadEventTest, ACompleteFileLoadsWhateverEndsIt) {
    const std::string file = knownEventFile();
    // Takes off the final CR LF. The file is refused in this state, as the case LastLineEndMissing
    // shows, but a Ctrl-Z or a lone CR is enough to complete it.
    const std::string withoutLastLineEnd = file.substr(0, file.size() - 2);
    for (const std::string& ending :
         {std::string("\x1A"), std::string("\x1A") + "not part of the file\r\n",
          std::string("\r\n\r\n"), std::string(" \t\r\n\r\n\x1A"),
          std::string("a remark after the last line")}) {
        EXPECT_EQ(rewritten(file + ending), file) << testing::PrintToString(ending);
    }
    EXPECT_EQ(rewritten(withoutLastLineEnd + "\x1A"), file);
    EXPECT_EQ(rewritten(withoutLastLineEnd + "\r"), file);
}

// The text in memory of exactly its own size, so that a sanitizer catches any reading past it.
void readExactly(const std::string& text, EventModel& model) {
    // The array has no terminating NUL after the text, as a std::string would, so a reader that
    // relied on one would also be caught.
    const auto bytes = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), bytes.get());
    readEvent(std::string_view(bytes.get(), text.size()), model);
}

// The last line, round 8's last datum, written as a line of fifteen characters and its CR: a
// line of numbers is read at once up to the LF after it, which here lies beyond the text or is
// its last character; and the same line cut before its line end, or inside its last number,
// where the datum read would be wrong.
TEST(ReadEventTest, ReadsTheLastLineUpToTheTextsEndAndNoFurther) {
    // The datum is -1500; the two numbers after it are passed over like a remark.
    const std::string file = withLine(1284, "  -1500  -24 24");
    // A cut of 0 keeps CR LF, and a cut of 1 leaves the CR alone, which still ends the line.
    for (const std::size_t cut : {0, 1}) {
        auto model = knownEvent();
        readExactly(file.substr(0, file.size() - cut), *model);
        auto expected = knownEvent();
        expected->RoundList[8].Datum[8] = -1500;
        EXPECT_TRUE(sameModel(*model, *expected)) << cut;
    }
    for (const std::size_t cut : {2, 5, 12, 16}) {
        auto model = knownEvent();
        try {
            readExactly(file.substr(0, file.size() - cut), *model);
            ADD_FAILURE() << "the file cut by " << cut << " was accepted";
        } catch (const EventFileError& error) {
            EXPECT_EQ(error.problem(), "it ends at line 1284, in the record of round 8") << cut;
        }
        EXPECT_TRUE(sameModel(*model, *knownEvent())) << cut;
    }
}

// Numbers of one digit on lines ended by LF alone take fewer characters than the reader first
// keeps room for.
TEST(ReadEventTest, ReadsAFileOfTheShortestNumbers) {
    // 8 rounds of 12 tables and 32 boards give 3072 score lines, far more than the 240 lines of
    // the pairs, so the short lines decide the size of the file.
    auto model = eventOf(24, 32, 8);
    for (int p = 1; p <= model->NPairs; ++p) {
        // The number of a record is its place, the one number the reader accepts for it. The same
        // holds for the rounds below.
        model->PairList[p].Number = p;
    }
    for (int r = 1; r <= model->NRoundsToPlay; ++r) {
        RoundRec& round = model->RoundList[r];
        round.Number = r;
        for (int t = 1; t <= model->NTables; ++t) {
            for (int b = 1; b <= model->NBdsPerRound; ++b) {
                // The remainder keeps both values to one digit: round 8, table 12, board 32 gives
                // 52 and so 2, and 12 times 32 gives 384 and so 4.
                round.RawScore[t][b] = (t + b + r) % 10;
                round.NSImps[t][b] = (t * b) % 10;
            }
        }
    }
    const std::string file = eventFileText(*model);
    auto reloaded = std::make_unique<EventModel>();
    // Joining with LF alone makes the text one byte shorter for each line than the one written.
    readExactly(joinLines(splitLines(file), "\n"), *reloaded);
    EXPECT_TRUE(sameModel(*reloaded, *model));
}

// A file refused near its end has replaced nearly every field it holds by then; each gets its
// old value back, whatever it was, also one beyond 16 bits, a flag and a place.
TEST(ReadEventTest, ARefusedFileGivesEveryFieldItsOldValueBack) {
    auto model = knownEvent();
    // 1000000 and -70000 do not fit in 16 bits: if the old values were kept in that width, 1000000
    // would come back as 16960 and -70000 as -4464. The values -32768 and 32767 are the two ends
    // of that range.
    model->RoundList[1].RawScore[1][1] = 1000000;
    model->RoundList[2].Datum[3] = -32768;
    model->RoundList[8].EWVPs[12] = 32767;
    model->PairList[5].RoundIMPs[2] = -70000;
    model->PairList[6].Place[3] = 123456.789;
    model->PairList[7].Name = "Old name";
    model->RoundList[3].DrawDone = false;
    const auto before = std::make_unique<EventModel>(*model);
    const std::string other = eventFileText(*knownEvent());
    EXPECT_THROW(readEvent(other.substr(0, other.size() - 4), *model), EventFileError);
    EXPECT_TRUE(sameModel(*model, *before));
}

// text is the whole file to load, and problem is the part of the message that error.problem()
// gives, without the words what() puts round it.
struct EndCase {
    std::string name;
    std::string text;
    std::string problem;
};
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

// The first n lines of the known event's file.
std::string firstLines(std::size_t n) {
    const auto lines = splitLines(knownEventFile());
    // n must not be above the 1284 lines of the file, or the iterator would run past the end. The
    // text ends with a line end, so the cut falls between two lines.
    return joinLines({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)}, "\r\n");
}
// bytes must not be more than the text holds. Taking 3 from a file ending in " -85" and CR LF
// leaves " -8", a valid number with the wrong value; the absent line end is the sign that the file
// was cut.
std::string withoutLast(const std::string& text, std::size_t bytes) {
    return text.substr(0, text.size() - bytes);
}
// Together with firstLines(n) this is the whole file. With a Ctrl-Z between the two, the reader
// must take nothing from this part.
std::string linesAfter(std::size_t n) {
    const auto lines = splitLines(knownEventFile());
    return joinLines({lines.begin() + static_cast<std::ptrdiff_t>(n), lines.end()}, "\r\n");
}

class EndedFileTest : public testing::TestWithParam<EndCase> {};

// Loading such a file would replace the event with one whose later pairs and rounds are empty.
TEST_P(EndedFileTest, IsRefusedAndLeavesTheModelAsItWas) {
    auto model = knownEvent();
    // The file holds the known event too, so without this change a load that replaced the name and
    // then failed would go unnoticed.
    model->EventNameStr = "Before the load";
    const auto before = std::make_unique<EventModel>(*model);
    try {
        readEvent(GetParam().text, *model);
        ADD_FAILURE() << "the file was accepted";
    } catch (const EventFileError& error) {
        EXPECT_EQ(error.problem(), GetParam().problem);
        // For a file that ends early the line number is part of the problem, so the sentence does
        // not open with "On line" as it does for a wrong item.
        EXPECT_EQ(std::string(error.what()),
                  "The event cannot be read: " + GetParam().problem + ".");
    }
    EXPECT_TRUE(sameModel(*model, *before));
}

// Pair p's record starts at line 5 + 10 (p - 1), round r's at 245 + 130 (r - 1).
INSTANTIATE_TEST_SUITE_P(
    Files, EndedFileTest,
    testing::Values(
        EndCase{"Empty", "", "the file is empty"},
        EndCase{"CtrlZFirst", "\x1A" + knownEventFile(), "the file is empty"},
        EndCase{"OnlyBlankLines", "\r\n \r\n\t\r\n", "the file is empty"},
        EndCase{"NameOnly", firstLines(1), "it ends at line 1, in the settings of the event"},
        EndCase{"BeforeTheFlags", firstLines(3), "it ends at line 3, in the settings of the event"},
        EndCase{"BeforeThePairs", firstLines(4), "it ends at line 4, before the record of pair 1"},
        EndCase{"AfterAPairsName", firstLines(15), "it ends at line 15, in the record of pair 2"},
        EndCase{"InAPair", firstLines(17), "it ends at line 17, in the record of pair 2"},
        EndCase{"InsideALine", firstLines(16) + "      8.000 1",
                "it ends at line 17, in the record of pair 2"},
        EndCase{"CutByCtrlZ", firstLines(17) + "\x1A" + linesAfter(17),
                "it ends at line 17, in the record of pair 2"},
        EndCase{"CutByCtrlZAmongScores", firstLines(259) + "\x1A" + linesAfter(259),
                "it ends at line 259, in the record of round 1"},
        EndCase{"BeforeTheRounds", firstLines(244),
                "it ends at line 244, before the record of round 1"},
        EndCase{"BeforeARound", firstLines(764),
                "it ends at line 764, before the record of round 5"},
        EndCase{"InARound", firstLines(775), "it ends at line 775, in the record of round 5"},
        EndCase{"LastLineMissing", firstLines(1283),
                "it ends at line 1283, in the record of round 8"},
        EndCase{"LastLineEndMissing", withoutLast(knownEventFile(), 2),
                "it ends at line 1284, in the record of round 8"},
        EndCase{"InsideTheLastNumber", withoutLast(withLine(1284, " -85"), 3),
                "it ends at line 1284, in the record of round 8"},
        EndCase{"LastLineOfAnEventWithoutPairs", "Club\r\nToday\r\n 0 0 0 0 0\r\n 0 0 0",
                "it ends at line 4, in the settings of the event"}),
    [](const auto& info) { return info.param.name; });

TEST(TextTest, KeepsLinesApartWhenANameHoldsLineEnds) {
    auto model = knownEvent();
    // The CR, the LF and the Ctrl-Z must each be written as one blank. Written as they are, the CR
    // LF would add a line and shift the records after it, and the Ctrl-Z would end the file for
    // the reader.
    model->PairList[1].Name = "North\r\nSouth\x1A";
    model->EventDateStr = "12\rOctober";
    const std::string text = eventFileText(*model);
    EXPECT_EQ(splitLines(text).size(), 1284U);
    auto reloaded = std::make_unique<EventModel>();
    readEvent(text, *reloaded);
    EXPECT_EQ(reloaded->PairList[1].Name, "North  South ");
    EXPECT_EQ(reloaded->EventDateStr, "12 October");
    // The last pair's name shows that the records after the changed one are still read from their
    // own lines.
    EXPECT_EQ(reloaded->PairList[24].Name, "Pair 24");
}

// Lines whose characters all have a Windows-1252 form are written in it, so an 8-bit file of
// an older program is written back byte for byte; a line that needs more is written in UTF-8.
TEST(TextTest, WritesAnOldWindows1252FileBackByteForByte) {
    auto lines = splitLines(knownEventFile());
    lines[0] = "Caf\xE9 \x80 Open";
    // Windows-1252 assigns no character to the bytes 81 and 8D, yet they must come back unchanged.
    lines[1] = "12 Okt\xF3ver \x96 \x81\x8D";
    lines[24] = "S\xE6ther / \x8A"
                "ime";
    const std::string old = joinLines(lines, "\r\n");
    auto model = std::make_unique<EventModel>();
    readEvent(old, *model);
    EXPECT_EQ(model->EventNameStr, "Café € Open");
    EXPECT_EQ(model->PairList[3].Name, "Sæther / Šime");
    EXPECT_EQ(eventFileText(*model), old);

    model->PairList[3].Name = "Sæther / Čech";
    lines[24] = "Sæther / Čech";
    EXPECT_EQ(eventFileText(*model), joinLines(lines, "\r\n"));
}

// raw, nsImps and ewImps are the expected values of the line's first, second and third number.
struct ScoreLineCase {
    std::string name;
    std::string line;
    int raw;
    int nsImps;
    int ewImps;
};
void PrintTo(const ScoreLineCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreLineTest : public testing::TestWithParam<ScoreLineCase> {};

// Line 259 holds round 1's first score, " -220 -3 3"; whatever form its numbers take, they read
// the same, and so does the line after it.
TEST_P(ScoreLineTest, ReadsTheNumbersInAnyForm) {
    auto model = std::make_unique<EventModel>();
    readEvent(withLine(259, GetParam().line), *model);
    const RoundRec& round = model->RoundList[1];
    EXPECT_EQ(round.RawScore[1][1], GetParam().raw);
    EXPECT_EQ(round.NSImps[1][1], GetParam().nsImps);
    EXPECT_EQ(round.EWImps[1][1], GetParam().ewImps);
    // Board 2's score follows directly. It reads wrongly if the reader leaves part of the first
    // score behind or takes too much, as could happen with a remark or with a score spread over
    // two lines.
    EXPECT_EQ(round.RawScore[1][2], -110);
    EXPECT_EQ(round.NSImps[1][2], 2);
}

// The cases sit on both sides of limits where a quick way of reading could go wrong: four and five
// digits, eight and nine, fifteen and sixteen characters, and the ends of 16 and 32 bits. Cut to
// 16 bits, 65536 would become 0 and -65535 would become 1. $DC is 13 times 16 plus 12, which is
// 220.
INSTANTIATE_TEST_SUITE_P(
    Forms, ScoreLineTest,
    testing::Values(
        ScoreLineCase{"AsWritten", " -220 -3 3", -220, -3, 3},
        ScoreLineCase{"NoLeadingBlank", "-220 -3 3", -220, -3, 3},
        ScoreLineCase{"TabsAndRuns", "\t-220  \t -3   3", -220, -3, 3},
        ScoreLineCase{"TrailingBlanks", " -220 -3 3   ", -220, -3, 3},
        ScoreLineCase{"Remark", " -220 -3 3 was 230", -220, -3, 3},
        ScoreLineCase{"LongerThanSixteen", "        -220       -3        3", -220, -3, 3},
        ScoreLineCase{"PlusSign", " +220 -3 3", 220, -3, 3},
        ScoreLineCase{"Hexadecimal", " $DC -3 0x3", 220, -3, 3},
        ScoreLineCase{"NegativeZero", " -0 -3 3", 0, -3, 3},
        ScoreLineCase{"SixteenBitsAndBeyond", " 32767 -32768 65536", 32767, -32768, 65536},
        ScoreLineCase{"FiveDigitsWrappingSixteenBits", " -98304 32768 -65535", -98304, 32768,
                      -65535},
        ScoreLineCase{"EightDigits", " 12345678 -3 3", 12345678, -3, 3},
        ScoreLineCase{"NineDigits", " -123456789 -3 3", -123456789, -3, 3},
        ScoreLineCase{"Extremes", " -2147483648 2147483647 3", -2147483648, 2147483647, 3},
        ScoreLineCase{"LeadingZeros", " -0220 003 00000003", -220, 3, 3},
        ScoreLineCase{"SpreadOverTwoLines", " -220 -3\r\n 3", -220, -3, 3},
        ScoreLineCase{"FourDigitsAndFewer", " -9999 -999 -99", -9999, -999, -99},
        ScoreLineCase{"LeadingZerosWithinFourDigits", " -0022 000 0003", -22, 0, 3},
        ScoreLineCase{"FiveDigits", " 12345 -3 3", 12345, -3, 3},
        ScoreLineCase{"FifteenCharacters", "  -1500  -24 24", -1500, -24, 24},
        ScoreLineCase{"SixteenCharacters", "   -1500  -24 24", -1500, -24, 24},
        ScoreLineCase{"FourthNumberPassedOver", " -220 -3 3 7", -220, -3, 3},
        ScoreLineCase{"MinusAfterTheLastNumber", " -220 -3 3 -", -220, -3, 3}),
    [](const auto& info) { return info.param.name; });

// A number of one to five digits, leading zeros among them, with a minus or none; and its value.
std::pair<std::string, int> randomNumber(std::mt19937& random) {
    const int digits = std::uniform_int_distribution<int>(1, 5)(random);
    std::string text = random() % 2 == 0 ? "-" : "";
    for (int i = 0; i < digits; ++i) {
        text += static_cast<char>('0' + random() % 10);
    }
    // stoi reads in base 10, so leading zeros do not make a number octal: "-0042" gives -42, and
    // "-0" gives 0. Five digits stay well within int.
    return {text, std::stoi(text)};
}

// Every score line of the known event replaced by three numbers of random lengths and signs
// after runs of blanks, some lines longer than sixteen characters, some with a tab, a fourth
// number or a minus after the last: each number reads as its digits spell, whichever way the
// line is read.
TEST(ScoreLineTest, ReadsRandomLinesOfThreeNumbers) {
    // The fixed seed gives the same lines on each run of the same build, so a failure can be
    // repeated.
    std::mt19937 random(2024);
    // Repeated entries weight the draw: three lines in seven get no ending, and in the list below
    // four separators in seven are a single blank.
    const char* endings[] = {"", "", "", " ", " 7", " -", "\t"};
    const char* blanks[] = {" ", " ", " ", " ", "  ", "   ", "\t"};
    for (int file = 0; file < 4; ++file) {
        auto lines = splitLines(knownEventFile());
        // Each of the first three sizes is one larger than the count, since rounds, tables and
        // boards are numbered from 1.
        int expected[9][13][9][3] = {};
        for (int r = 1; r <= 8; ++r) {
            for (int t = 1; t <= 12; ++t) {
                for (int b = 1; b <= 8; ++b) {
                    std::string line;
                    for (int& value : expected[r][t][b]) {
                        const auto [text, number] = randomNumber(random);
                        // The separator is never empty, or the digits of two numbers would run
                        // together.
                        line += blanks[random() % std::size(blanks)] + text;
                        value = number;
                    }
                    line += endings[random() % std::size(endings)];
                    const int index = 245 + 130 * (r - 1) + 14 + 8 * (t - 1) + (b - 1);
                    lines.at(static_cast<std::size_t>(index - 1)) = line;
                }
            }
        }
        auto model = std::make_unique<EventModel>();
        readEvent(joinLines(lines, "\r\n"), *model);
        for (int r = 1; r <= 8; ++r) {
            for (int t = 1; t <= 12; ++t) {
                for (int b = 1; b <= 8; ++b) {
                    const RoundRec& round = model->RoundList[r];
                    const int(&values)[3] = expected[r][t][b];
                    // ASSERT stops at the first difference, which keeps one misread line from
                    // reporting thousands of wrong numbers.
                    ASSERT_EQ(round.RawScore[t][b], values[0]) << file << " " << r << " " << t;
                    ASSERT_EQ(round.NSImps[t][b], values[1]) << file << " " << r << " " << t;
                    ASSERT_EQ(round.EWImps[t][b], values[2]) << file << " " << r << " " << t;
                }
            }
        }
    }
}

struct PlaceCase {
    double place;
    std::string written; // the ten characters after the blank, or more for a wide number
    double reloaded;
};
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.written;
}

class PlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, WritesThreeDecimalsInTenCharacters) {
    auto model = eventOf(2, 1, 1);
    model->PairList[1].Place[1] = GetParam().place;
    const std::string text = eventFileText(*model);
    EXPECT_EQ(splitLines(text).at(6), " " + GetParam().written + " 0 0 0");
    readEvent(text, *model);
    // The comparison is exact, so reading "0.333" must give the same double as the literal 0.333.
    // The model still held the unrounded place before the load, so this also shows that it was
    // replaced.
    EXPECT_EQ(model->PairList[1].Place[1], GetParam().reloaded);
}

// Ten characters are the least width, not a limit: 999.500 is filled up with three blanks, while
// 1234567.500 takes eleven characters and moves the rest of the line along.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTest,
    testing::Values(PlaceCase{1.5, "     1.500", 1.5}, PlaceCase{0.0, "     0.000", 0.0},
                    PlaceCase{999.5, "   999.500", 999.5},
                    // exactly half way: rounded to the even last digit, as printf does
                    PlaceCase{2.0625, "     2.062", 2.062},
                    PlaceCase{1.0 / 3.0, "     0.333", 0.333},
                    PlaceCase{1234567.5, "1234567.500", 1234567.5},
                    PlaceCase{12345678.25, "12345678.250", 12345678.25},
                    PlaceCase{123456789.75, "123456789.750", 123456789.75}));

// line is both the line that is replaced and the one the error must name.
struct RefusedCase {
    std::string name;
    int line;
    std::string replacement;
    std::string problem;
};
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

// The limits are those of the model, not the counts of the event: with 24 pairs an opponent is
// refused only above 1000, and with 8 rounds the current round only above 100. The number of a
// record is held more strictly and must equal its place.
class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

// Lines: 3 the counts, 5 + 10 (p - 1) pair p's name, then its number and its rounds; round r
// starts at 245 + 130 (r - 1) with its number, flags, then its 12 tables.
TEST_P(RefusedFileTest, NamesTheLineAndLeavesTheModelAsItWas) {
    auto model = knownEvent();
    model->EventNameStr = "Before the load";
    model->PairList[0].Name = "Phantom";
    const auto before = std::make_unique<EventModel>(*model);
    const RefusedCase& c = GetParam();
    try {
        readEvent(withLine(c.line, c.replacement), *model);
        ADD_FAILURE() << "the file was accepted";
    } catch (const EventFileError& error) {
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.problem(), c.problem);
        EXPECT_EQ(std::string(error.what()),
                  "On line " + std::to_string(c.line) + " of the event file, " + c.problem + ".");
    }
    EXPECT_TRUE(sameModel(*model, *before));
}

// An item reaches to the next blank, so "3-" and "3-4" are refused whole, while a minus standing
// apart after the last number needed is passed over. 2147483648 is one above the largest int and
// is refused, not wrapped. In " 501 1001 8 8 5" two counts are too high, and the message names the
// first on the line. A long item is quoted in part, with three dots after it.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        RefusedCase{"LetterInACount", 3, " 12 x 8 8 5", "\"x\" stands where a number belongs"},
        RefusedCase{"CountBeyondInt", 3, " 12 24 8 8 2147483648",
                    "\"2147483648\" stands where a number belongs"},
        RefusedCase{"NegativeTables", 3, " -1 24 8 8 5",
                    "the number of tables is -1, outside 0 to 500"},
        RefusedCase{"TooManyTables", 3, " 501 1001 8 8 5",
                    "the number of tables is 501, outside 0 to 500"},
        RefusedCase{"TooManyPairs", 3, " 12 1001 8 8 5",
                    "the number of pairs is 1001, outside 0 to 1000"},
        RefusedCase{"TooManyBoards", 3, " 12 24 65 8 5",
                    "the number of boards per round is 65, outside 0 to 64"},
        RefusedCase{"TooManyRounds", 3, " 12 24 8 101 5",
                    "the number of rounds is 101, outside 0 to 100"},
        RefusedCase{"CurrentRoundTooHigh", 3, " 12 24 8 8 101",
                    "the current round is 101, outside 0 to 100"},
        RefusedCase{"CurrentRoundNegative", 3, " 12 24 8 8 -1",
                    "the current round is -1, outside 0 to 100"},
        RefusedCase{"TablesNotHalfThePairs", 3, " 13 24 8 8 5",
                    "the number of tables is 13, but 24 pairs need 12"},
        RefusedCase{"LetterInAPlace", 7, "      4.0x0 2 -12 4",
                    "\"4.0x0\" stands where a number belongs"},
        RefusedCase{"PlaceNotANumber", 7, " nan 2 -12 4", "\"nan\" stands where a number belongs"},
        RefusedCase{"OpponentBeyondThePairs", 19, "      9.500 1001 17 11",
                    "the opponent of pair 2 in round 3 is 1001, outside 0 to 1000"},
        RefusedCase{"NegativeOpponent", 19, "      9.500 -1 17 11",
                    "the opponent of pair 2 in round 3 is -1, outside 0 to 1000"},
        RefusedCase{"PairNumberBeyondThePairs", 26, "1001",
                    "the record of pair 3 is numbered 1001"},
        RefusedCase{"PairOutOfPlace", 26, "4", "the record of pair 3 is numbered 4"},
        RefusedCase{"PairNumberedZero", 6, "0", "the record of pair 1 is numbered 0"},
        RefusedCase{"SpreadPairNumberOutOfPlace", 16, " \t 1",
                    "the record of pair 2 is numbered 1"},
        RefusedCase{"NorthSouthBeyondThePairs", 381, " -1 10",
                    "the North-South pair at table 5 of round 2 is -1, outside 0 to 1000"},
        RefusedCase{"EastWestBeyondThePairs", 381, " 9 1001",
                    "the East-West pair at table 5 of round 2 is 1001, outside 0 to 1000"},
        RefusedCase{"RoundNumberBeyondTheRounds", 635, " 101 1",
                    "the record of round 4 is numbered 101"},
        RefusedCase{"RoundOutOfPlace", 635, " 5 1", "the record of round 4 is numbered 5"},
        RefusedCase{"RoundNumberedLikeTheOneBefore", 1155, " 7 9",
                    "the record of round 8 is numbered 7"},
        RefusedCase{"FirstRoundNumberedZero", 245, " 0 1", "the record of round 1 is numbered 0"},
        RefusedCase{"LetterInTheLastLine", 1284, " 0O", "\"0O\" stands where a number belongs"},
        RefusedCase{"MinusAlone", 259, " - 3 3", "\"-\" stands where a number belongs"},
        RefusedCase{"MinusAfterDigits", 259, " -220 -3 3-", "\"3-\" stands where a number belongs"},
        RefusedCase{"MinusBetweenDigits", 259, " -220 -3 3-4",
                    "\"3-4\" stands where a number belongs"},
        RefusedCase{"TwoMinus", 259, " --220 -3 3", "\"--220\" stands where a number belongs"},
        RefusedCase{"LongWrongItem", 259, " -220 -3 3333333333333333333333333333333",
                    "\"333333333333333333333333...\" stands where a number belongs"}),
    [](const auto& info) { return info.param.name; });

TEST(WriteEventTest, RefusesCountsBeyondTheModel) {
    auto model = knownEvent();
    // Both counts are too high, and as in reading it is the tables that are named. The message has
    // no line number, since the counts come from the model.
    model->NPairs = 1001;
    model->NTables = 501;
    try {
        eventFileText(*model);
        ADD_FAILURE() << "the event was written";
    } catch (const EventFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The event cannot be written: the number of tables is 501, outside 0 to 500.");
    }
}
