#include "features/chord_diagrams/guitar_chord_library.h"

#include "features/chord_diagrams/formula_pitch_sets.h"
#include "features/chord_diagrams/guitar_library_format_error.h"
#include "features/chord_diagrams/guitar_tuning.h"
#include "features/chords/chord_formula.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const nlohmann::json &member(const nlohmann::json &object, const char *key, const QString &error)
{
    if (!object.is_object())
        throw GuitarLibraryFormatError(error);
    const auto found = object.find(key);
    if (found == object.end())
        throw GuitarLibraryFormatError(error);
    return *found;
}

bool isStandardTuning(const nlohmann::json &tuning)
{
    if (!tuning.is_array())
        return false;
    QStringList texts;
    for (const auto &item : tuning) {
        if (!item.is_number())
            return false;
        texts.append(item.is_number_integer() ? QString::number(item.get<long long>())
                                              : QString::number(item.get<double>()));
    }
    return texts.join(u',') == u"40,45,50,55,59,64"_s;
}

QList<GuitarVoicing> readPositions(const nlohmann::json &positions, const QString &invalid)
{
    if (!positions.is_array())
        throw GuitarLibraryFormatError(invalid);
    QList<GuitarVoicing> voicings;
    voicings.reserve(qsizetype(positions.size()));
    for (const auto &item : positions) {
        GuitarVoicing voicing = GuitarVoicing::fromJson(item);
        if (!voicing.isValid())
            throw GuitarLibraryFormatError(invalid);
        voicings.append(std::move(voicing));
    }
    return voicings;
}

} // namespace

QList<GuitarVoicing> sortedDistinctVoicings(QList<GuitarVoicing> voicings)
{
    std::stable_sort(voicings.begin(), voicings.end(), guitarVoicingBefore);
    QSet<QString> seen;
    QList<GuitarVoicing> kept;
    for (GuitarVoicing &voicing : voicings) {
        if (!seen.contains(voicing.fretsText())) {
            seen.insert(voicing.fretsText());
            kept.append(std::move(voicing));
        }
    }
    return kept;
}

std::shared_ptr<const GuitarChordLibrary>
GuitarChordLibrary::fromJson(const nlohmann::json &handMade, const nlohmann::json &generated)
{
    std::shared_ptr<GuitarChordLibrary> library(new GuitarChordLibrary());
    const QString badTuning = u"Unsupported guitar tuning"_s;
    if (!isStandardTuning(member(handMade, "tuning", badTuning)))
        throw GuitarLibraryFormatError(badTuning);
    library->m_voicings = readPositions(member(handMade, "positions", u"Invalid guitar voicing"_s),
                                        u"Invalid guitar voicing"_s);

    const QString badLibrary = u"Unsupported generated guitar library"_s;
    const nlohmann::json &version = member(generated, "version", badLibrary);
    if (!version.is_number_integer() || version.get<long long>() != 1 ||
        !isStandardTuning(member(generated, "tuning", badLibrary)))
        throw GuitarLibraryFormatError(badLibrary);
    library->m_generated =
        readPositions(member(generated, "positions", u"Invalid generated guitar voicing"_s),
                      u"Invalid generated guitar voicing"_s);

    const QString badSolution = u"Invalid generated guitar solution"_s;
    const nlohmann::json &solutions = member(generated, "solutions", badSolution);
    if (!solutions.is_object())
        throw GuitarLibraryFormatError(badSolution);
    const qsizetype count = library->m_generated.size();
    for (const auto &[key, entry] : solutions.items()) {
        const nlohmann::json &positions = member(entry, "positions", badSolution);
        const nlohmann::json &external = member(entry, "external", badSolution);
        if (!positions.is_array() || !external.is_array())
            throw GuitarLibraryFormatError(badSolution);
        GuitarChordSolution solution;
        for (const auto &index : positions) {
            if (!index.is_number_integer())
                throw GuitarLibraryFormatError(badSolution);
            const long long at = index.get<long long>();
            if (at < 0 || at >= count)
                throw GuitarLibraryFormatError(u"Invalid generated guitar position index"_s);
            solution.voicings.append(library->m_generated[qsizetype(at)]);
        }
        for (const auto &pitch : external) {
            if (!pitch.is_number_integer())
                throw GuitarLibraryFormatError(badSolution);
            const int value = pitch.get<int>();
            if (!solution.external.contains(value))
                solution.external.append(value);
        }
        std::sort(solution.external.begin(), solution.external.end());
        library->m_solutions.insert(QString::fromStdString(key), std::move(solution));
    }
    return library;
}

const GuitarChordLibrary::BassIndex &GuitarChordLibrary::byBass() const
{
    if (!m_byBass) {
        BassIndex index;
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
    if (candidates.isEmpty())
        collect(m_generated, generatedByBass(), formula, candidates);
    candidates = sortedDistinctVoicings(std::move(candidates));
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
    for (int pitch : entry->external) {
        if (pitch != sets.rootPitch && pitch != sets.bassPitch)
            return {};
    }
    const int externalMask = pitchMaskOf(entry->external);
    GuitarChordSolution solution{{}, entry->external};
    for (const GuitarVoicing &voicing : entry->voicings) {
        if (voicing.isPractical() && voicing.matches(sets, externalMask))
            solution.voicings.append(voicing);
    }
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
        solution = solutionFor(formula);
    } else {
        std::stable_sort(distinct.begin(), distinct.end(), guitarVoicingBefore);
        solution.voicings = std::move(distinct);
    }
    m_variantCache.insert(key, solution);
    return solution;
}

} // namespace melodeck
