#include "localization/qt_translations.h"

#include "localization/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QTranslator>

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
    if (m_translator.locale() == AppLocale::english())
        return;
    // "qt_<locale>" gathers the toolkit's modules; QLocale's name lookup tries "pt_PT", then
    // "pt", so Portugal's and Brazil's catalogues stay apart.
    auto catalogue = std::make_unique<QTranslator>();
    const QLocale locale(m_translator.intlLocaleName());
    if (!catalogue->load(locale, u"qt"_s, u"_"_s, m_directory)) {
        qCDebug(lcLocalization) << "No toolkit catalogue for" << m_translator.intlLocaleName();
        return;
    }
    // Installing sends the language change that makes the QML engine retranslate Qt's texts.
    QCoreApplication::installTranslator(catalogue.get());
    m_installed = std::move(catalogue);
}

void dropSystemLocaleCatalogue(QQmlApplicationEngine &engine)
{
    const auto catalogues = engine.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (QTranslator *catalogue : catalogues) {
        QCoreApplication::removeTranslator(catalogue);
        delete catalogue;
    }
}

} // namespace melodeck
