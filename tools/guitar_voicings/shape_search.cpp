/*
 * Builds the stock of playable guitar shapes and picks the best ones for a chord. A recursive walk
 * tries the frets string by string, drops shapes that are too wide, too sparse or broken by a
 * muted string, and has the rest fingered. The survivors are grouped by bass and pitch classes, so
 * a chord query can reject whole groups before it looks at single shapes. Groups refer to shapes
 * by index, so the shape list must keep its order once they are built.
 */
#include "shape_search.h"

#include "features/chord_diagrams/guitar_tuning.h"
#include "teacher_fingering.h"

#include <algorithm>
#include <map>

namespace melodeck::tools {

namespace {

constexpr int highestFret = 15;
constexpr int minimumSounding = 4;

// Whether a muted string could sound a note the chord wants without moving the bass: open,
// or at a fret the hand already covers.
bool mutesChordTone(const std::array<int, 6> &frets, int tonesMask, int bassPitch,
                    bool bassIsExternal)
{
    // Zero stands for no pressed fret yet; open and muted strings leave the range alone.
    int low = 0;
    int high = 0;
    int bassNote = -1;
    for (int i = 0; i < 6; ++i) {
        const int fret = frets[size_t(i)];
        if (fret > 0) {
            low = low == 0 ? fret : std::min(low, fret);
            high = std::max(high, fret);
        }
        if (fret >= 0) {
            const int note = standardGuitarTuning[size_t(i)] + fret;
            bassNote = bassNote < 0 ? note : std::min(bassNote, note);
        }
    }
    for (int i = 0; i < 6; ++i) {
        if (frets[size_t(i)] != -1)
            continue;
        // Tries the open string, then the frets from the lowest to the highest pressed one. With
        // frets 2 to 4 in use it tests 0, 2, 3 and 4.
        for (int fret = 0; fret <= high; fret = fret == 0 ? std::max(low, 1) : fret + 1) {
            const int note = standardGuitarTuning[size_t(i)] + fret;
            const int pitch = note % 12;
            // A note on a muted string may fall below the present bass. It counts only if the
            // lowest note would still have the chord's bass pitch class, unless another instrument
            // plays the bass.
            const int newBass = std::min(note, bassNote) % 12;
            if ((tonesMask & (1 << pitch)) && (bassIsExternal || newBass == bassPitch))
                return true;
            if (high == 0)
                break;
        }
    }
    return false;
}

// Fills frets from the given string on, with low and high carrying the pressed range so far. The
// one array is shared by the whole recursion, and each level overwrites its own entry before going
// deeper.
void enumerate(std::array<int, 6> &frets, int string, int low, int high,
               std::vector<ShapeCatalog::Shape> &into)
{
    if (string == 6) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < 6; ++i) {
            if (frets[size_t(i)] >= 0) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        if (first < 0 || last - first + 1 < minimumSounding)
            return;
        // Muted strings are allowed only outside the first and last sounding ones.
        for (int i = first; i <= last; ++i) {
            if (frets[size_t(i)] < 0)
                return;
        }
        // Cheap refusals before the shape is built: a stretch no hand makes, or more
        // strings above the lowest fret than three fingers can hold.
        if (high - low > (low < 7 ? 3 : low < 12 ? 4 : 5))
            return;
        int above = 0;
        for (int fret : frets)
            above += fret > low ? 1 : 0;
        if (above > 3)
            return;
        if (auto voicing = fingerShape(frets); voicing && voicing->isPractical())
            into.push_back({*voicing, frets});
        return;
    }
    // Here -1 mutes the string and 0 leaves it open. The range can only widen with further
    // strings, so a branch that is too wide can be dropped at once.
    for (int fret = -1; fret <= highestFret; ++fret) {
        int nextLow = low;
        int nextHigh = high;
        if (fret > 0) {
            nextLow = low == 0 ? fret : std::min(low, fret);
            nextHigh = std::max(high, fret);
            // No hand stretches further than five frets.
            if (nextHigh - nextLow > 5)
                continue;
        }
        frets[size_t(string)] = fret;
        enumerate(frets, string + 1, nextLow, nextHigh, into);
    }
}

} // namespace

ShapeCatalog ShapeCatalog::search()
{
    ShapeCatalog catalog;
    std::array<int, 6> frets{};
    enumerate(frets, 0, 0, 0, catalog.shapes);
    std::map<std::pair<int, int>, std::vector<int>> grouped;
    for (int i = 0; i < int(catalog.shapes.size()); ++i) {
        const GuitarVoicing &voicing = catalog.shapes[size_t(i)].voicing;
        grouped[{voicing.bassPitch(), voicing.pitchMask()}].push_back(i);
    }
    for (auto &[key, shapes] : grouped)
        catalog.groups.push_back({key.first, key.second, std::move(shapes)});
    return catalog;
}

QList<GuitarVoicing> ShapeCatalog::best(const FormulaPitchSets &chord, int externalMask,
                                        int limit) const
{
    const bool bassIsExternal = externalMask & (1 << chord.bassPitch);
    const int tonesMask = chord.pitchMask & ~externalMask;
    // A required note that another instrument plays is no longer demanded of the guitar.
    const int needed = chord.requiredMask & ~externalMask;
    std::vector<const Shape *> found;
    // For pitches 0, 4 and 7 (mask 145), all required, with the root external (mask 1), needed is
    // 144. A group sounding 144 passes, while 145 is refused because it doubles the external root.
    for (const Group &group : groups) {
        // The library's matching rule, decided once for the whole group.
        if ((!bassIsExternal && group.bassPitch != chord.bassPitch) ||
            (group.pitchMask & ~chord.pitchMask) || (group.pitchMask & externalMask) ||
            (group.pitchMask & needed) != needed)
            continue;
        for (int index : group.shapes) {
            const Shape &shape = shapes[size_t(index)];
            if (shape.voicing.matches(chord, externalMask) &&
                !mutesChordTone(shape.frets, tonesMask, chord.bassPitch, bassIsExternal))
                found.push_back(&shape);
        }
    }
    // Sorted in full before the limit applies, so the cut keeps the front of the order rather than
    // the first shapes found.
    std::sort(found.begin(), found.end(), [](const Shape *a, const Shape *b) {
        return guitarVoicingBefore(a->voicing, b->voicing);
    });
    QList<GuitarVoicing> kept;
    for (const Shape *shape : found) {
        if (kept.size() == limit)
            break;
        kept.append(shape->voicing);
    }
    return kept;
}

} // namespace melodeck::tools
