#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quorvane::test {

// The whole file as bytes; empty when it cannot be read.
inline QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace quorvane::test
