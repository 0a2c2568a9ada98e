/*
 * Writes the bytes through a QSaveFile, which collects them in a temporary file until commit()
 * puts that in place of path. A failed open, write or commit ends in one ExportError.
 */
#include "ui/commands/ExportFiles.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace quorvane::ui {

namespace {

// Qt's error texts start with a capital; here they follow a colon.
QString problemOf(const QSaveFile& file) {
    QString problem = file.errorString();
    if (!problem.isEmpty()) {
        problem[0] = problem[0].toLower();
    }
    return problem;
}

[[noreturn]] void fail(const QString& path, const QSaveFile& file) {
    throw ExportError(
        QCoreApplication::translate("quorvane::ui::ExportFiles", "Cannot write the file %1: %2.")
            .arg(path, problemOf(file))
            .toStdString());
}

} // namespace

void writeExportFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(path, file);
    }
    const auto size = static_cast<qint64>(bytes.size());
    // A short write throws before commit(), so the QSaveFile is destroyed uncommitted and drops
    // what it holds.
    if (file.write(bytes.data(), size) != size || !file.commit()) {
        fail(path, file);
    }
}

} // namespace quorvane::ui
