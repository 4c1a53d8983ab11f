/*
 * Turns song text into chord diagrams in two ways. Both builders parse the query's content into
 * sections, lines and anchors, and resolve each ordinary chord with the query's transposition and
 * flat preference. One keeps a flat list of distinct chords; the other keeps the full layout, with
 * special tokens as text marks.
 */
#include "features/chords/song_diagram_models.h"

#include "features/chords/song_preview_parser.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

PreviewSongDocument parse(const ChordQuery &query, const ChordRendering &rendering)
{
    // The lambda holds its own copy of the rendering, so it does not depend on the lifetime of the
    // parameter.
    const SongPreviewParser parser(
        [rendering](const QString &token) { return rendering.isSection(token); });
    return parser.parseDocument(query.content);
}

bool isSpecial(const ChordRendering &rendering, const QString &token)
{
    // Without a parser no token counts as special, and each is treated as a chord.
    return rendering.parser() && rendering.parser()->catalog().specialKind(token).has_value();
}

} // namespace

QList<SongDiagramChord> buildSongChords(const ChordQuery &query, const ChordRendering &rendering)
{
    QList<SongDiagramChord> chords;
    QSet<QString> seen;
    // Looping over a data member of the returned document keeps that temporary alive for the whole
    // loop.
    for (const PreviewSection &section : parse(query, rendering).sections) {
        for (const PreviewLine &line : section.lines) {
            for (const PreviewChordAnchor &anchor : line.anchors) {
                if (isSpecial(rendering, anchor.chord))
                    continue;
                ChordFormula formula = ChordFormula::resolve(
                    anchor.chord, rendering.parser(), query.preferFlats, query.transposeSteps);
                // Duplicates are judged by the resolved formula, not the written token, so two
                // spellings with one identity give one entry under the first spelling. The
                // identity is taken before the formula is moved away below.
                const QString identity = formula.identity();
                if (seen.contains(identity))
                    continue;
                seen.insert(identity);
                chords.append(SongDiagramChord(anchor.chord, std::move(formula)));
            }
        }
    }
    return chords;
}

QList<SongDiagramSection> buildSongDiagramSequence(const ChordQuery &query,
                                                   const ChordRendering &rendering)
{
    // Each distinct token is resolved once per call, however often the song repeats it.
    QHash<QString, ChordFormula> formulas;
    const auto formulaFor = [&](const QString &token) {
        auto it = formulas.constFind(token);
        if (it == formulas.constEnd()) {
            it = formulas.insert(token,
                                 ChordFormula::resolve(token, rendering.parser(), query.preferFlats,
                                                       query.transposeSteps));
        }
        // Returns a copy, so a later insert that rehashes the table cannot disturb a formula
        // already handed out.
        return *it;
    };

    QList<SongDiagramSection> sections;
    const QList<PreviewSection> document = parse(query, rendering).sections;
    for (int i = 0; i < document.size(); ++i) {
        const PreviewSection &section = document.at(i);
        QList<SongDiagramRow> rows;
        for (int j = 0; j < section.lines.size(); ++j) {
            const PreviewLine &line = section.lines.at(j);
            // The third line of the first section gets 0-2, and a mark at chord 1 in it gets
            // 0-2-1.
            const QString rowId = QString::number(i) + u'-' + QString::number(j);
            QList<SongDiagramOccurrence> occurrences;
            QList<SongDiagramMark> marks;
            for (const PreviewChordAnchor &anchor : line.anchors) {
                if (std::optional<QString> label = rendering.specialDisplay(anchor.chord)) {
                    marks.append(SongDiagramMark(rowId + u'-' + QString::number(anchor.chordIndex),
                                                 anchor.chordIndex, *label));
                }
                // Asked separately from the label above: a special token without a label yields
                // neither a mark nor an occurrence, but its chord index stays used, leaving a gap.
                if (!isSpecial(rendering, anchor.chord)) {
                    occurrences.append(SongDiagramOccurrence(i, j, anchor.chordIndex, anchor.chord,
                                                             formulaFor(anchor.chord)));
                }
            }
            // A chords-only line passes no text yet is not blank, so the row can still be told
            // from an empty line.
            rows.append(SongDiagramRow(
                rowId, line.type == PreviewLineType::chordsOnly ? QString() : line.text,
                line.type == PreviewLineType::blank, occurrences, marks));
        }
        sections.append(SongDiagramSection(i, section.title, rows));
    }
    return sections;
}

} // namespace melodeck
