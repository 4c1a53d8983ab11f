/*
 * Answers Qt's requests for its own texts, from the loaded Qt catalogue first and from the
 * program's tables second. loadQtCatalogue fills the base QTranslator; translate asks that, then
 * scans toolkitTexts() for the same context and source. The Translator is held by reference, so it
 * must outlive this object.
 */
#include "localization/toolkit_catalogue.h"

#include "localization/translator.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace melodeck {

const QList<ToolkitText> &toolkitTexts()
{
    static const QList<ToolkitText> texts{{"FileDialog", "File name", "file_dialog.file_name"},
                                          {"FileDialog", "Filter", "file_dialog.filter"},
                                          {"QPlatformTheme", "Open", "file_dialog.open"},
                                          {"QPlatformTheme", "Save", "common.save"},
                                          {"QPlatformTheme", "Cancel", "common.cancel"}};
    return texts;
}

ToolkitCatalogue::ToolkitCatalogue(const Translator &translator, QObject *parent)
    : QTranslator(parent), m_translator(translator)
{
}

void ToolkitCatalogue::loadQtCatalogue(const QLocale &locale, const QString &directory)
{
    // "qt_<locale>" gathers the toolkit's modules; QLocale's name lookup tries "pt_PT", then
    // "pt", so Portugal's and Brazil's catalogues stay apart.
    m_hasQtCatalogue = load(locale, u"qt"_s, u"_"_s, directory);
}

QString ToolkitCatalogue::translate(const char *context, const char *sourceText,
                                    const char *disambiguation, int n) const
{
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!text.isEmpty())
        return text;
    for (const ToolkitText &own : toolkitTexts()) {
        const QString key = QString::fromLatin1(own.key);
        // hasKey is asked first because Translator::text gives the key back when it knows no text,
        // and a button would then read "file_dialog.open".
        if (qstrcmp(own.context, context) == 0 && qstrcmp(own.source, sourceText) == 0 &&
            m_translator.hasKey(key))
            return m_translator.text(key);
    }
    // A null string makes Qt go on to the next installed translator and at last to the English
    // source.
    return {};
}

} // namespace melodeck
