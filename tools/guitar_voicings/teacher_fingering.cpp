/*
 * Assigns fingers to a set of frets in one pass: find the lowest pressed fret, decide on a barre
 * there, then hand out the other fingers in order. A shape with no pressed fret keeps all fingers
 * at 0 and has no barre.
 */
#include "teacher_fingering.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace melodeck::tools {

std::optional<GuitarVoicing> fingerShape(const std::array<int, 6> &frets)
{
    QList<int> fingers(6, 0);
    QList<GuitarBarre> barres;
    int low = 0;
    for (int fret : frets) {
        if (fret > 0)
            low = low == 0 ? fret : std::min(low, fret);
    }
    if (low > 0) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < 6; ++i) {
            if (frets[size_t(i)] == low) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        // An open string inside the span rules the barre out, since the finger would press it; a
        // muted one does not.
        bool barre = last > first;
        for (int i = first; barre && i <= last; ++i)
            barre = frets[size_t(i)] == -1 || frets[size_t(i)] >= low;
        std::vector<std::pair<int, int>> rest; // fret, string
        for (int i = 0; i < 6; ++i) {
            const int fret = frets[size_t(i)];
            if (fret <= 0)
                continue;
            if (i == first || (barre && fret == low))
                fingers[i] = 1;
            else
                rest.emplace_back(fret, i);
        }
        if (barre)
            barres.append({low, first, last});
        // For frets 1 3 3 2 1 1 the barre takes the 1s, and sorting by fret, then string, gives
        // fingers 1 3 4 2 1 1.
        std::sort(rest.begin(), rest.end());
        if (rest.size() > 3)
            return std::nullopt;
        int finger = 2;
        for (const auto &[fret, string] : rest)
            fingers[string] = finger++;
    }
    return GuitarVoicing(QList<int>(frets.begin(), frets.end()), fingers, barres);
}

} // namespace melodeck::tools
