/*
 * Finds the tokens in one pass by remembering the latest unmatched "["; a newer one replaces it,
 * so "[a[b]" gives only "b", from 2 to 5.
 */
#include "features/chords/song_text_tokens.h"

namespace melodeck {

QList<SongTextToken> songTextTokens(QStringView text)
{
    QList<SongTextToken> tokens;
    qsizetype open = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'[') {
            open = i;
        } else if (c == u']' && open >= 0) {
            tokens.append({open, i + 1, text.sliced(open + 1, i - open - 1)});
            open = -1;
        }
    }
    return tokens;
}

} // namespace melodeck
