#pragma once

#include "localization/toolkit_catalogue.h"

#include <QObject>

#include <memory>

class QQmlApplicationEngine;

namespace melodeck {

class Translator;

// Qt's own texts (standard buttons, file and colour dialogs) in the interface language: the
// toolkit's catalogue for the current locale, with our own texts where it has none, is
// installed and replaced on every switch, and the interface locale becomes the default one.
class QtTranslations : public QObject
{
    Q_OBJECT
public:
    explicit QtTranslations(Translator &translator, QObject *parent = nullptr);
    ~QtTranslations() override;

    // The catalogues' folder: the toolkit's own, or `directory` (for tests).
    void setDirectory(const QString &directory);
    // Whether Qt has a catalogue of its own for the interface language.
    bool hasCatalogue() const { return m_installed && m_installed->hasQtCatalogue(); }

private:
    void install();

    Translator &m_translator;
    QString m_directory;
    std::unique_ptr<ToolkitCatalogue> m_installed;
};

// The QML application engine installs Qt's catalogue of the system's locale as it loads its
// first file; Qt's texts follow the interface language instead, so that catalogue goes.
void dropSystemLocaleCatalogue(QQmlApplicationEngine &engine);

} // namespace melodeck
