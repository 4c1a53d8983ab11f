#pragma once

#include "features/chords/chord_formula.h"

#include <QString>

namespace melodeck {

// A chord as written in the song (untransposed) with its transposed formula.
class SongDiagramChord
{
public:
    SongDiagramChord(QString token, ChordFormula formula)
        : m_token(std::move(token)), m_formula(std::move(formula))
    {
    }

    const QString &token() const { return m_token; }
    const ChordFormula &formula() const { return m_formula; }

private:
    QString m_token;
    ChordFormula m_formula;
};

} // namespace melodeck
