#pragma once

#include <QString>
#include <QUrl>

namespace quorvane::ui {

// The manual's first page, with the list of its sections, in the window's language where the
// manual has been translated into it.
QUrl helpContents();

// The section of the manual on the window's page of that object name; the contents for any
// other.
QUrl helpTopicFor(const QString& pageName);

} // namespace quorvane::ui
