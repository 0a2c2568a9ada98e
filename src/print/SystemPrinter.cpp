#include "print/SystemPrinter.h"

#include "print/PrintError.h"
#include "print/QtPrintSurface.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorvane::print {
namespace {

// The layout is drawn at this resolution; a printer that takes another is scaled to it.
constexpr int LayoutDotsPerInch = 300;

// The default printer, or the first one installed when none is the default; null when there
// is none.
QPrinterInfo currentPrinterInfo() {
    const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    if (!preferred.isNull() || installed.isEmpty()) {
        return preferred;
    }
    return installed.front();
}

// Qt keeps the paper a printer had before it was chosen when the new one offers it too, so
// without this every printout would be on A4, whatever the printer's default.
void setUpForLayout(QPrinter& printer, const QPrinterInfo& paperSource) {
    printer.setResolution(LayoutDotsPerInch);
    printer.setPageSize(paperOf(paperSource));
}

std::unique_ptr<QPrinter> printerOn(const QPrinterInfo& info) {
    auto printer = std::make_unique<QPrinter>(info);
    setUpForLayout(*printer, info);
    return printer;
}

std::unique_ptr<QPrinter> pdfWriter(const QString& path) {
    auto printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    setUpForLayout(*printer, QPrinterInfo::defaultPrinter());
    printer->setOutputFileName(path);
    printer->setCreator(QStringLiteral("Quorvane"));
    return printer;
}

} // namespace

PrintDestination systemPrinter() {
    const QPrinterInfo info = currentPrinterInfo();
    if (info.isNull()) {
        throw PrintError(QCoreApplication::translate("quorvane::print::SystemPrinter",
                                                     "No printer is installed on this computer, "
                                                     "so nothing has been printed. File, Export, "
                                                     "\"PDF of this page...\" writes the page to "
                                                     "a PDF file instead.")
                             .toStdString());
    }
    return {PrintDestination::Printer, info.printerName(), destinationState(info.printerName()),
            std::make_unique<QtPrintSurface>(printerOn(info))};
}

std::unique_ptr<PrintSurface> pdfPrinter(const QString& path) {
    return std::make_unique<QtPrintSurface>(pdfWriter(path));
}

std::unique_ptr<PrintSurface> pdfPrinter(const QString& path, const QPageSize& paper) {
    std::unique_ptr<QPrinter> printer = pdfWriter(path);
    printer->setPageSize(paper);
    return std::make_unique<QtPrintSurface>(std::move(printer));
}

std::unique_ptr<QPrinter> printerForDialogs() {
    const QPrinterInfo info = currentPrinterInfo();
    return info.isNull() ? pdfWriter(QString()) : printerOn(info);
}

PrintDestination destinationOf(QPrinter& printer) {
    auto surface = std::make_unique<QtPrintSurface>(printer);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return {PrintDestination::PdfFile, printer.outputFileName(), DestinationState::Ready,
                std::move(surface)};
    }
    return {PrintDestination::Printer, printer.printerName(),
            destinationState(printer.printerName()), std::move(surface)};
}

QPageSize paperOf(const QPrinterInfo& printer) {
    if (printer.isNull() || !printer.defaultPageSize().isValid()) {
        return QPageSize(QPageSize::A4);
    }
    return printer.defaultPageSize();
}

} // namespace quorvane::print
