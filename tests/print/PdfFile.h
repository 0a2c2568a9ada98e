#pragma once

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

namespace quorvane::print::testing {

// An A4 printer at 1200 dpi that writes a PDF file, so the print surface's scaling to its own
// units can be checked.
inline std::unique_ptr<QPrinter> highResolutionPdf(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(path);
    return printer;
}

inline bool havePoppler(const QString& tool) {
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

inline QByteArray runPoppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// poppler's count where it is installed, else the PDF's page objects ("/Type /Page" but not
// the "/Type /Pages" of the page tree).
inline int pdfPageCount(const QString& path) {
    if (havePoppler(QStringLiteral("pdfinfo"))) {
        const QString info = QString::fromUtf8(runPoppler(QStringLiteral("pdfinfo"), {path}));
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(
        content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

// The text of one page, counted from 1; needs poppler's pdftotext.
inline QString pdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return QString::fromUtf8(
        runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                 number, path, QStringLiteral("-")}));
}

// The text of every page, in order; needs poppler's pdftotext.
inline QString pdfText(const QString& path) {
    return QString::fromUtf8(runPoppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
}

} // namespace quorvane::print::testing
