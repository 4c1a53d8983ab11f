/*
 * Loads hand-made and generated guitar shapes from JSON and finds those that fit a chord.
 * fromJson() checks the data and throws on the first mismatch, so the caller gets a complete
 * library or none. A search for complete shapes narrows them by bass pitch, tests them against the
 * formula, then sorts, drops repeated frets and caches the result. variantSolutionFor() builds on
 * voicingsFor() and falls back to solutionFor(). The lookups are const yet fill mutable indexes
 * and caches, which stay valid because the shapes do not change after loading.
 */
#include "features/chord_diagrams/guitar_chord_library.h"

#include "features/chord_diagrams/formula_pitch_sets.h"
#include "features/chord_diagrams/guitar_library_format_error.h"
#include "features/chord_diagrams/guitar_tuning.h"
#include "features/chords/chord_formula.h"

#include <QJsonArray>
#include <QSet>

#include <cmath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A key that is absent counts as an error, while one holding JSON null is returned and left to the
// caller's type check.
QJsonValue member(const QJsonValue &object, const char *key, const QString &error)
{
    if (!object.isObject())
        throw GuitarLibraryFormatError(error);
    const QJsonValue found = object.toObject().value(QLatin1StringView(key));
    if (found.isUndefined())
        throw GuitarLibraryFormatError(error);
    return found;
}

bool isInteger(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == std::floor(value.toDouble());
}

bool isStandardTuning(const QJsonValue &tuning)
{
    if (!tuning.isArray())
        return false;
    QStringList texts;
    for (const QJsonValue &item : tuning.toArray()) {
        if (!item.isDouble())
            return false;
        // A whole 40.0 becomes "40", while 40.5 stays "40.5" and makes the comparison below fail;
        // order and count matter too.
        texts.append(isInteger(item) ? QString::number(qint64(item.toDouble()))
                                     : QString::number(item.toDouble()));
    }
    return texts.join(u',') == u"40,45,50,55,59,64"_s;
}

QList<GuitarVoicing> readPositions(const QJsonValue &positions, const QString &invalid)
{
    if (!positions.isArray())
        throw GuitarLibraryFormatError(invalid);
    const QJsonArray items = positions.toArray();
    QList<GuitarVoicing> voicings;
    voicings.reserve(items.size());
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            throw GuitarLibraryFormatError(invalid);
        GuitarVoicing voicing = GuitarVoicing::fromJson(item.toObject());
        // One bad entry rejects the list rather than being skipped, which keeps positions in step
        // with the indexes that the generated solutions use.
        if (!voicing.isValid())
            throw GuitarLibraryFormatError(invalid);
        voicings.append(std::move(voicing));
    }
    return voicings;
}

} // namespace

QList<GuitarVoicing> sortedDistinctVoicings(QList<GuitarVoicing> voicings)
{
    // Sorting comes first, so of two shapes with the same frets the better ranked stays; on a tie
    // the stable sort keeps the earlier one.
    std::stable_sort(voicings.begin(), voicings.end(), guitarVoicingBefore);
    QSet<QString> seen;
    QList<GuitarVoicing> kept;
    for (GuitarVoicing &voicing : voicings) {
        if (!seen.contains(voicing.fretsText())) {
            // The text is recorded before the voicing is moved from.
            seen.insert(voicing.fretsText());
            kept.append(std::move(voicing));
        }
    }
    return kept;
}

std::shared_ptr<const GuitarChordLibrary> GuitarChordLibrary::fromJson(const QJsonObject &handMade,
                                                                       const QJsonObject &generated)
{
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<GuitarChordLibrary> library(new GuitarChordLibrary());
    const QString badTuning = u"Unsupported guitar tuning"_s;
    if (!isStandardTuning(member(handMade, "tuning", badTuning)))
        throw GuitarLibraryFormatError(badTuning);
    library->m_voicings = readPositions(member(handMade, "positions", u"Invalid guitar voicing"_s),
                                        u"Invalid guitar voicing"_s);

    const QString badLibrary = u"Unsupported generated guitar library"_s;
    const QJsonValue version = member(generated, "version", badLibrary);
    if (!isInteger(version) || version.toDouble() != 1 ||
        !isStandardTuning(member(generated, "tuning", badLibrary)))
        throw GuitarLibraryFormatError(badLibrary);
    library->m_generated =
        readPositions(member(generated, "positions", u"Invalid generated guitar voicing"_s),
                      u"Invalid generated guitar voicing"_s);

    const QString badSolution = u"Invalid generated guitar solution"_s;
    const QJsonValue solutions = member(generated, "solutions", badSolution);
    if (!solutions.isObject())
        throw GuitarLibraryFormatError(badSolution);
    const qsizetype count = library->m_generated.size();
    const QJsonObject entries = solutions.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonValue positions = member(it.value(), "positions", badSolution);
        const QJsonValue external = member(it.value(), "external", badSolution);
        if (!positions.isArray() || !external.isArray())
            throw GuitarLibraryFormatError(badSolution);
        GuitarChordSolution solution;
        for (const QJsonValue &index : positions.toArray()) {
            if (!isInteger(index))
                throw GuitarLibraryFormatError(badSolution);
            const double at = index.toDouble();
            // Compared as doubles before the cast, so a huge number cannot overflow: with 3
            // shapes, 0 to 2 pass and 3 throws.
            if (at < 0 || at >= double(count))
                throw GuitarLibraryFormatError(u"Invalid generated guitar position index"_s);
            solution.voicings.append(library->m_generated[qsizetype(at)]);
        }
        for (const QJsonValue &pitch : external.toArray()) {
            if (!isInteger(pitch))
                throw GuitarLibraryFormatError(badSolution);
            const int value = pitch.toInt();
            // Repeats are dropped and the rest sorted below: 7, 0, 7 ends as 0, 7.
            if (!solution.external.contains(value))
                solution.external.append(value);
        }
        std::sort(solution.external.begin(), solution.external.end());
        library->m_solutions.insert(it.key(), std::move(solution));
    }
    return library;
}

const GuitarChordLibrary::BassIndex &GuitarChordLibrary::byBass() const
{
    if (!m_byBass) {
        BassIndex index;
        // Stores positions in the list, not copies; a bass pitch must lie in 0..11 to fit the
        // twelve slots.
        for (qsizetype i = 0; i < m_voicings.size(); ++i)
            index[size_t(m_voicings[i].bassPitch())].append(i);
        m_byBass = std::move(index);
    }
    return *m_byBass;
}

const GuitarChordLibrary::BassIndex &GuitarChordLibrary::generatedByBass() const
{
    if (!m_generatedByBass) {
        BassIndex index;
        for (qsizetype i = 0; i < m_generated.size(); ++i)
            index[size_t(m_generated[i].bassPitch())].append(i);
        m_generatedByBass = std::move(index);
    }
    return *m_generatedByBass;
}

// Appends to what the caller already holds and does not filter repeats. The index must have been
// built from the same source, and callers rule out unsupported formulas first.
void GuitarChordLibrary::collect(const QList<GuitarVoicing> &source, const BassIndex &index,
                                 const ChordFormula &formula, QList<GuitarVoicing> &into) const
{
    const FormulaPitchSets sets = FormulaPitchSets::of(formula);
    for (qsizetype i : index[size_t(sets.bassPitch)]) {
        const GuitarVoicing &voicing = source[i];
        if (voicing.isPractical() && voicing.matches(sets))
            into.append(voicing);
    }
}

QList<GuitarVoicing> GuitarChordLibrary::voicingsFor(const ChordFormula &formula) const
{
    if (!formula.isSupported())
        return {};
    const QString key = formula.identity();
    const auto cached = m_voicingsCache.constFind(key);
    if (cached != m_voicingsCache.constEnd())
        return *cached;
    QList<GuitarVoicing> candidates;
    collect(m_voicings, byBass(), formula, candidates);
    // Generated shapes are a fallback for the whole chord: one fitting hand-made shape is enough
    // to keep them out.
    if (candidates.isEmpty())
        collect(m_generated, generatedByBass(), formula, candidates);
    candidates = sortedDistinctVoicings(std::move(candidates));
    // An empty result is stored too, so a chord without shapes is not searched again.
    m_voicingsCache.insert(key, candidates);
    return candidates;
}

GuitarChordSolution GuitarChordLibrary::solutionFor(const ChordFormula &formula) const
{
    if (!formula.isSupported())
        return {};
    QList<GuitarVoicing> complete = voicingsFor(formula);
    if (!complete.isEmpty())
        return {std::move(complete), {}};
    const auto entry = m_solutions.constFind(formula.voicingIdentity());
    if (entry == m_solutions.constEnd() || entry->external.isEmpty())
        return {};
    const FormulaPitchSets sets = FormulaPitchSets::of(formula);
    // Root and bass are the notes that may be left out: with root 0 and bass 7, external 7 passes,
    // while 4 and 7 gives an empty solution.
    for (int pitch : entry->external) {
        if (pitch != sets.rootPitch && pitch != sets.bassPitch)
            return {};
    }
    const int externalMask = pitchMaskOf(entry->external);
    GuitarChordSolution solution{{}, entry->external};
    for (const GuitarVoicing &voicing : entry->voicings) {
        // The stored shapes are tested too, now with the mask of left-out pitches: 0 and 7 give 1
        // + 128 = 129.
        if (voicing.isPractical() && voicing.matches(sets, externalMask))
            solution.voicings.append(voicing);
    }
    // Returns without the external pitches, so the result counts as an arpeggio and not as an
    // ensemble.
    if (solution.voicings.isEmpty())
        return {};
    return solution;
}

GuitarChordSolution GuitarChordLibrary::variantSolutionFor(const ChordFormula &formula) const
{
    if (!formula.isSupported())
        return {};
    const QString key = formula.identity();
    const auto cached = m_variantCache.constFind(key);
    if (cached != m_variantCache.constEnd())
        return *cached;
    QList<GuitarVoicing> candidates = voicingsFor(formula);
    // If voicingsFor() already fell back to generated shapes, this adds them a second time; the
    // pass below removes the repeats.
    collect(m_generated, generatedByBass(), formula, candidates);
    // The first of each frets text is kept before sorting, so hand-made fingerings win.
    QSet<QString> seen;
    QList<GuitarVoicing> distinct;
    for (const GuitarVoicing &voicing : std::as_const(candidates)) {
        if (!seen.contains(voicing.fretsText())) {
            seen.insert(voicing.fretsText());
            distinct.append(voicing);
        }
    }
    GuitarChordSolution solution;
    if (distinct.isEmpty()) {
        // Reached when no complete shape was found, so in effect this asks for the stored ensemble
        // solution.
        solution = solutionFor(formula);
    } else {
        // Hand-made and generated shapes are ranked together, so a generated one may come first.
        std::stable_sort(distinct.begin(), distinct.end(), guitarVoicingBefore);
        solution.voicings = std::move(distinct);
    }
    m_variantCache.insert(key, solution);
    return solution;
}

} // namespace melodeck
