#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorvane::test {

// Compiles a translation source into the .qm file the program loads, with the build's own
// lrelease, as the build compiles the shipped ones. True when lrelease ran and succeeded.
inline bool compileTranslation(const QString& source, const QString& compiled) {
    QProcess lrelease;
    lrelease.start(QStringLiteral(QUORVANE_LRELEASE),
                   {QStringLiteral("-silent"), source, QStringLiteral("-qm"), compiled});
    return lrelease.waitForFinished(60000) && lrelease.exitStatus() == QProcess::NormalExit &&
           lrelease.exitCode() == 0;
}

} // namespace quorvane::test
