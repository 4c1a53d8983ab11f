/*
 * Converts text such as "F#3" to a letter, an accidental index and an octave, and back to text or
 * a pitch number. Text that cannot be read gives C natural in the default octave.
 */
#include "features/chords/pickers/range_tone.h"

#include "features/chords/chord_catalog.h"
#include "features/chords/pickers/natural_notes.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

RangeTone RangeTone::parse(const QString &text, int defaultOctave, const ChordCatalog &catalog)
{
    const RangeTone fallback{u"C"_s, 1, defaultOctave};
    static const QRegularExpression pattern(u"^([A-G])([♭b♯#]?)(-?\\d+)\\z"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return fallback;
    QString accidental = match.captured(2);
    accidental.replace(u"♭"_s, u"b"_s).replace(u"♯"_s, u"#"_s);
    const QString letter = match.captured(1);
    // The bare letter is checked too, because pitch() looks up that note and not the altered one.
    if (!catalog.notes().contains(letter + accidental) || !catalog.notes().contains(letter))
        return fallback;
    bool ok = false;
    const int octave = match.captured(3).toInt(&ok);
    // The pattern accepts any number of digits, so an octave too large for int fails here.
    if (!ok)
        return fallback;
    return RangeTone{letter, accidentalIndexOf(accidental), octave};
}

QString RangeTone::root() const
{
    return letter + accidentalSuffixes().at(std::clamp(accidental, 0, 2));
}

QString RangeTone::value() const
{
    return root() + QString::number(octave);
}

int RangeTone::pitch(const ChordCatalog &catalog) const
{
    const CatalogNote *note = catalog.notes().find(letter);
    // Index 0, 1 or 2 becomes -1, 0 or +1. With B at pitch class 11, Bb3 is 36 + 11 - 1 = 46.
    return octave * 12 + (note ? note->pitchClass : 0) + accidental - 1;
}

} // namespace melodeck
