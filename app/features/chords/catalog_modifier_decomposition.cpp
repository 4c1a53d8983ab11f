/*
 * Splits the text after a chord form into modifier spellings. A first pass from the end counts the
 * complete splits from every position; a depth-first search then lists those that use no modifier
 * twice, and the counts keep it out of dead ends. Comparing both totals shows whether a split with
 * a repeat exists, without listing any.
 */
#include "features/chords/catalog_modifier_decomposition.h"

#include <QSet>

#include <limits>

namespace melodeck {

namespace {

using Count = quint64;
// Half the range, so adding two capped counts cannot overflow before the cap is applied again.
constexpr Count countLimit = std::numeric_limits<Count>::max() / 2;

// ways[p]: how many complete splits the text from p on has, capped.
QList<Count> waysFrom(QStringView remainder, const QList<ModifierSpelling> &spellings)
{
    const qsizetype size = remainder.size();
    QList<Count> ways(size + 1, 0);
    // Nothing left to read counts as one finished split. The loop runs backwards because each
    // position adds up counts of later ones. With modifiers spelled "a" and "aa", the text "aaa"
    // gives 1, 1, 2, 3 from the end to the start.
    ways[size] = 1;
    for (qsizetype p = size - 1; p >= 0; --p) {
        const QStringView rest = remainder.sliced(p);
        Count total = 0;
        for (const ModifierSpelling &spelling : spellings) {
            if (spelling.text.isEmpty() || !rest.startsWith(spelling.text))
                continue;
            total = std::min(countLimit, total + ways.at(p + spelling.text.size()));
        }
        ways[p] = total;
    }
    return ways;
}

} // namespace

ModifierDecompositions decomposeModifiers(QStringView remainder,
                                          const QList<ModifierSpelling> &spellings)
{
    ModifierDecompositions result;
    // An empty rest has one split, the one without modifiers. That differs from an empty list,
    // which means the text cannot be split.
    if (remainder.isEmpty()) {
        result.distinct.append(QList<qsizetype>());
        return result;
    }
    const QList<Count> ways = waysFrom(remainder, spellings);
    if (ways.constFirst() == 0)
        return result;

    // Depth first without recursion; a branch is entered only when the text after it can
    // still be consumed and its modifier is not used yet, so the depth is at most the
    // number of modifiers.
    struct Frame
    {
        qsizetype position;
        qsizetype next;
    };
    // There is always one frame more than there are modifiers on the path, as the first frame
    // stands for the start. Each frame remembers the next spelling to try at its position.
    QList<Frame> frames{{0, 0}};
    QList<qsizetype> path;
    QSet<qsizetype> used;
    while (!frames.isEmpty()) {
        Frame &frame = frames.last();
        if (frame.position == remainder.size()) {
            result.distinct.append(path);
            frames.removeLast();
        } else {
            const QStringView rest = remainder.sliced(frame.position);
            qsizetype chosen = -1;
            for (qsizetype s = frame.next; s < spellings.size(); ++s) {
                const ModifierSpelling &spelling = spellings.at(s);
                if (spelling.text.isEmpty() || used.contains(spelling.modifier) ||
                    !rest.startsWith(spelling.text) ||
                    ways.at(frame.position + spelling.text.size()) == 0)
                    continue;
                chosen = s;
                break;
            }
            if (chosen >= 0) {
                // Stored before the append below, which may move the frames in memory and leave
                // this reference dangling.
                frame.next = chosen + 1;
                const ModifierSpelling &spelling = spellings.at(chosen);
                used.insert(spelling.modifier);
                path.append(spelling.modifier);
                frames.append({frame.position + spelling.text.size(), 0});
                continue;
            }
            frames.removeLast();
        }
        // Leaving a frame also gives back the modifier that led into it, so sibling branches may
        // use it. The first frame has none.
        if (!path.isEmpty()) {
            used.remove(path.takeLast());
        }
    }
    // Every listed split is also counted, so any surplus must repeat a modifier. For "aaa" above,
    // 3 are counted and 2 listed; the third is "a" three times.
    result.repeatsModifier = ways.constFirst() > Count(result.distinct.size());
    return result;
}

} // namespace melodeck
