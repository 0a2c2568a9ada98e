#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace quorvane::ui {

// File names are handed to the engine in the system's own encoding of file names.
inline std::string systemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace quorvane::ui
