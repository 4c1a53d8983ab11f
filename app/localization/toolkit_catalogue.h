#pragma once

#include <QList>
#include <QTranslator>

namespace melodeck {

class Translator;

// A text of Qt's own dialogs that Qt's catalogues lack, in all or some of the interface
// languages (the Quick file dialog's labels are in none; Serbian, Romanian and Indonesian have no
// catalogue at all), by Qt's context and English source, and the key of our own text for it.
struct ToolkitText
{
    const char *context;
    const char *source;
    const char *key;
};
const QList<ToolkitText> &toolkitTexts();

// Qt's catalogue for the interface language, answering the texts above from our own tables where
// the catalogue has none, so that no dialog of Qt's shows English beside the interface language.
class ToolkitCatalogue : public QTranslator
{
    Q_OBJECT
public:
    explicit ToolkitCatalogue(const Translator &translator, QObject *parent = nullptr);

    // Whether Qt's own catalogue for the language was found.
    bool hasQtCatalogue() const { return m_hasQtCatalogue; }
    void loadQtCatalogue(const QLocale &locale, const QString &directory);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    const Translator &m_translator;
    bool m_hasQtCatalogue = false;
};

} // namespace melodeck
