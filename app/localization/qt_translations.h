#pragma once

#include <QObject>

#include <memory>

class QQmlApplicationEngine;
class QTranslator;

namespace melodeck {

class Translator;

// Qt's own texts (standard buttons, file and colour dialogs) in the interface language: the
// toolkit's catalogue for the current locale is installed and replaced on every switch. A
// language the toolkit has no catalogue for keeps its English texts.
class QtTranslations : public QObject
{
    Q_OBJECT
public:
    explicit QtTranslations(Translator &translator, QObject *parent = nullptr);
    ~QtTranslations() override;

    // The catalogues' folder: the toolkit's own, or `directory` (for tests).
    void setDirectory(const QString &directory);
    bool hasCatalogue() const { return m_installed != nullptr; }

private:
    void install();

    Translator &m_translator;
    QString m_directory;
    std::unique_ptr<QTranslator> m_installed;
};

// The QML application engine installs Qt's catalogue of the system's locale as it loads its
// first file; Qt's texts follow the interface language instead, so that catalogue goes.
void dropSystemLocaleCatalogue(QQmlApplicationEngine &engine);

} // namespace melodeck
