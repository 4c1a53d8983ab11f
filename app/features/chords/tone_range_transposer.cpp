/*
 * Moves a tone by turning note and octave into one semitone count, adding the steps and splitting
 * the sum into a name and an octave again. Text that does not read as a tone comes back trimmed
 * but otherwise unchanged, and an absent tone stays absent.
 */
#include "features/chords/tone_range_transposer.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Both lists are indexed by semitones above C, the same scale letterValue uses, so their order
// must not change.
const QStringList sharpNames{u"C"_s,  u"C♯"_s, u"D"_s,  u"D♯"_s, u"E"_s,  u"F"_s,
                             u"F♯"_s, u"G"_s,  u"G♯"_s, u"A"_s,  u"A♯"_s, u"B"_s};
const QStringList flatNames{u"C"_s,  u"D♭"_s, u"D"_s,  u"E♭"_s, u"E"_s,  u"F"_s,
                            u"G♭"_s, u"G"_s,  u"A♭"_s, u"A"_s,  u"B♭"_s, u"B"_s};

// Also keeps octave * 12 far from overflowing qint64.
constexpr qint64 maxOctave = 1000000;

int letterValue(QChar letter)
{
    switch (letter.unicode()) {
    case u'C':
        return 0;
    case u'D':
        return 2;
    case u'E':
        return 4;
    case u'F':
        return 5;
    case u'G':
        return 7;
    case u'A':
        return 9;
    // Only B is left, as the pattern admits A to G and the letter is upper-cased first.
    default:
        return 11;
    }
}

} // namespace

std::optional<QString> ToneRangeTransposer::transpose(const std::optional<QString> &tone, int steps,
                                                      std::optional<bool> preferFlats)
{
    if (!tone)
        return std::nullopt;
    const QString trimmed = tone->trimmed();
    if (trimmed.isEmpty() || steps == 0)
        return trimmed;
    static const QRegularExpression pattern(u"^([A-Ga-g])([#♯b♭]?)(-?\\d+)\\z"_s);
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch())
        return trimmed;
    const QChar letter = match.captured(1).at(0).toUpper();
    const QString accidental = match.captured(2);
    const bool sharp = accidental == u"#" || accidental == u"♯";
    const bool flat = accidental == u"b" || accidental == u"♭";
    bool readable = false;
    const qint64 octave = match.captured(3).toLongLong(&readable);
    // No voice sings there; an octave this far out is not a tone but a typo.
    if (!readable || octave < -maxOctave || octave > maxOctave)
        return trimmed;
    // "B3" up by 1 gives 1 + 11 + 36 = 48, hence pitch class 0 and octave 4: "C4".
    const qint64 absolute = qint64(steps) + letterValue(letter) +
                            (sharp  ? 1
                             : flat ? -1
                                    : 0) +
                            octave * 12;
    // A C++ remainder can be negative; the second step brings it into 0 to 11. "C0" down by 1
    // gives -1, so class 11 and octave -1.
    const qint64 pitchClass = ((absolute % 12) + 12) % 12;
    const qint64 newOctave = (absolute - pitchClass) / 12;
    const bool useFlats = preferFlats.value_or(flat);
    return (useFlats ? flatNames : sharpNames).at(pitchClass) + QString::number(newOctave);
}

} // namespace melodeck
