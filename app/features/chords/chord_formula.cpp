/*
 * Turns a chord token into semitone intervals above its root and derives pitches, identities and
 * note names from them. resolve parses and transposes the token, then fromChord fills the
 * intervals from the form's formula and applies the modifiers on top. Any status but supported
 * leaves the intervals empty. rootPitch, bassPitch, requiredPitchClasses and noteNames use the
 * parser and chord directly and need both to be set, while storage, label and
 * diagramInterpretations have a fallback.
 */
#include "features/chords/chord_formula.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString letters = u"CDEFGAB"_s;
// Semitones above C, indexed like letters: index 5 is A, with 9.
constexpr int letterPitches[] = {0, 2, 4, 5, 7, 9, 11};

int pitchMod(int value)
{
    // The % operator keeps the sign in C++, so -1 needs the added 12 to become 11.
    return ((value % 12) + 12) % 12;
}

void addUnique(QList<int> &list, int value)
{
    if (!list.contains(value))
        list.append(value);
}

// Sorts its own copy, so equal sets give the same text whatever order they were collected in.
QString joinedAscending(QList<int> values)
{
    std::sort(values.begin(), values.end());
    QStringList texts;
    for (int value : std::as_const(values))
        texts.append(QString::number(value));
    return texts.join(u',');
}

} // namespace

ChordFormula::ChordFormula(std::optional<CatalogChordParser> parser,
                           std::optional<CatalogChord> chord, QString source,
                           ChordDiagramStatus status)
    : m_parser(std::move(parser)), m_chord(std::move(chord)), m_source(std::move(source)),
      m_status(status)
{
}

ChordFormula ChordFormula::resolve(const QString &text,
                                   const std::optional<CatalogChordParser> &parser,
                                   std::optional<bool> preferFlats, int transposeSteps)
{
    if (!parser)
        return ChordFormula(std::nullopt, std::nullopt, text, ChordDiagramStatus::unsupported);
    const CatalogParseResult parsed = parser->parse(text);
    if (parsed.chords().size() != 1) {
        return ChordFormula(parser, std::nullopt, text,
                            parsed.chords().isEmpty() ? ChordDiagramStatus::invalid
                                                      : ChordDiagramStatus::ambiguous);
    }
    // Transposing works on text, so the result is parsed again to get a chord. This also happens
    // with 0 steps.
    const QString moved = parser->transposeStorage(text, transposeSteps, preferFlats);
    const std::optional<CatalogChord> transposed = parser->parse(moved).chord();
    // The storage round trip makes this unreachable with a valid catalogue.
    if (!transposed)
        return ChordFormula(parser, std::nullopt, text, ChordDiagramStatus::invalid);
    // The spelling hint comes from the chord as first parsed, not from the transposed one.
    const CatalogChord chord(transposed->noteId(), transposed->formId(), transposed->modifierIds(),
                             transposed->bass(), parsed.chords().constFirst().spellingHint());
    return fromChord(*parser, chord);
}

ChordFormula ChordFormula::fromChord(const CatalogChordParser &parser, const CatalogChord &chord)
{
    const ChordCatalog &catalog = parser.catalog();
    // The chord's form and modifier ids must exist in this parser's catalogue, because the find
    // results are used directly.
    const CatalogForm &form = *catalog.forms().find(chord.formId());
    const QString storage = chord.storage(catalog);
    // A form without a formula is ambiguous if it lists interpretations, which
    // diagramInterpretations can then expand.
    if (!form.formula) {
        return ChordFormula(parser, chord, storage,
                            form.interpretations.isEmpty() ? ChordDiagramStatus::unsupported
                                                           : ChordDiagramStatus::ambiguous);
    }
    ChordFormula formula(parser, chord, storage, ChordDiagramStatus::supported);
    for (const CatalogFormulaTone &tone : form.formula->tones)
        formula.m_intervals[tone.degree] = tone.semitones;
    for (int degree : form.formula->requiredDegrees)
        addUnique(formula.m_requiredDegrees, degree);
    // Runs after the form's tones so that a modifier replaces the tone of its degree: with 5=7 in
    // the form, a modifier of degree 5 and 6 semitones leaves 5=6. The altered degree also becomes
    // required.
    for (const QString &id : chord.modifierIds()) {
        const CatalogModifier &modifier = *catalog.modifiers().find(id);
        formula.m_intervals[modifier.degree] = modifier.semitones;
        addUnique(formula.m_requiredDegrees, modifier.degree);
    }
    return formula;
}

int ChordFormula::rootPitch() const
{
    return m_parser->catalog().notes().find(m_chord->noteId())->pitchClass;
}

int ChordFormula::bassPitch() const
{
    const QString &noteId = m_chord->bass() ? *m_chord->bass() : m_chord->noteId();
    return m_parser->catalog().notes().find(noteId)->pitchClass;
}

QList<int> ChordFormula::pitchClasses() const
{
    QList<int> pitches;
    // Different degrees can land on the same pitch class, which is listed once.
    for (const auto &[degree, semitones] : m_intervals)
        addUnique(pitches, pitchMod(rootPitch() + semitones));
    if (m_chord && m_chord->bass())
        addUnique(pitches, bassPitch());
    return pitches;
}

QList<int> ChordFormula::requiredPitchClasses() const
{
    // Root and bass are required even when the form's required degrees leave them out.
    QList<int> pitches{rootPitch()};
    addUnique(pitches, bassPitch());
    // Each required degree needs an entry in m_intervals, as at() throws std::out_of_range without
    // one.
    for (int degree : m_requiredDegrees)
        addUnique(pitches, pitchMod(rootPitch() + m_intervals.at(degree)));
    return pitches;
}

QString ChordFormula::storage() const
{
    if (m_parser && m_chord)
        return m_chord->storage(m_parser->catalog());
    return m_source;
}

ChordRendering ChordFormula::rendering() const
{
    return ChordRendering(m_parser);
}

// Root 0 without a separate bass, with 1=0, 3=4 and 5=7 all required, gives "0/0:0,4,7:0,4,7". An
// unsupported chord gives its status and storage text.
QString ChordFormula::voicingIdentity() const
{
    if (!isSupported())
        return toString(m_status) + u':' + storage();
    return QString::number(rootPitch()) + u'/' + QString::number(bassPitch()) + u':' +
           joinedAscending(pitchClasses()) + u':' + joinedAscending(requiredPitchClasses());
}

// Adds the degrees, so 4=6 and 5=6 stay apart although they sound the same pitch.
QString ChordFormula::identity() const
{
    if (!isSupported())
        return voicingIdentity();
    QStringList intervals;
    for (const auto &[degree, semitones] : m_intervals)
        intervals.append(QString::number(degree) + u'=' + QString::number(semitones));
    return voicingIdentity() + u':' + intervals.join(u',');
}

QList<ChordFormula> ChordFormula::diagramInterpretations() const
{
    if (isSupported())
        return {*this};
    if (!m_chord || !m_parser)
        return {};
    QList<ChordFormula> result;
    const CatalogForm &form = *m_parser->catalog().forms().find(m_chord->formId());
    for (const CatalogInterpretation &interpretation : form.interpretations) {
        const ChordFormula formula =
            fromChord(*m_parser, CatalogChord(m_chord->noteId(), interpretation.formId,
                                              interpretation.modifierIds, m_chord->bass()));
        // Interpretations aren't expanded further: one that has no formula of its own is dropped.
        if (formula.isSupported())
            result.append(formula);
    }
    return result;
}

QStringList ChordFormula::noteNames(const MusicalNotationSystem &system) const
{
    const ChordRendering renderer = rendering();
    const ChordNotationStyle symbolic(u"symbolic"_s);
    const int root = rootPitch();
    const qsizetype rootLetter = letters.indexOf(m_chord->noteId().at(0));
    QStringList names;
    bool bassSounds = false;
    for (const auto &[degree, semitones] : m_intervals) {
        // Each degree moves on one letter and wraps after seven: degree 9 above C gives (0 + 9 -
        // 1) % 7 = 1, a D.
        const qsizetype letterIndex = (rootLetter + degree - 1) % 7;
        const int pitch = pitchMod(root + semitones);
        bassSounds = bassSounds || pitch == bassPitch();
        // Counts the accidentals from the plain letter to the pitch. Degree 3 with 3 semitones
        // above C is letter E at 4 and pitch 3, so 11 becomes -1, one flat.
        int count = pitchMod(pitch - letterPitches[letterIndex]);
        if (count > 6)
            count -= 12;
        const QString letter = letters.at(letterIndex);
        const QString spelled = letter + QString(std::abs(count), count < 0 ? u'b' : u'#');
        if (m_parser->catalog().notes().contains(spelled)) {
            names.append(renderer.format(spelled, system, symbolic));
        } else {
            // A spelling the catalogue doesn't list can't be looked up as a note, so the letter is
            // rendered alone and the signs are added to it.
            names.append(renderer.format(letter, system, symbolic) +
                         QString(std::abs(count), count < 0 ? u'♭' : u'♯'));
        }
    }
    // A bass that no interval sounds is named last.
    if (m_chord->bass() && !bassSounds)
        names.append(renderer.format(*m_chord->bass(), system, symbolic));
    return names;
}

QString ChordFormula::label(const MusicalNotationSystem &system,
                            const ChordNotationStyle &style) const
{
    if (!m_chord || !m_parser)
        return m_source;
    const ChordCatalog &catalog = m_parser->catalog();
    // A system or style the catalogue doesn't know falls back to the source text.
    if (!catalog.profiles().contains(system.id()) || !catalog.styles().contains(style.id()))
        return m_source;
    return m_parser->display(*m_chord, system.id(), style.id());
}

} // namespace melodeck
