#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace melodeck {

// One bracket token of a song text: "[", a run without brackets, "]".
struct SongTextToken
{
    qsizetype start = 0; // position of "["
    qsizetype end = 0;   // just after "]"
    QStringView text;    // between the brackets, not trimmed
};

// The bracket tokens of a text in order; views into the given text.
QList<SongTextToken> songTextTokens(QStringView text);

} // namespace melodeck
