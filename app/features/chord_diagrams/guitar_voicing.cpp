/*
 * Builds immutable chord shapes and judges them. The constructor takes any lists, derives pitches,
 * fret window, difficulty and the two verdicts once, and stores them in a Data block that copies
 * share; the accessors then just read it. JSON loading checks only the kind of each value, so a
 * loaded shape can still be invalid. Matching compares twelve-bit pitch masks, and
 * guitarVoicingBefore gives the sort order.
 */
#include "features/chord_diagrams/guitar_voicing.h"

#include "features/chord_diagrams/formula_pitch_sets.h"
#include "features/chord_diagrams/guitar_library_format_error.h"
#include "features/chord_diagrams/guitar_tuning.h"
#include "features/chords/chord_formula.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>
#include <optional>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Checks that the shape is consistent, not that it is comfortable. The size test must come first,
// because the loops below index six strings without further checks.
bool isValidShape(const QList<int> &frets, const QList<int> &fingers,
                  const QList<GuitarBarre> &barres)
{
    if (frets.size() != guitarStringCount || fingers.size() != guitarStringCount)
        return false;
    if (std::none_of(frets.begin(), frets.end(), [](int fret) { return fret >= 0; }))
        return false;
    for (int i = 0; i < guitarStringCount; ++i) {
        if (frets[i] < -1 || frets[i] > 24 || fingers[i] < 0 || fingers[i] > 4)
            return false;
    }
    // One finger may hold several strings only at one fret. It lies across those between, so a
    // sounding string there cannot have a lower fret: finger 1 on strings 0 and 5 at fret 1 allows
    // 1,3,3,2,1,1 but not an open string inside. Muted strings are exempt.
    for (int finger = 1; finger <= 4; ++finger) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < guitarStringCount; ++i) {
            if (fingers[i] != finger)
                continue;
            if (first >= 0 && frets[i] != frets[first])
                return false;
            if (first < 0)
                first = i;
            last = i;
        }
        if (first < 0)
            continue;
        const int fret = frets[first];
        // A finger assigned to an open or muted string makes the shape invalid.
        if (fret < 1)
            return false;
        for (int i = first; i <= last; ++i) {
            if (frets[i] != -1 && frets[i] < fret)
                return false;
        }
    }
    for (const GuitarBarre &barre : barres) {
        // The string range is tested before it is used as an index on the next lines. A barre
        // spans at least two strings.
        if (barre.firstString < 0 || barre.firstString >= barre.lastString ||
            barre.lastString > 5 || barre.fret < 1)
            return false;
        if (frets[barre.firstString] != barre.fret || frets[barre.lastString] != barre.fret)
            return false;
        // Strings stopped at the barre's own fret must share one finger. Finger 0 is skipped, so a
        // barre without fingering passes.
        int barreFinger = 0;
        for (int i = barre.firstString; i <= barre.lastString; ++i) {
            if (frets[i] != -1 && frets[i] < barre.fret)
                return false;
            if (frets[i] == barre.fret && fingers[i] != 0) {
                if (barreFinger != 0 && barreFinger != fingers[i])
                    return false;
                barreFinger = fingers[i];
            }
        }
    }
    return true;
}

// Judges whether a hand can hold the shape. It indexes six strings, so it may run only on a shape
// that passed isValidShape(). Open and muted strings do not count towards the stretch.
bool isPracticalShape(const QList<int> &frets, const QList<int> &fingers)
{
    int low = 0;
    int high = 0;
    bool pressed = false;
    for (int i = 0; i < guitarStringCount; ++i) {
        if (frets[i] <= 0)
            continue;
        if (fingers[i] == 0)
            return false;
        low = pressed ? std::min(low, frets[i]) : frets[i];
        high = pressed ? std::max(high, frets[i]) : frets[i];
        pressed = true;
    }
    // With nothing pressed there is no stretch to judge.
    if (!pressed)
        return true;
    const int span = high - low;
    // Frets get narrower up the neck, so the span may grow: 3 frets when the lowest pressed fret
    // is below 7, 4 from 7 to 11, 5 from 12.
    const int allowedSpan = low < 7 ? 3 : low < 12 ? 4 : 5;
    if (span > allowedSpan)
        return false;

    // Indexed by finger, as the distance between its outermost strings: finger 1 may cover all six
    // strings, finger 3 three, fingers 2 and 4 two. Entry 0 is a filler.
    constexpr int allowedReach[] = {0, 5, 1, 2, 1};
    int fingerFret[5] = {};
    bool used[5] = {};
    int partialBarres = 0;
    for (int finger = 1; finger <= 4; ++finger) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < guitarStringCount; ++i) {
            if (frets[i] > 0 && fingers[i] == finger) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        if (first < 0)
            continue;
        used[finger] = true;
        fingerFret[finger] = frets[first];
        const int reach = last - first;
        if (reach > allowedReach[finger])
            return false;
        // At most one of fingers 2 to 4 may cover several strings, and finger 4 may do so only
        // when the whole span is 2 frets or less.
        if (finger != 1 && reach > 0) {
            if (++partialBarres > 1)
                return false;
            if (finger == 4 && span > 2)
                return false;
        }
    }
    for (int f1 = 1; f1 <= 4; ++f1) {
        for (int f2 = f1 + 1; f2 <= 4; ++f2) {
            if (!used[f1] || !used[f2])
                continue;
            const int distance = fingerFret[f2] - fingerFret[f1];
            // A higher finger may not sit on a lower fret, and may be at most one fret further
            // than its number suggests: fingers 1 and 3 allow 0 to 3 frets. Fingers 1 and 4 would
            // stop at 4, so from fret 12 they get 5, without which the span of 5 allowed above
            // could not be reached.
            const int bound = (f1 == 1 && f2 == 4 && low >= 12) ? 5 : f2 - f1 + 1;
            if (distance < 0 || distance > bound)
                return false;
        }
    }
    return true;
}

[[noreturn]] void badData()
{
    throw GuitarLibraryFormatError(u"Invalid guitar voicing data"_s);
}

int integer(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number))
        badData();
    return int(number);
}

QList<int> intList(const QJsonObject &object, QLatin1StringView key)
{
    // A missing key yields an undefined value, which fails the array test as a wrong type does.
    const QJsonValue found = object.value(key);
    if (!found.isArray())
        badData();
    const QJsonArray array = found.toArray();
    QList<int> values;
    values.reserve(array.size());
    for (const QJsonValue &item : array)
        values.append(integer(item));
    return values;
}

} // namespace

// Shared by copies of a voicing and const once the constructor ends, except for the two mutable
// caches; a cache filled through one copy serves the others.
struct GuitarVoicing::Data
{
    QList<int> frets;
    QList<int> fingers;
    QList<GuitarBarre> barres;
    // Filled on first use: lookups need only the numbers below.
    mutable std::optional<QList<int>> midiNotes;
    mutable std::optional<QString> fretsText;
    int pitchMask = 0;
    int bassPitch = -1;
    bool valid = false;
    bool practical = false;
    int difficulty = 0;
    int firstFret = 1;
    int fretCount = 4;
};

GuitarVoicing::GuitarVoicing(QList<int> frets, QList<int> fingers, QList<GuitarBarre> barres)
{
    auto data = std::make_shared<Data>();
    data->frets = std::move(frets);
    data->fingers = std::move(fingers);
    data->barres = std::move(barres);
    const QList<int> &f = data->frets;

    int lowestNote = -1;
    int low = 0;
    int high = 0;
    int pressed = 0;
    int highest = -1;
    // Low and high cover pressed strings only, while highest also sees open ones. The lists are
    // not validated yet, so strings past the sixth yield no notes.
    for (qsizetype i = 0; i < f.size(); ++i) {
        highest = std::max(highest, f[i]);
        if (f[i] > 0) {
            low = pressed ? std::min(low, f[i]) : f[i];
            high = pressed ? std::max(high, f[i]) : f[i];
            ++pressed;
        }
        if (f[i] >= 0 && i < guitarStringCount) {
            const int note = standardGuitarTuning[size_t(i)] + f[i];
            // Fret 3 on the A string is 45 + 3 = 48, and 48 % 12 = 0 sets bit 0.
            data->pitchMask |= 1 << (note % 12);
            // The bass is the lowest note, not the lowest string: fret 10 on the low E (50) lies
            // above the open A (45).
            if (lowestNote < 0 || note < lowestNote)
                lowestNote = note;
        }
    }
    data->bassPitch = lowestNote < 0 ? -1 : lowestNote % 12;
    data->valid = isValidShape(data->frets, data->fingers, data->barres);
    // The short circuit matters: isPracticalShape() would index past the end of a list with fewer
    // than six entries.
    data->practical = data->valid && isPracticalShape(data->frets, data->fingers);
    // Shapes that end by fret 4 are drawn from the nut; others start at their lowest pressed fret.
    // Frets 5,7,7,6,5,5 give first fret 5 and, as 7 - 5 + 1 is only 3, the minimum of 4 rows.
    data->firstFret = (pressed == 0 || high <= 4) ? 1 : low;
    data->fretCount = std::max(4, highest - data->firstFret + 1);
    // Position weighs most. With one barre, 1,3,3,2,1,1 scores 12 + 6 + 8 + 6 = 32 and the same
    // shape at fret 5 scores 60 + 6 + 8 + 6 = 80.
    data->difficulty =
        data->firstFret * 12 + (high - low) * 3 + int(data->barres.size()) * 8 + pressed;
    d = std::move(data);
}

GuitarVoicing GuitarVoicing::fromJson(const QJsonObject &object)
{
    const QJsonValue found = object.value(QLatin1StringView("barres"));
    if (!found.isArray())
        badData();
    QList<GuitarBarre> barres;
    for (const QJsonValue &item : found.toArray()) {
        const QJsonArray barre = item.toArray();
        // A barre is an array of exactly three integers, passed on in file order.
        if (!item.isArray() || barre.size() != 3)
            badData();
        barres.append({integer(barre[0]), integer(barre[1]), integer(barre[2])});
    }
    return GuitarVoicing(intList(object, QLatin1StringView("frets")),
                         intList(object, QLatin1StringView("fingers")), std::move(barres));
}

const QList<int> &GuitarVoicing::frets() const
{
    return d->frets;
}
const QList<int> &GuitarVoicing::fingers() const
{
    return d->fingers;
}
const QList<GuitarBarre> &GuitarVoicing::barres() const
{
    return d->barres;
}
// Muted strings are left out, so positions here are not string indexes: -1,3,2,0,1,0 gives 48, 52,
// 55, 60, 64.
const QList<int> &GuitarVoicing::midiNotes() const
{
    if (!d->midiNotes) {
        QList<int> notes;
        for (qsizetype i = 0; i < d->frets.size() && i < guitarStringCount; ++i) {
            if (d->frets[i] >= 0)
                notes.append(standardGuitarTuning[size_t(i)] + d->frets[i]);
        }
        d->midiNotes = std::move(notes);
    }
    return *d->midiNotes;
}
int GuitarVoicing::pitchMask() const
{
    return d->pitchMask;
}
int GuitarVoicing::bassPitch() const
{
    return d->bassPitch;
}
bool GuitarVoicing::isValid() const
{
    return d->valid;
}
bool GuitarVoicing::isPractical() const
{
    return d->practical;
}
int GuitarVoicing::difficulty() const
{
    return d->difficulty;
}
int GuitarVoicing::firstFret() const
{
    return d->firstFret;
}
int GuitarVoicing::fretCount() const
{
    return d->fretCount;
}
const QString &GuitarVoicing::fretsText() const
{
    if (!d->fretsText) {
        QString text;
        text.reserve(24);
        for (qsizetype i = 0; i < d->frets.size(); ++i) {
            if (i > 0)
                text.append(u',');
            text.append(QString::number(d->frets[i]));
        }
        d->fretsText = std::move(text);
    }
    return *d->fretsText;
}

// Ascending by pitch class, each once, whatever strings sound them.
QList<int> GuitarVoicing::pitchClasses() const
{
    QList<int> pitches;
    for (int pitch = 0; pitch < 12; ++pitch) {
        if (d->pitchMask & (1 << pitch))
            pitches.append(pitch);
    }
    return pitches;
}

bool GuitarVoicing::matches(const ChordFormula &formula, const QList<int> &externalPitches) const
{
    return matches(FormulaPitchSets::of(formula), pitchMaskOf(externalPitches));
}

// External pitches are those sounded outside this shape. The shape must have the right bass unless
// that is external, contain nothing foreign to the formula, double no external pitch and supply
// the remaining required ones. With 0, 4 and 7 required and 0 external, it needs 4 and 7 and must
// not contain 0.
bool GuitarVoicing::matches(const FormulaPitchSets &formula, int externalMask) const
{
    if (!formula.supported)
        return false;
    if (!(externalMask & (1 << formula.bassPitch)) && d->bassPitch != formula.bassPitch)
        return false;
    if (d->pitchMask & ~formula.pitchMask)
        return false;
    if (d->pitchMask & externalMask)
        return false;
    const int needed = formula.requiredMask & ~externalMask;
    return (d->pitchMask & needed) == needed;
}

bool GuitarVoicing::operator==(const GuitarVoicing &other) const
{
    // Copies share d and compare at once. Otherwise the three lists suffice, since the rest is
    // derived from them.
    return d == other.d || (d->frets == other.d->frets && d->fingers == other.d->fingers &&
                            d->barres == other.d->barres);
}

bool guitarVoicingBefore(const GuitarVoicing &a, const GuitarVoicing &b)
{
    if (a.fretCount() != b.fretCount())
        return a.fretCount() < b.fretCount();
    if (a.difficulty() != b.difficulty())
        return a.difficulty() < b.difficulty();
    // This is text order, not numeric order, so "10,…" comes before "2,…". It only has to make the
    // order repeatable.
    return a.fretsText() < b.fretsText();
}

} // namespace melodeck
