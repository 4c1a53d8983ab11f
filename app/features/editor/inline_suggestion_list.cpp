/*
 * Builds the rows of the inline list in one of two shapes, chosen by sectionMode. Each shape can
 * lead with an entry naming the other, so a user can switch between chords and sections. Ids carry
 * a prefix by kind, which keeps a section and a chord with the same text apart.
 */
#include "features/editor/inline_suggestion_list.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QList<InlineSuggestionEntry> inlineSuggestionEntries(bool sectionMode, bool showsSectionEntry,
                                                     const QList<CatalogChordSuggestion> &chords,
                                                     const QStringList &sectionNames,
                                                     const QString &sectionsLabel,
                                                     const QString &chordsLabel)
{
    QList<InlineSuggestionEntry> entries;
    if (sectionMode) {
        entries.append({InlineSuggestionEntry::Chords, u"chords"_s, chordsLabel});
        for (const QString &name : sectionNames) {
            InlineSuggestionEntry entry{InlineSuggestionEntry::Section, u"section:"_s + name, name};
            entry.sectionName = name;
            entries.append(entry);
        }
        return entries;
    }
    if (showsSectionEntry)
        entries.append({InlineSuggestionEntry::Sections, u"sections"_s, sectionsLabel});
    for (qsizetype i = 0; i < chords.size(); ++i) {
        const CatalogChordSuggestion &chord = chords[i];
        InlineSuggestionEntry entry{InlineSuggestionEntry::Chord, u"chord:"_s + chord.id(),
                                    chord.label, chord.action};
        // Points into the chords argument, not into the returned list: when the sections entry
        // leads, chord 0 sits at row 1.
        entry.suggestionIndex = int(i);
        entries.append(entry);
    }
    return entries;
}

} // namespace melodeck
