#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_document_validation.h"
#include "features/chords/editor_token.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Bridges one editing of a song text between storage notation and the user's
// notation. Tokens the user leaves alone are written back exactly as stored.
class ChordEditorSession
{
public:
    ChordEditorSession(CatalogChordParser parser, QString inputProfileId, QString inputStyleId,
                       QString content);

    const CatalogChordParser &parser() const { return m_parser; }
    // A refreshed catalogue replaces only the parser.
    void setParser(CatalogChordParser parser) { m_parser = std::move(parser); }
    const QString &inputProfileId() const { return m_inputProfileId; }
    const QString &inputStyleId() const { return m_inputStyleId; }
    const QString &content() const { return m_content; }
    const QString &text() const { return m_text; }
    const QString &initialDisplay() const { return m_initialDisplay; }
    const QList<EditorToken> &tokens() const { return m_tokens; }

    void updateText(const QString &text);
    QString storageContent() const;
    // Issue ranges are positions in the display text.
    ChordDocumentValidation validateWrite(const std::optional<QString> &storedContent) const;
    bool isSectionAt(QStringView text, qsizetype start, qsizetype end, QStringView tokenText) const;
    QString normalizeInput(const QString &text) const;
    QString displayStorage(const QString &text) const;

private:
    CatalogChordParser m_parser;
    QString m_inputProfileId;
    QString m_inputStyleId;
    QString m_content;
    QString m_text;
    QString m_initialDisplay;
    QList<EditorToken> m_tokens;
};

} // namespace melodeck
