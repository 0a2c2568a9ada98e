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
    const std::pair<QString, QString> catalogues[] = {
        {QStringLiteral("quorvane"), folder},
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const auto& [name, place] : catalogues) {
        if (std::unique_ptr<QTranslator> translator = installed(locale, name, place)) {
            translators.push_back(std::move(translator));
        }
    }
    return translators;
}

} // namespace quorvane::ui
