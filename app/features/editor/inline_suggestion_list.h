#pragma once

#include "features/chords/catalog_chord_suggestion.h"

#include <QList>
#include <QStringList>

namespace melodeck {

// One entry of the list shown beside the bracket being typed.
struct InlineSuggestionEntry
{
    enum Kind { Sections, Chords, Section, Chord };
    Kind kind = Chord;
    QString id;
    QString label;
    bool action = false;
    // The chord suggestion's index, or the section name.
    int suggestionIndex = -1;
    QString sectionName;
};

// Section mode: the chords entry then every section; otherwise the sections entry (when
// offered) then every chord suggestion.
QList<InlineSuggestionEntry> inlineSuggestionEntries(bool sectionMode, bool showsSectionEntry,
                                                     const QList<CatalogChordSuggestion> &chords,
                                                     const QStringList &sectionNames,
                                                     const QString &sectionsLabel,
                                                     const QString &chordsLabel);

} // namespace melodeck
