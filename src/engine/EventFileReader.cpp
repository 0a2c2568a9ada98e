#include "engine/EventFile.h"

#include "engine/EventFileExtension.h"
#include "engine/EventFileLayout.h"
#include "engine/EventFileScanner.h"
#include "engine/LargePages.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// The items of a file as read, in order, numbers and flags as integers. Nearly every number of an
// event file fits 16 bits, which halves the memory the numbers fill and so the time to fill it;
// one that does not stands as Wide there and whole in wide.
struct ReadItems {
    using Number = std::int16_t;
    static constexpr Number Wide = std::numeric_limits<Number>::min();

    std::vector<std::string> texts;
    std::unique_ptr<Number[]> numbers;
    std::vector<int> wide;
    std::vector<double> reals;
    bool extended = false; // every VP then counts hundredths
    FileExtension extension;
};

// The items a line of numbers only may hold, which the quickest reading takes.
template <typename Item>
constexpr bool isPlainNumber = std::is_same_v<Item, int> || std::is_same_v<Item, VP>;

// Gives a field read its value; the first walk is handed the pairs and rounds as const, since
// it only keeps their items.
template <typename Field, typename Value> void store(Field& field, Value value) {
    if constexpr (!std::is_const_v<Field>) {
        field = std::move(value);
    }
}

// The first reading walker of the layout: each line item by item through the scanner, refusing
// what the model cannot take and a file that ends before its last record is whole. Every item
// read is kept, in the order read, for the second walker, and goes to the field it is given
// unless that is const.
class LineReader {
public:
    explicit LineReader(std::string_view text, ReadItems& kept) : m_scanner(text), m_kept(kept) {
        if (m_scanner.onlySeparatorsLeft()) {
            refuseWithoutLine("the file is empty");
        }
        // Room for the numbers of a text whose numbers take four characters each with their
        // blanks, as an event file's scores do; a text of shorter ones gets twice that, which
        // holds all it can, once it needs it. Only the room the numbers fill is touched. Half
        // the room the text could need at most is small enough for the allocator to keep it
        // when it is freed, so that the next file read reuses it rather than fresh pages the
        // system has to clear first.
        growNumbers(text.size() / 4 + 16);
    }

    template <typename Text> void text(Text& item) {
        m_kept.texts.push_back(*present(m_scanner.nextText()));
        store(item, m_kept.texts.back());
    }

    // Whatever else stands on the line after its last item is passed over.
    template <typename... Items> void line(Items&&... items) {
        static_assert(sizeof...(Items) <= MostItemsOnALine);
        if (m_nextNumber > m_lastLineRoom) [[unlikely]] {
            growNumbers(2 * m_numbersRoom);
        }
        if constexpr ((isPlainNumber<std::remove_cvref_t<Items>> && ...)) {
            if (plainLine(items...)) {
                return;
            }
        }
        Cursor at{m_scanner.position(), m_nextNumber};
        (read(at, items), ...);
        m_scanner.moveTo(m_scanner.afterLine(at.text));
        m_nextNumber = at.number;
    }

    template <typename Int> void bareLine(const Place<Int>& place) { line(place); }

    // This program ends every line it writes, and so do the programs whose files it reads: a
    // last record whose line has no line end, and no Ctrl-Z after it, was cut off, maybe inside
    // its last number. What follows a line end after the last record is passed over as before.
    void refuseUnendedLastLine() const {
        if (!m_scanner.afterLineEnd()) {
            endsEarly();
        }
    }

    void checkCounts(const EventCounts& counts) const {
        if (auto problem = countsProblem(counts)) {
            refuse(std::move(*problem));
        }
    }

    void extensionMark(bool& extended) {
        const char* after = m_scanner.afterWord(m_scanner.position(), ExtensionMark);
        if (after == nullptr) {
            return;
        }
        int version = 0;
        const char* next = present(m_scanner.nextIntAt(after, version));
        if (version < 1 || version > ExtensionVersion) {
            refuse("the extension section is of version " + std::to_string(version) +
                   ", but this program reads versions 1 to " + std::to_string(ExtensionVersion));
        }
        m_scanner.moveTo(m_scanner.afterLine(next));
        extended = true;
        m_kept.extended = true;
    }

    // After the last round: the extension section the file announced, or none. A section the
    // file did not announce is refused rather than passed over with what else may follow.
    void extension(bool extended, const EventCounts& counts) {
        if (!extended) {
            const char* next = m_scanner.skipSeparators(m_scanner.position());
            if (m_scanner.afterWord(next, ExtensionStart)) {
                throw EventFileError(EventFileOperation::Load, "", m_scanner.lineOf(next),
                                     "the file has an extension section that line 3 does not "
                                     "announce");
            }
            return;
        }
        ExtensionReader section(counts);
        // Each text is one line, so the lines are counted on from the first.
        int line = m_scanner.lineOf(m_scanner.position());
        for (;; ++line) {
            const auto text = m_scanner.nextText();
            if (!text) {
                refuseWithoutLine("it ends at line " + std::to_string(m_scanner.lineCount()) +
                                  ", before the end of its extension section");
            }
            if (!section.line(*text, line)) {
                break;
            }
        }
        m_kept.extension = section.take();
    }

    // The record read from here on, such as round 4, named when the file ends in it.
    void startRecord(const char* kind, int number) {
        m_recordKind = kind;
        m_recordNumber = number;
        m_recordStarted = false;
    }

private:
    // Room for one more line is known by one comparison.
    static constexpr std::size_t MostItemsOnALine = 8;

    void growNumbers(std::size_t room) {
        ReadItems::Number* first = m_kept.numbers.get();
        const auto kept = static_cast<std::size_t>(m_nextNumber - first);
        std::unique_ptr<ReadItems::Number[]> numbers(new ReadItems::Number[room]);
        adviseLargePages(numbers.get(), room * sizeof(ReadItems::Number));
        std::copy_n(first, kept, numbers.get());
        m_kept.numbers = std::move(numbers);
        m_nextNumber = m_kept.numbers.get() + kept;
        m_lastLineRoom = m_kept.numbers.get() + (room - MostItemsOnALine);
        m_numbersRoom = room;
    }

    // The numbers go straight to the ones kept, which count them only when the line is plain.
    template <typename... Numbers> bool plainLine(Numbers&... numbers) {
        ReadItems::Number* kept = m_nextNumber;
        const char* next = m_scanner.plainLineAt<sizeof...(Numbers)>(m_scanner.position(), kept);
        if (next == nullptr) {
            return false;
        }
        std::size_t i = 0;
        (store(numbers, kept[i++]), ...);
        m_nextNumber = kept + sizeof...(Numbers);
        m_scanner.moveTo(next);
        m_recordStarted = true;
        return true;
    }

    // Where the reading of a line stands, in the text and in the numbers kept. It is held in
    // registers while the line is read: the place where each number starts depends on where the
    // one before ended, and that chain, if it passed through memory, would set the speed.
    struct Cursor {
        const char* text;
        ReadItems::Number* number;
    };

    // Kept inline: a call for each of the file's ten million numbers costs more than reading it.
    [[gnu::always_inline]] int readInt(Cursor& at) {
        int value = 0;
        at.text = present(m_scanner.nextIntAt(at.text, value));
        if (value > ReadItems::Wide && value <= std::numeric_limits<ReadItems::Number>::max()) {
            *at.number++ = static_cast<ReadItems::Number>(value);
        } else {
            *at.number++ = ReadItems::Wide;
            m_kept.wide.push_back(value);
        }
        return value;
    }

    void read(Cursor& at, int& item) { item = readInt(at); }
    void read(Cursor& at, const int&) { readInt(at); }
    // VPs are read only into the spare pair and round, and so only kept.
    void read(Cursor& at, const VP&) { readInt(at); }
    template <typename Flag> void readFlag(Cursor& at, Flag& item) {
        store(item, IntToBool(readInt(at)));
    }
    void read(Cursor& at, bool& item) { readFlag(at, item); }
    void read(Cursor& at, const bool& item) { readFlag(at, item); }
    template <typename Real> void readReal(Cursor& at, Real& item) {
        double value = 0.0;
        at.text = present(m_scanner.nextRealAt(at.text, value));
        m_kept.reals.push_back(value);
        store(item, value);
    }
    void read(Cursor& at, double& item) { readReal(at, item); }
    void read(Cursor& at, const double& item) { readReal(at, item); }

    template <typename Int, typename Describe>
    void read(Cursor& at, const Index<Int, Describe>& index) {
        const int value = readInt(at);
        if (value < 0 || value > index.highest) {
            refuse(outsideRange(index.describe(), value, 0, index.highest));
        }
        store(index.value, value);
    }

    template <typename Int> void read(Cursor& at, const Place<Int>& place) {
        const int value = readInt(at);
        if (value != place.place) {
            refuse("the record of " + recordName(place.record, place.place) + " is numbered " +
                   std::to_string(value));
        }
        store(place.value, value);
    }

    // An item is present where its reading gives a value, or a place to go on from; its absence
    // means the file ended.
    template <typename Item> [[gnu::always_inline]] Item present(Item item) {
        if (!item) [[unlikely]] {
            endsEarly();
        }
        m_recordStarted = true;
        return item;
    }

    [[noreturn]] void endsEarly() const {
        refuseWithoutLine("it ends at line " + std::to_string(m_scanner.lineCount()) + ", " +
                          whereItEnds());
    }

    static std::string recordName(const char* kind, int number) {
        return std::string(kind) + " " + std::to_string(number);
    }

    std::string whereItEnds() const {
        if (m_recordKind == nullptr) {
            return "in the settings of the event";
        }
        return std::string(m_recordStarted ? "in" : "before") + " the record of " +
               recordName(m_recordKind, m_recordNumber);
    }

    [[noreturn]] void refuse(std::string problem) const {
        throw EventFileError(EventFileOperation::Load, "", m_scanner.itemLine(),
                             std::move(problem));
    }
    [[noreturn]] static void refuseWithoutLine(std::string problem) {
        throw EventFileError(EventFileOperation::Load, "", 0, std::move(problem));
    }

    EventFileScanner m_scanner;
    ReadItems& m_kept;
    ReadItems::Number* m_nextNumber = nullptr;
    ReadItems::Number* m_lastLineRoom = nullptr; // where the room left holds one line at least
    std::size_t m_numbersRoom = 0;
    const char* m_recordKind = nullptr; // none while the settings are read
    int m_recordNumber = 0;
    bool m_recordStarted = false;
};

// The second reading walker of the layout: it gives every field the item the first one read
// for it, and so cannot fail.
class ItemFiller {
public:
    explicit ItemFiller(ReadItems& items) : m_items(items), m_nextNumber(items.numbers.get()) {}

    void text(std::string& item) { item = std::move(m_items.texts[m_text++]); }
    template <typename... Items> void line(Items&&... items) {
        const ReadItems::Number* next = m_nextNumber;
        (fill(next, items), ...);
        m_nextNumber = next;
    }
    void bareLine(const Place<int>& place) { line(place); }
    void checkCounts(const EventCounts&) const {}
    void startRecord(const char*, int) const {}
    void extensionMark(bool& extended) const { extended = m_items.extended; }

private:
    using Next = const ReadItems::Number*;

    int number(Next& next) {
        const ReadItems::Number value = *next++;
        return value != ReadItems::Wide ? value : m_items.wide[m_wide++];
    }
    void fill(Next& next, int& item) { item = number(next); }
    void fill(Next& next, VP& item) {
        const int value = number(next);
        item = m_items.extended ? VP::fromHundredths(value) : VP(value);
    }
    void fill(Next& next, bool& item) { item = IntToBool(number(next)); }
    void fill(Next&, double& item) { item = m_items.reals[m_real++]; }
    template <typename Describe> void fill(Next& next, const Index<int, Describe>& index) {
        fill(next, index.value);
    }
    void fill(Next& next, const Place<int>& place) { fill(next, place.value); }

    ReadItems& m_items;
    Next m_nextNumber;
    std::size_t m_wide = 0;
    std::size_t m_text = 0;
    std::size_t m_real = 0;
};

// One walk of the whole file, the pairs into pairAt(p) and the rounds into roundAt(r).
template <typename Walker, typename PairAt, typename RoundAt>
void walkFile(Walker& lines, FileHeader& header, PairAt pairAt, RoundAt roundAt) {
    walkHeader(lines, header);
    const EventCounts& counts = header.counts;
    for (int p = 1; p <= counts.NPairs; ++p) {
        lines.startRecord("pair", p);
        walkPair(lines, pairAt(p), p, counts.NRoundsToPlay);
    }
    for (int r = 1; r <= counts.NRoundsToPlay; ++r) {
        lines.startRecord("round", r);
        walkRound(lines, roundAt(r), r, counts);
    }
}

void commitHeader(FileHeader& header, EventModel& model) {
    model.EventNameStr = std::move(header.EventNameStr);
    model.EventDateStr = std::move(header.EventDateStr);
    model.NTables = header.counts.NTables;
    model.NPairs = header.counts.NPairs;
    model.NBdsPerRound = header.counts.NBdsPerRound;
    model.NRoundsToPlay = header.counts.NRoundsToPlay;
    model.CurrentRound = header.counts.CurrentRound;
    model.OddPairs = header.OddPairs;
    model.EventStarted = header.EventStarted;
    model.Debugging = header.Debugging;
    model.PairsSetUp = header.counts.NPairs;
    model.RoundsSetUp = header.counts.NRoundsToPlay;
    model.BoardsSetUp = header.counts.NBdsPerRound;
}

} // namespace

// The file is walked twice. The first walk reads and checks every item, keeping them in the order
// read, over one spare pair and one spare round that it leaves as they are; only when the whole
// file has passed does the second walk give them to the model's own fields. So a refused file
// changes nothing, and every field the file does not hold keeps its value.
void readEvent(std::string_view text, EventModel& model) {
    ReadItems items;
    {
        FileHeader header;
        const auto pair = std::make_unique<const Pair>();
        const auto round = std::make_unique<const RoundRec>();
        LineReader lines(text, items);
        walkFile(
            lines, header, [&pair](int) -> const Pair& { return *pair; },
            [&round](int) -> const RoundRec& { return *round; });
        lines.refuseUnendedLastLine();
        lines.extension(header.Extended, header.counts);
    }
    FileHeader header;
    ItemFiller filler(items);
    walkFile(
        filler, header, [&model](int p) -> Pair& { return model.PairList[p]; },
        [&model](int r) -> RoundRec& { return model.RoundList[r]; });
    commitHeader(header, model);
    commitExtension(std::move(items.extension), model);
}

void readEvent(std::istream& in, EventModel& model) {
    std::string text;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw EventFileError(EventFileOperation::Load, "", 0, "the input could not be read");
    }
    readEvent(text, model);
}

} // namespace quorvane
