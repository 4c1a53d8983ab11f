/*
 * Supplies the pickers with the catalogue's plain notes and with the index of an accidental
 * suffix.
 */
#include "features/chords/pickers/natural_notes.h"

#include "features/chords/chord_catalog.h"

namespace melodeck {

int accidentalIndexOf(const QString &suffix)
{
    const auto &suffixes = accidentalSuffixes();
    for (int i = 0; i < int(suffixes.size()); ++i) {
        // Compares exact text, so the signs ♭ and ♯ must first become "b" and "#", as
        // RangeTone::parse does.
        if (suffixes.at(i) == suffix)
            return i;
    }
    return -1;
}

QStringList naturalNotes(const ChordCatalog &catalog)
{
    QStringList notes;
    for (const CatalogNote &note : catalog.notes().rows()) {
        if (!note.accidental)
            notes.append(note.id);
    }
    return notes;
}

} // namespace melodeck
