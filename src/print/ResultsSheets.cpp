/*
 * Lays the tables of a results document out across numbered sheets and draws them on a print
 * surface, either a printer's or a PDF file's. Both ways in meet in one routine that builds the
 * document in the program's language, begins it on the surface, has it drawn and ends it. The
 * placing code runs twice, first only to count the sheets, so that each footer can give the total.
 * Column widths and the split of wide tables are settled beforehand and shared by both passes.
 */
#include "print/ResultsSheets.h"

#include "print/ColumnFit.h"
#include "print/PrintError.h"
#include "print/ResultWordsInLanguage.h"
#include "print/ShortenedText.h"
#include "print/SystemPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <numeric>

namespace quorvane::print {

namespace {

using publish::ResultsDocument;
using publish::SheetAlign;
using publish::SheetSection;
using publish::SheetTable;

// The fonts below are built from this name, so it has to stay defined ahead of them.
const QString Face = QStringLiteral("Sans Serif");
const PrintFont BodyFont{Face, 9};
const PrintFont ColumnFont{Face, 9, true};
const PrintFont HeadingFont{Face, 11, true};
const PrintFont TitleFont{Face, 14, true};

constexpr int ColumnGap = 45;
constexpr int RowPadding = 8;
constexpr int TableGap = 40;
constexpr int HeaderGap = 50;
constexpr int FooterGap = 30;
// Names give way down to this share of the paper before a table is split across, and are
// never wider than the other.
constexpr int NarrowestNamesShare = 6;
// Both shares divide the page width: on a page 2400 wide, the limit for names is sought between
// 400 and 1200.
constexpr int WidestNamesShare = 2;

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

// A run of a table's columns printed together, with their widths.
struct Part {
    std::vector<std::size_t> columns;
    std::vector<int> widths;
};

// A table as it is laid out across the paper: one part, or more when it is too wide.
struct TableLayout {
    std::vector<Part> parts;
};

// Keeps only references, so the surface, model and document must outlive it. Text is measured in
// the font the surface has set, so the right setFont has to come before a measurement.
class SheetWriter {
public:
    SheetWriter(PrintSurface& surface, const EventModel& model, const ResultsDocument& document)
        : m_surface(surface), m_model(model), m_document(document) {
        m_surface.setFont(BodyFont);
        m_lineHeight = m_surface.textHeight(QStringLiteral("Xy")) + RowPadding;
        m_surface.setFont(HeadingFont);
        m_headingHeight = m_surface.textHeight(QStringLiteral("Xy")) + RowPadding;
        m_surface.setFont(TitleFont);
        m_titleHeight = m_surface.textHeight(QStringLiteral("Xy"));
        // The header takes two title lines and a gap, and the body ends FooterGap above the footer
        // line. With a page 3000 high, lines of 50 and titles of 60, the body runs from 170 to
        // 2920.
        m_bodyTop = 2 * m_titleHeight + HeaderGap;
        m_bodyBottom = m_surface.pageHeight() - m_lineHeight - FooterGap;
        for (const SheetSection& section : document.sections) {
            for (const SheetTable& table : section.tables) {
                // One layout per table, in document order; placeAll walks the same order with a
                // running index, so the two must stay in step.
                m_layouts.push_back(layOut(table));
            }
        }
    }

    // Lays the document out without drawing, to count its sheets, then draws it.
    void print() {
        // Whatever moves m_y or starts a sheet must act alike in both passes, or the total in the
        // footers would not match the sheets drawn.
        m_drawing = false;
        placeAll();
        m_sheets = m_sheet;
        m_drawing = true;
        m_sheet = 0;
        placeAll();
    }

private:
    void placeAll() {
        startSheet();
        std::size_t layout = 0;
        for (const SheetSection& section : m_document.sections) {
            // A break at the top of a sheet would leave that sheet blank.
            const bool atTop = m_y == m_bodyTop;
            // A section kept together moves only if an empty sheet can hold it; a taller one would
            // be split anyway, so it starts where it is unless it asks for a new sheet. With 600
            // left of a body of 2750, a section of 900 moves and one of 3000 stays.
            if ((section.newSheet && !atTop) ||
                (section.keepTogether && !atTop && !fits(sectionHeight(section, layout)) &&
                 sectionHeight(section, layout) <= m_bodyBottom - m_bodyTop)) {
                nextSheet();
            }
            for (const SheetTable& table : section.tables) {
                placeTable(table, m_layouts[layout++]);
            }
        }
        // The other sheets get their footer from nextSheet, which is not called after the last.
        printFooter();
    }

    bool fits(long long height) const { return m_y + height <= m_bodyBottom; }

    long long tableHeight(const SheetTable& table, const TableLayout& layout) const {
        // Leaves out repeated headings, as the sum only serves to tell whether a section fits on a
        // single sheet.
        const long long part = m_headingHeight + m_lineHeight +
                               static_cast<long long>(table.rows.size()) * m_lineHeight + TableGap;
        return part * static_cast<long long>(layout.parts.size());
    }

    // The index is passed by value, so looking ahead here does not advance the caller's.
    long long sectionHeight(const SheetSection& section, std::size_t layout) const {
        long long height = 0;
        for (const SheetTable& table : section.tables) {
            height += tableHeight(table, m_layouts[layout++]);
        }
        return height;
    }

    // The widths the texts need, the names narrowed as far as it takes to fit the paper, and
    // the columns split into parts, the key columns in each, when they still do not fit.
    TableLayout layOut(const SheetTable& table) {
        std::vector<int> widths(table.columns.size(), 0);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            m_surface.setFont(ColumnFont);
            widths[c] = m_surface.textWidth(textOf(table.columns[c].heading));
            m_surface.setFont(BodyFont);
            for (const auto& row : table.rows) {
                // A row may have fewer cells than the table has columns.
                if (c < row.size()) {
                    widths[c] = std::max(widths[c], m_surface.textWidth(textOf(row[c])));
                }
            }
        }
        narrowNames(table, widths);
        return {splitIntoParts(table, widths)};
    }

    long long widthOf(const std::vector<int>& widths) const {
        return std::accumulate(widths.begin(), widths.end(), 0LL) +
               static_cast<long long>(widths.size()) * ColumnGap;
    }

    // The names columns give way together, down to a sixth of the paper, to fit it across; no
    // name takes more than half of it.
    void narrowNames(const SheetTable& table, std::vector<int>& widths) const {
        const long long page = m_surface.pageWidth();
        std::vector<long long> measured(widths.begin(), widths.end());
        std::vector<bool> names;
        for (const publish::SheetColumn& column : table.columns) {
            names.push_back(column.names);
        }
        const long long limit =
            widthToFit(measured, names, static_cast<long long>(widths.size()) * ColumnGap, page,
                       page / NarrowestNamesShare, page / WidestNamesShare);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (names[c]) {
                // The limit only lowers a width; a names column already narrower keeps its own.
                widths[c] = static_cast<int>(std::min<long long>(widths[c], limit));
            }
        }
    }

    std::vector<Part> splitIntoParts(const SheetTable& table, const std::vector<int>& widths) {
        // A negative count of key columns is taken as none, and one beyond the table's columns as
        // all of them, which leaves a single part.
        const std::size_t keys =
            std::min(widths.size(), static_cast<std::size_t>(std::max(table.keyColumns, 0)));
        const auto startPart = [&] {
            Part part;
            for (std::size_t c = 0; c < keys; ++c) {
                part.columns.push_back(c);
                part.widths.push_back(widths[c]);
            }
            return part;
        };
        std::vector<Part> parts{startPart()};
        for (std::size_t c = keys; c < widths.size(); ++c) {
            Part& last = parts.back();
            // A part needs a column besides the keys before it counts as full, or a column too
            // wide for the paper would leave a part of keys alone. On a page 1000 wide, a key of
            // 100 with columns of 400 and 300 takes 935 with its gaps; a further 200 would make
            // 1180, so it starts a new part.
            const bool full = last.columns.size() > keys &&
                              widthOf(last.widths) + widths[c] + ColumnGap > m_surface.pageWidth();
            if (full) {
                parts.push_back(startPart());
            }
            parts.back().columns.push_back(c);
            parts.back().widths.push_back(widths[c]);
        }
        return parts;
    }

    void placeTable(const SheetTable& table, const TableLayout& layout) {
        for (const Part& part : layout.parts) {
            // Asks for room for the heading, the column headings and one row, so that headings are
            // not parted from their first row.
            if (!fits(m_headingHeight + 2LL * m_lineHeight)) {
                nextSheet();
            }
            placeHeadings(table, part, false);
            for (const auto& row : table.rows) {
                if (!fits(m_lineHeight)) {
                    nextSheet();
                    placeHeadings(table, part, true);
                }
                placeRow(table, part, row, BodyFont);
            }
            // This may carry m_y past the body's end; the next part or table then finds no room
            // and starts a new sheet.
            m_y += TableGap;
        }
    }

    void placeHeadings(const SheetTable& table, const Part& part, bool continued) {
        const QString heading =
            continued
                ? QCoreApplication::translate("quorvane::print::ResultsSheets", "%1 (continued)")
                      .arg(textOf(table.heading))
                : textOf(table.heading);
        draw(HeadingFont, 0, m_y, heading);
        m_y += m_headingHeight;
        std::vector<std::string> names;
        for (const publish::SheetColumn& column : table.columns) {
            names.push_back(column.heading);
        }
        // The column headings go through placeRow like any row, which lines them up with the cells
        // and moves m_y to the first row. The rule then falls in the padding above it.
        placeRow(table, part, names, ColumnFont);
        rule(m_y - RowPadding / 2);
    }

    void placeRow(const SheetTable& table, const Part& part, const std::vector<std::string>& row,
                  const PrintFont& font) {
        long long x = 0;
        for (std::size_t i = 0; i < part.columns.size(); ++i) {
            const std::size_t c = part.columns[i];
            const int width = part.widths[i];
            // An absent or empty cell draws nothing, but x still moves on below so that later
            // columns keep their places.
            if (c < row.size() && !row[c].empty()) {
                placeCell(font, x, width, table.columns[c].align, textOf(row[c]));
            }
            x += width + ColumnGap;
        }
        m_y += m_lineHeight;
    }

    void placeCell(const PrintFont& font, long long x, int width, SheetAlign align,
                   const QString& text) {
        // Shortening measures the text repeatedly and has no bearing on the layout, so the
        // counting pass skips it.
        if (!m_drawing) {
            return;
        }
        m_surface.setFont(font);
        const QString shown = shortenedToWidth(m_surface, text, width);
        // The width left over goes before a right-aligned text: one that takes 150 of 200 starts
        // at x + 50.
        const long long room = width - m_surface.textWidth(shown);
        draw(font, align == SheetAlign::Right ? x + room : x, m_y, shown);
    }

    void draw(const PrintFont& font, long long x, long long y, const QString& text) {
        if (m_drawing) {
            m_surface.setFont(font);
            m_surface.textOut(static_cast<int>(x), static_cast<int>(y), text);
        }
    }

    void rule(long long y) {
        if (m_drawing) {
            m_surface.moveTo(0, static_cast<int>(y));
            m_surface.lineTo(m_surface.pageWidth(), static_cast<int>(y));
        }
    }

    void nextSheet() {
        // The footer belongs to the sheet being left, so it is drawn before newPage.
        printFooter();
        if (m_drawing) {
            m_surface.newPage();
        }
        startSheet();
    }

    // The event's name and date at the top left, the document's title at the top right.
    void startSheet() {
        ++m_sheet;
        const QString title = textOf(m_document.title);
        m_surface.setFont(TitleFont);
        const int titleWidth = m_surface.textWidth(title);
        draw(TitleFont, 0, 0, textOf(std::string(publishedName())));
        draw(HeadingFont, 0, m_titleHeight, textOf(m_model.EventDateStr));
        draw(TitleFont, m_surface.pageWidth() - titleWidth, 0, title);
        rule(2LL * m_titleHeight + HeaderGap / 2);
        m_y = m_bodyTop;
    }

    std::string_view publishedName() const {
        return m_model.EventNameStr.empty() ? std::string_view("Swiss Pairs")
                                            : std::string_view(m_model.EventNameStr);
    }

    void printFooter() {
        // The total is not known until the counting pass is over, and the footer's room is already
        // kept out of the body by m_bodyBottom.
        if (!m_drawing) {
            return;
        }
        const QString label =
            QCoreApplication::translate("quorvane::print::PrintGrid", "Page %1 of %2")
                .arg(m_sheet)
                .arg(m_sheets);
        m_surface.setFont(BodyFont);
        draw(BodyFont, m_surface.pageWidth() - m_surface.textWidth(label),
             m_surface.pageHeight() - m_lineHeight, label);
    }

    PrintSurface& m_surface;
    const EventModel& m_model;
    const ResultsDocument& m_document;
    std::vector<TableLayout> m_layouts;
    bool m_drawing = false;
    int m_sheet = 0;
    int m_sheets = 0;
    // How far down the sheet the next line goes; long long, as are the heights compared with it.
    long long m_y = 0;
    int m_lineHeight = 0;
    int m_headingHeight = 0;
    int m_titleHeight = 0;
    long long m_bodyTop = 0;
    long long m_bodyBottom = 0;
};

QString documentNameOf(const EventModel& model, const ResultsDocument& document) {
    const QString title = textOf(document.title);
    return model.EventNameStr.empty() ? title
                                      : title + QStringLiteral(" - ") + textOf(model.EventNameStr);
}

void printOn(PrintSurface& surface, const EventModel& model,
             const publish::ResultsContents& contents) {
    const ResultsDocument document =
        publish::resultsDocument(model, contents, resultWordsInLanguage());
    // A refused document was never begun, so this stands outside the try and nothing is ended.
    if (!surface.beginDoc(documentNameOf(model, document))) {
        throw PrintError(QCoreApplication::translate("quorvane::print::PrintPage",
                                                     "The printer could not begin the document, "
                                                     "so nothing has been printed.")
                             .toStdString());
    }
    try {
        printResultsDocument(surface, model, document);
    } catch (...) {
        surface.endDoc();
        throw;
    }
    surface.endDoc();
}

[[noreturn]] void refuseFile(const QString& path) {
    throw PrintError(QCoreApplication::translate("quorvane::print::ResultsSheets",
                                                 "The results could not be written to %1.")
                         .arg(path)
                         .toStdString());
}

} // namespace

void printResultsDocument(PrintSurface& surface, const EventModel& model,
                          const ResultsDocument& document) {
    // The writer leaves the surface in the font it used last, so the caller's is put back
    // afterwards.
    const PrintFont callerFont = surface.font();
    SheetWriter(surface, model, document).print();
    surface.setFont(callerFont);
}

void printResults(PrintDestination& destination, const EventModel& model,
                  const publish::ResultsContents& contents) {
    if (destination.state != DestinationState::Ready) {
        throw PrintError(QCoreApplication::translate("quorvane::print::ResultsSheets",
                                                     "The printer %1 takes no printout now, so "
                                                     "nothing has been printed.")
                             .arg(destination.name)
                             .toStdString());
    }
    printOn(*destination.surface, model, contents);
}

void writeResultsPdf(const EventModel& model, const QString& path, const QPageSize& paper,
                     const publish::ResultsContents& contents) {
    // The temporary file lies in the target's own folder because a rename cannot carry a file to
    // another file system.
    QTemporaryFile partial(
        QDir(QFileInfo(path).absolutePath()).filePath(QStringLiteral(".quorvane-XXXXXX.pdf")));
    if (!partial.open()) {
        refuseFile(path);
    }
    partial.close();
    // QTemporaryFile creates its file for the owner alone, and a rename keeps the permissions, so
    // reading is opened to others here.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    {
        // The surface is destroyed at the end of this block, so it no longer holds the file when
        // the rename comes.
        const std::unique_ptr<PrintSurface> pdf = pdfPrinter(partial.fileName(), paper);
        printOn(*pdf, model, contents);
    }
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(partial.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), failed);
    if (failed) {
        refuseFile(path);
    }
    // Until here a failure leaves automatic removal on, and the temporary file goes when partial
    // is destroyed. After the rename its old name no longer exists, so there is nothing to remove.
    partial.setAutoRemove(false);
}

} // namespace quorvane::print
