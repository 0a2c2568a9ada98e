#include "ui/common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <utility>

namespace quorvane::ui {

namespace {

// The file is name_<language>.qm, the best match for the locale's languages.
std::unique_ptr<QTranslator> installed(const QLocale& locale, const QString& name,
                                       const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

std::vector<std::unique_ptr<QTranslator>> installTranslations(const QLocale& locale,
                                                              const QString& folder) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    // Qt's own texts follow only where the program's do: a language the program has no
    // translation for keeps every text, Qt's buttons included, in the program's English.
    std::unique_ptr<QTranslator> program = installed(locale, QStringLiteral("quorvane"), folder);
    if (!program) {
        return translators;
    }
    translators.push_back(std::move(program));
    if (std::unique_ptr<QTranslator> qt = installed(
            locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translators.push_back(std::move(qt));
    }
    return translators;
}

} // namespace quorvane::ui
