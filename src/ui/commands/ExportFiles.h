#pragma once

// What the window's File > Export commands and the command line's export share: the texts the
// director is told and the writing of an exported file.

#include <QCoreApplication>
#include <QString>
#include <stdexcept>
#include <string>

namespace quorvane::ui {

// Said when the web page or a results page is asked for before any round is scored.
inline QString nothingScoredMessage() {
    return QCoreApplication::translate(
        "quorvane::ui::ExportFiles",
        "No round has been scored yet, so there are no results to publish.");
}

// A failure to write an exported file; what() is a sentence naming the file, e.g. "Cannot write
// the file /media/usb/results.html: permission denied."
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to path whole, replacing any file there only once every byte is written, so
// a failure leaves an earlier file as it was. Throws ExportError.
void writeExportFile(const QString& path, const std::string& bytes);

} // namespace quorvane::ui
