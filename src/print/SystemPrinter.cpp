#include "print/SystemPrinter.h"

#include "print/PrintError.h"
#include "print/QtPrintSurface.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quorvane::print {
namespace {

QPrinterInfo currentPrinterInfo() {
    const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
    if (!preferred.isNull()) {
        return preferred;
    }
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    if (installed.isEmpty()) {
        throw PrintError("No printer is installed on this computer, so nothing has been printed.");
    }
    return installed.front();
}

} // namespace

std::unique_ptr<PrintSurface> systemPrinter() {
    auto printer = std::make_unique<QPrinter>(currentPrinterInfo(), QPrinter::HighResolution);
    return std::make_unique<QtPrintSurface>(std::move(printer));
}

} // namespace quorvane::print
