#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <vector>

namespace quorvane::test {

// The records of a CSV file as Python's csv module reads them, a reader written by others than
// the writer under test; empty when Python could not read the file.
inline std::vector<QStringList> csvRecords(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        return {};
    }
    std::vector<QStringList> records;
    for (const QJsonValue& record :
         QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : record.toArray()) {
            fields << field.toString();
        }
        records.push_back(fields);
    }
    return records;
}

} // namespace quorvane::test
