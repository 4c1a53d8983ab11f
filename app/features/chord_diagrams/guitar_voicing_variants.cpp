/*
 * Maps a difficulty level to a voicing index: the first, the second, or a remembered random later
 * one.
 */
#include "features/chord_diagrams/guitar_voicing_variants.h"

#include <QRandomGenerator>

namespace melodeck {

GuitarVoicingVariants::GuitarVoicingVariants(RandomSource random) : m_random(std::move(random)) {}

GuitarVoicingVariants::RandomSource GuitarVoicingVariants::systemRandom()
{
    return [](int first, int last) {
        // bounded() excludes its upper limit, hence the + 1.
        return int(QRandomGenerator::global()->bounded(first, last + 1));
    };
}

int GuitarVoicingVariants::indexFor(const QString &identity, int count, int level)
{
    if (count <= 1 || level <= 1)
        return 0;
    if (level == 2 || count == 2)
        return 1;
    const QString key = identity + u'#' + QString::number(count);
    const auto found = m_chosen.constFind(key);
    if (found != m_chosen.constEnd())
        return *found;
    // The early returns leave count at 3 or more, so the range is never empty; a count of 3 always
    // gives 2.
    const int index = m_random(2, count - 1);
    m_chosen.insert(key, index);
    return index;
}

} // namespace melodeck
