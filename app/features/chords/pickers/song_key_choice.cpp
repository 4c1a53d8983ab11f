/*
 * Splits a stored key into a natural letter, an accidental index and a minor flag, and joins the
 * three parts into a key again.
 */
#include "features/chords/pickers/song_key_choice.h"

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/pickers/natural_notes.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongKeyChoice SongKeyChoice::fromKey(const CatalogChordParser &parser, const QString &key)
{
    const std::optional<CatalogChord> chord = parser.parse(key).chord();
    if (!chord || chord->noteId().isEmpty())
        return {};
    // Everything after the first character is the accidental, so Eb gives E and 0; a suffix
    // without an index counts as natural, 1.
    const int accidental = accidentalIndexOf(chord->noteId().mid(1));
    return {chord->noteId().left(1), accidental < 0 ? 1 : accidental,
            chord->formId() == u"minor"_s};
}

QString SongKeyChoice::root() const
{
    return letter + accidentalSuffixes().at(std::clamp(accidental, 0, 2));
}

QString SongKeyChoice::key() const
{
    return minor ? root() + u"m"_s : root();
}

} // namespace melodeck
