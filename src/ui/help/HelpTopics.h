#pragma once

#include <QString>
#include <QUrl>

namespace quorvane::ui {

// The manual's first page, with the list of its sections.
QUrl helpContents();

// The section of the manual on the window's page of that object name; the contents for any
// other.
QUrl helpTopicFor(const QString& pageName);

} // namespace quorvane::ui
