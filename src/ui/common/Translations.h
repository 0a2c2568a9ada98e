#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

class QLocale;

namespace quorvane::ui {

// Where the program's translations are built into it: quorvane_de.qm for German and so on.
inline const QString BuiltInTranslations = QStringLiteral(":/i18n");

// Puts the program's texts, translated in `folder`, into the language of the locale where there
// is a translation of the program for it, and then Qt's own (its standard buttons and dialogs)
// too, from the translations that came with Qt; every text without one stays as written, and
// without the program's translation Qt's stay as written too, so no screen is half one language.
// The translations hold for texts made while the returned translators live.
std::vector<std::unique_ptr<QTranslator>> installTranslations(const QLocale& locale,
                                                              const QString& folder);

} // namespace quorvane::ui
