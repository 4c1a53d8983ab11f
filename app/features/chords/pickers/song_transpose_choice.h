#pragma once

#include <QString>
#include <QStringList>

namespace melodeck {

class ChordRendering;

// What the transpose picker reports for a chosen key.
struct TransposeChoice
{
    int steps = 0;
    bool preferFlats = false;
    QString key;

    bool operator==(const TransposeChoice &other) const = default;
};

// The transpose picker, derived afresh from its inputs: which note and accidental the
// shown key selects, whether the song is minor, and the choice a selection makes.
class SongTransposeSelection
{
public:
    SongTransposeSelection(const ChordRendering &rendering, QStringList naturalNotes,
                           QString originalKey, const QString &shownKey);

    int letterIndex() const { return m_letterIndex; }
    int accidental() const { return m_accidental; }
    // The mode follows the original key: any form of the minor family.
    bool minor() const { return m_minor; }

    TransposeChoice select(int letterIndex, int accidental) const;

private:
    const ChordRendering &m_rendering;
    QStringList m_naturalNotes;
    QString m_originalKey;
    int m_letterIndex = 0;
    int m_accidental = 1;
    bool m_minor = false;
};

} // namespace melodeck
