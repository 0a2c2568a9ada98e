#include "ui/common/ProgramInfo.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace quorvane::ui {

QString programCaption() {
    return QCoreApplication::translate("quorvane::ui::ProgramInfo", "Quorvane Scoring Program");
}

QString programVersion() {
    return QStringLiteral(QUORVANE_VERSION);
}

// The Qt version is the one the program runs with, which may be newer than the one it was
// built against.
QString aboutText() {
    return QCoreApplication::translate("quorvane::ui::ProgramInfo",
                                       "%1\nVersion %2\n\nScores a duplicate-bridge Swiss pairs "
                                       "event in IMPs and Victory Points.\n\nLicence: %3\nQt %4")
        .arg(programCaption(), programVersion(), QStringLiteral(QUORVANE_LICENCE),
             QString::fromLatin1(qVersion()));
}

} // namespace quorvane::ui
