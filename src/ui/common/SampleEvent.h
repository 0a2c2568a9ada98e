#pragma once

#include <QString>
#include <QStringList>

namespace quorvane::ui {

// Where the sample event is looked for, in order, for a program in that folder.
QStringList sampleEventPlaces(const QString& programFolder);

// The first of the places that holds the sample event; empty when none does.
QString sampleEventFile(const QString& programFolder);

} // namespace quorvane::ui
