#include "ui/common/SampleEvent.h"

#include <QDir>
#include <QFileInfo>

namespace quorvane::ui {

// An installed program finds the sample beside its other data, ../share/quorvane/ from the
// folder of the binary, wherever the package or `cmake --install` put it. A program run from
// the build tree has no such folder and takes the one in the source tree it was built from.
QStringList sampleEventPlaces(const QString& programFolder) {
    return {QDir::cleanPath(programFolder + QStringLiteral("/../share/quorvane/sample-event.sbk")),
            QStringLiteral(QUORVANE_SOURCE_SAMPLE_EVENT)};
}

QString sampleEventFile(const QString& programFolder) {
    for (const QString& place : sampleEventPlaces(programFolder)) {
        if (QFileInfo(place).isFile()) {
            return place;
        }
    }
    return {};
}

} // namespace quorvane::ui
