#include "features/chords/song_text_layout.h"

namespace melodeck {

bool standsAloneOnLine(QStringView text, qsizetype start, qsizetype end)
{
    // Stops at the first other character, so a line full of tokens stays linear.
    for (qsizetype i = start - 1; i >= 0 && text.at(i) != u'\n'; --i) {
        if (!text.at(i).isSpace())
            return false;
    }
    for (qsizetype i = end; i < text.size() && text.at(i) != u'\n'; ++i) {
        if (!text.at(i).isSpace())
            return false;
    }
    return true;
}

} // namespace melodeck
