/*
 * Puts a grid and its page header on a PrintSurface as one document. printPage gives printDocument
 * a body that runs PrintGrid, and PrintGrid calls HeaderPrint back at the head of each sheet. The
 * pen position HeaderPrint leaves is what tells PrintGrid where that sheet's rows may begin.
 * printDocument brackets the body between beginDoc and endDoc.
 */
#include "print/PrintPage.h"

#include "print/PrintError.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace quorvane::print {
namespace {

constexpr int HeaderLeft = 50;
constexpr int HeaderTop = 50;
// Between the bottom of the title and the top of the grid.
constexpr int TitleToGrid = 80;

constexpr int LeftMargin = 50;
constexpr int TopMargin = 50;
constexpr int ColumnGap = 70;

} // namespace

void HeaderPrint(PrintSurface& surface, const PageHeader& header) {
    // A label's font carries its colour, and the labels are black.
    surface.setColor(Qt::black);
    surface.setFont(header.titleFont);
    surface.textOut(HeaderLeft, HeaderTop, header.title);
    // Measured before the event font is set, since textHeight answers for the font in force.
    const int titleHeight = surface.textHeight(header.title);

    surface.setFont(header.eventFont);
    const int width =
        std::max(surface.textWidth(header.eventName), surface.textWidth(header.eventDate));
    // Both lines share this left edge: on a page 2400 wide, texts of 500 and 300 both start at
    // 1900.
    const int x = surface.pageWidth() - width;
    surface.textOut(x, HeaderTop, header.eventName);
    surface.textOut(x, HeaderTop + surface.textHeight(header.eventName), header.eventDate);

    surface.moveTo(HeaderLeft, HeaderTop + titleHeight + TitleToGrid);
}

QString documentNameOf(const PageHeader& header) {
    // A name of blanks counts as none; any other is appended untrimmed.
    if (header.eventName.trimmed().isEmpty()) {
        return header.title;
    }
    return header.title + QStringLiteral(" - ") + header.eventName;
}

void printDocument(PrintSurface& surface, const PageHeader& header,
                   const std::function<void()>& body) {
    if (!surface.beginDoc(documentNameOf(header))) {
        throw PrintError(QCoreApplication::translate("quorvane::print::PrintPage",
                                                     "The printer could not begin the document, "
                                                     "so nothing has been printed.")
                             .toStdString());
    }
    try {
        body();
    } catch (...) {
        surface.endDoc();
        throw;
    }
    // Stands outside the try, so a failure to end the document is not answered by a second endDoc.
    surface.endDoc();
}

void printPage(PrintSurface& surface, const PageHeader& header, const GridSnapshot& grid,
               const std::vector<TAlignment>& alignments) {
    printDocument(surface, header, [&] {
        PrintGrid(surface, grid, alignments, LeftMargin, TopMargin, ColumnGap,
                  [&] { HeaderPrint(surface, header); });
    });
}

} // namespace quorvane::print
