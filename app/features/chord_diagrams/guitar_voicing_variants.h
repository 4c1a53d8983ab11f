#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace melodeck {

// Which voicing of a chord the viewer's guitar difficulty shows. A level-3 choice is drawn
// once per chord and voicing count and kept while this object lives (one chord query).
class GuitarVoicingVariants
{
public:
    // Returns an integer in first..last inclusive.
    using RandomSource = std::function<int(int first, int last)>;

    explicit GuitarVoicingVariants(RandomSource random = systemRandom());

    int indexFor(const QString &identity, int count, int level);

    static RandomSource systemRandom();

private:
    RandomSource m_random;
    QHash<QString, int> m_chosen;
};

} // namespace melodeck
