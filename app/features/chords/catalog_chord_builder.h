#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/catalog_chord_suggestion.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace melodeck {

// The catalogue as seen by someone typing or assembling chords in one
// notation profile and display style. The profile and style must exist.
class CatalogChordBuilder
{
public:
    CatalogChordBuilder(CatalogChordParser parser, QString profileId, QString styleId);

    const CatalogChordParser &parser() const { return m_parser; }
    const QString &profileId() const { return m_profileId; }
    const QString &styleId() const { return m_styleId; }

    // Reads the parser's input grammar and the exact display texts of the style.
    CatalogParseResult parseInput(const QString &text) const;
    // Completions for the text typed between "[" and the caret, best first.
    QList<CatalogChordSuggestion> suggestions(const QString &typed) const;

    QString display(const CatalogChord &chord) const;
    QString noteLabel(const QString &noteId) const;
    QString formLabel(const QString &formId) const;
    QString modifierLabel(const QString &modifierId) const;
    QStringList noteIds() const;
    QList<const CatalogForm *> forms() const;
    QList<const CatalogOrderedEntry *> groups() const;
    QStringList sectionNames() const;

private:
    QList<CatalogChord> displayReadings(const QString &text) const;

    CatalogChordParser m_parser;
    QString m_profileId;
    QString m_styleId;
};

} // namespace melodeck
