/*
 * Keeps Qt's own texts and the default locale in step with the interface language. install() runs
 * on construction, after every language switch and after a change of directory, and each time
 * takes the old catalogue out before it puts in a new one.
 */
#include "localization/qt_translations.h"

#include "localization/toolkit_catalogue.h"
#include "localization/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>

Q_DECLARE_LOGGING_CATEGORY(lcLocalization)

using namespace Qt::StringLiterals;

namespace melodeck {

QtTranslations::QtTranslations(Translator &translator, QObject *parent)
    : QObject(parent), m_translator(translator),
      m_directory(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
    connect(&translator, &Translator::localeChanged, this, &QtTranslations::install);
    install();
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed.get());
}

void QtTranslations::setDirectory(const QString &directory)
{
    m_directory = directory;
    install();
}

void QtTranslations::install()
{
    if (m_installed) {
        QCoreApplication::removeTranslator(m_installed.get());
        m_installed.reset();
    }
    // Qt's dialogs write sizes and dates with the default locale ("158,63 KiB", "28.12.26
    // 15:01"), and controls take theirs from it.
    const QLocale locale(m_translator.intlLocaleName());
    // This comes before the return for English, so that English gets its own number and date forms
    // too.
    QLocale::setDefault(locale);
    // Qt's built-in texts are English already, so no catalogue is needed.
    if (m_translator.locale() == AppLocale::english())
        return;
    auto catalogue = std::make_unique<ToolkitCatalogue>(m_translator);
    catalogue->loadQtCatalogue(locale, m_directory);
    // A missing Qt catalogue is only logged; the object is installed all the same.
    if (!catalogue->hasQtCatalogue())
        qCDebug(lcLocalization) << "No toolkit catalogue for" << m_translator.intlLocaleName();
    // Installing sends the language change that makes the QML engine retranslate Qt's texts.
    QCoreApplication::installTranslator(catalogue.get());
    // Installing does not pass ownership, so the member keeps the catalogue alive until the next
    // install.
    m_installed = std::move(catalogue);
}

void dropSystemLocaleCatalogue(QQmlApplicationEngine &engine)
{
    // The search returns a separate list, so deleting the engine's children in the loop does not
    // disturb it.
    const auto catalogues = engine.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (QTranslator *catalogue : catalogues) {
        QCoreApplication::removeTranslator(catalogue);
        delete catalogue;
    }
}

} // namespace melodeck
