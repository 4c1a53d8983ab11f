/*
 * Turns a voicing or a chord formula into the strings shown or spoken for a diagram. The smaller
 * functions produce fret and note lists, and the three description functions pass those as named
 * arguments to a translated template. No state is kept between calls.
 */
#include "features/chord_diagrams/diagram_texts.h"

#include "features/chord_diagrams/guitar_voicing.h"
#include "features/chords/chord_formula.h"
#include "localization/translator.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck::DiagramTexts {

QString spokenFrets(const GuitarVoicing &voicing)
{
    QStringList frets;
    // Frets -1, 3, 2, 0, 1, 0 come out as "X · 3 · 2 · 0 · 1 · 0"; an open string stays "0".
    for (int fret : voicing.frets())
        frets.append(fret < 0 ? u"X"_s : QString::number(fret));
    return frets.join(u" · "_s);
}

QString noteNames(const ChordFormula &formula, const MusicalNotationSystem &system,
                  const QString &separator)
{
    // An unsupported formula yields an empty string, so the descriptions below then carry an empty
    // notes argument.
    if (!formula.isSupported())
        return {};
    return formula.noteNames(system).join(separator);
}

QString bassName(const ChordFormula &formula, const MusicalNotationSystem &system)
{
    if (!formula.chord())
        return {};
    const CatalogChord &chord = *formula.chord();
    // A chord with its own bass, such as C/G, names G; one without falls back to its root, as
    // rootName() does.
    return formula.rendering().format(chord.bass().value_or(chord.noteId()), system);
}

QString rootName(const ChordFormula &formula, const MusicalNotationSystem &system)
{
    if (!formula.chord())
        return {};
    return formula.rendering().format(formula.chord()->noteId(), system);
}

QString guitarDescription(const QString &chord, const GuitarVoicing &voicing)
{
    return Tr::t(u"chord_diagrams.guitar_description"_s,
                 {{u"chord"_s, chord}, {u"strings"_s, spokenFrets(voicing)}});
}

QString arpeggioDescription(const QString &chord, const ChordFormula &reading,
                            const MusicalNotationSystem &system)
{
    return Tr::t(u"chord_diagrams.arpeggio_description"_s,
                 {{u"chord"_s, chord}, {u"notes"_s, noteNames(reading, system, u", "_s)}});
}

QString pianoDescription(const QString &chord, const ChordFormula &reading,
                         const MusicalNotationSystem &system)
{
    return Tr::t(u"chord_diagrams.piano_description"_s,
                 {{u"chord"_s, chord},
                  {u"notes"_s, noteNames(reading, system, u", "_s)},
                  {u"bass"_s, bassName(reading, system)}});
}

} // namespace melodeck::DiagramTexts
