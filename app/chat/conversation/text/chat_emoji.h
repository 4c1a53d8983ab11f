#pragma once

#include <QList>
#include <QString>

namespace melodeck {

// Where each user-perceived character (extended grapheme cluster) of a text ends, in UTF-16
// offsets, in order.
QList<qsizetype> chatGraphemeEnds(const QString &text);
// The user-perceived characters of a text, in order.
QStringList chatGraphemes(const QString &text);
qsizetype chatGraphemeCount(const QString &text);
// The first `limit` user-perceived characters of a text.
QString truncateToGraphemes(const QString &text, qsizetype limit);

// A message drawn as big emoji: after trimming, only emoji (with joiners, variation
// selectors, skin tones and keycaps) are left.
bool isEmojiOnlyMessageContent(const QString &text);
// The same rule for one grapheme.
bool isEmojiCharacter(const QString &grapheme);
// 86 for one emoji, 64 for two or three, 48 for more.
int emojiOnlyFontSize(const QString &text);

// A run of the text drawn at one size: emoji runs are enlarged inside ordinary text.
struct ChatTextRun
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool emoji = false;
    bool operator==(const ChatTextRun &) const = default;
};
// Consecutive graphemes of the same kind form one run; without enlargement the whole text is
// one plain run.
QList<ChatTextRun> chatTextRuns(const QString &text, bool enlargeInlineEmoji);

// The size of an emoji inside ordinary text of `baseSize`.
inline double inlineEmojiSize(double baseSize)
{
    return (baseSize > 0 ? baseSize : 16.0) * 1.2;
}

} // namespace melodeck
