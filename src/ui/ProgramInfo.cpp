#include "ui/ProgramInfo.h"

#include <QtGlobal>

namespace quorvane::ui {

QString programCaption() {
    return QStringLiteral("Quorvane Scoring Program");
}

QString programVersion() {
    return QStringLiteral(QUORVANE_VERSION);
}

// The Qt version is the one the program runs with, which may be newer than the one it was
// built against.
QString aboutText() {
    return programCaption() + QStringLiteral("\nVersion ") + programVersion() +
           QStringLiteral("\n\nScores a duplicate-bridge Swiss pairs event in IMPs and Victory "
                          "Points.\n\nLicence: ") +
           QStringLiteral(QUORVANE_LICENCE) + QStringLiteral("\nQt ") +
           QString::fromLatin1(qVersion());
}

} // namespace quorvane::ui
