#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

namespace melodeck {

// One emoji of a message text at one size. The colour font's bitmaps are decoded each time a
// text holding them is shaped, so an emoji is shaped once for the whole program; in a text's
// own layout its characters stand in for it, set in the text font without fallback and spaced
// out to the emoji's width, and the emoji is drawn over them.
struct ChatInlineEmoji
{
    // Placed on a baseline at 0.
    QList<QGlyphRun> glyphs;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    // The absolute letter spacing that makes the stand-in as wide as the emoji.
    double standInSpacing = 0;

    // Draws the emoji from the left end of its baseline.
    void draw(QPainter &painter, QPointF baseline) const;
};

// The colour emoji fonts (AppFonts::emoji()).
const QStringList &chatEmojiFamilies();

// The fonts the emoji of one text are shaped in, keyed once for all its emoji.
class ChatInlineEmojiFonts
{
public:
    // `textFont` is the text's font at the emoji's size; `standInFont` has no fallback.
    ChatInlineEmojiFonts(const QFont &textFont, QFont standInFont);

    std::shared_ptr<const ChatInlineEmoji> emoji(const QString &grapheme) const;

private:
    QFont m_textFont;
    QFont m_emojiFont;
    QFont m_standInFont;
    // An emoji's line is at least as tall as the text's at its size.
    double m_textAscent = 0;
    double m_textDescent = 0;
    QString m_key;
};

} // namespace melodeck
