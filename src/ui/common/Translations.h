#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

class QLocale;

namespace quorvane::ui {

// Where the program's translations are built into it: quorvane_de.qm for German and so on.
inline const QString BuiltInTranslations = QStringLiteral(":/i18n");

// Puts the program's texts, translated in `folder`, and Qt's own (its standard buttons and
// dialogs), from the translations that came with Qt, into the language of the locale, each
// where there is a translation for it; every text without one stays as written. The
// translations hold for texts made while the returned translators live.
std::vector<std::unique_ptr<QTranslator>> installTranslations(const QLocale& locale,
                                                              const QString& folder);

} // namespace quorvane::ui
