#include "shown_texts.h"

#include "quick_items.h"

#include <QFont>
#include <QGlyphRun>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace melodeck::e2e {

namespace {

QString idOf(const QQuickItem *item)
{
    return QString::number(quintptr(item), 16);
}

// The named items from the window down to this one, e.g. "mainScreen/songsTab/songTile".
QString pathOf(const QQuickItem *item)
{
    QStringList names;
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    names.append(QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0));
    return names.join(u'/');
}

// What the item is drawn on: the window's content or one of the popups over it, and the
// list or page it scrolls with. Items on different planes pass over each other by design.
QString planeOf(const QQuickItem *item)
{
    const QQuickItem *layer = item;
    const QQuickItem *scroller = nullptr;
    for (const QQuickItem *at = item; at->parentItem(); at = at->parentItem()) {
        const QQuickItem *parent = at->parentItem();
        if (!scroller && parent->inherits("QQuickFlickable"))
            scroller = parent;
        if (parent->inherits("QQuickOverlay") || parent == item->window()->contentItem())
            layer = at;
        if (parent->inherits("QQuickOverlay"))
            break;
    }
    return idOf(layer) + u'/' + (scroller ? idOf(scroller) : QString());
}

QJsonObject rectJson(const QRectF &rect)
{
    return {{u"x"_s, rect.x()},
            {u"y"_s, rect.y()},
            {u"width"_s, rect.width()},
            {u"height"_s, rect.height()}};
}

// Where the item can be seen: inside every clipping item around it and the window; empty
// when it is hidden or faded out. `cut` tells whether a clip that does not scroll (or the
// window) takes part of `wanted` away.
struct Shown
{
    QRectF rect;
    bool cut = false;
    qreal opacity = 1;
};

Shown shownPart(const QQuickItem *item, const QRectF &wanted)
{
    if (!item->isVisible())
        return {};
    qreal opacity = 1;
    Shown shown{wanted};
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        opacity *= at->opacity();
        if (!at->clip())
            continue;
        const QRectF clip = at->mapRectToScene(at->boundingRect());
        const QRectF kept = shown.rect.intersected(clip);
        // A list or page that scrolls hides what is scrolled away, which is no cut.
        if (!at->inherits("QQuickFlickable") && kept.isValid() &&
            (kept.width() < shown.rect.width() - 1 || kept.height() < shown.rect.height() - 1))
            shown.cut = true;
        shown.rect = kept;
    }
    if (opacity < 0.01 || !item->window())
        return {};
    const QRectF window(QPointF(), item->window()->size());
    const QRectF kept = shown.rect.intersected(window);
    if (kept.isValid() && kept.width() < shown.rect.width() - 1)
        shown.cut = true;
    shown.rect = kept;
    if (!shown.rect.isValid() || shown.rect.isEmpty())
        return {};
    shown.opacity = opacity;
    return shown;
}

// The rectangle the glyphs take inside a Text item, by its alignment and padding.
QRectF glyphRect(const QQuickItem *text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const qreal room = text->width() - left - right;
    const qreal high = text->height() - top - bottom;
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    qreal x = left;
    if (horizontal & Qt::AlignRight)
        x += room - width;
    else if (horizontal & Qt::AlignHCenter)
        x += (room - width) / 2;
    qreal y = top;
    if (vertical & Qt::AlignBottom)
        y += high - height;
    else if (vertical & Qt::AlignVCenter)
        y += (high - height) / 2;
    return text->mapRectToScene(QRectF(x, y, width, height));
}

// The lyric-and-chord texts painted by ChordTextView: their words, and where they take room.
QString paintedText(const QQuickItem *item)
{
    QString text;
    for (const QVariant &segment : item->property("segments").toList())
        text += segment.typeId() == QMetaType::QString
                    ? segment.toString()
                    : segment.toMap().value(u"text"_s).toString();
    return text;
}

QRectF paintedRect(const QQuickItem *item)
{
    const qreal width = std::min(item->implicitWidth(), item->width());
    const int horizontal = item->property("horizontalAlignment").toInt();
    qreal x = 0;
    if (horizontal & Qt::AlignRight)
        x = item->width() - width;
    else if (horizontal & Qt::AlignHCenter)
        x = (item->width() - width) / 2;
    return item->mapRectToScene(QRectF(x, 0, width, item->height()));
}

bool isIconGlyph(const QString &text)
{
    return text.size() <= 2 && !text.isEmpty() && text.at(0).category() == QChar::Other_PrivateUse;
}

// Whether a character of the text has no glyph in the item's font nor in any font the toolkit
// falls back to: it is drawn as a box, as Hangul in a Latin-only font.
bool lacksGlyphs(const QQuickItem *item, QString text)
{
    text.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    QTextLayout layout(text, item->property("font").value<QFont>());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend())
            return true;
    }
    return false;
}

// Whether the item's wrapping breaks a word between two lines, as a word longer than the
// item's width is broken where it no longer fits.
bool breaksAWord(const QQuickItem *item, const QString &text)
{
    const int mode = item->property("wrapMode").toInt();
    if (mode != QTextOption::WrapAnywhere && mode != QTextOption::WrapAtWordBoundaryOrAnywhere)
        return false;
    if (item->property("lineCount").toInt() < 2 || text.contains(u'<'))
        return false;
    const qreal width = item->width() - item->property("leftPadding").toReal() -
                        item->property("rightPadding").toReal();
    QTextLayout layout(text, item->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(mode));
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> ends;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ends.append(line.textStart() + line.textLength());
    }
    layout.endLayout();
    ends.removeLast();
    return std::any_of(ends.cbegin(), ends.cend(), [&](int end) {
        return end > 0 && end < text.size() && text.at(end - 1).isLetter() &&
               text.at(end).isLetter();
    });
}

} // namespace

QJsonArray shownTexts(QQuickWindow *window)
{
    QJsonArray texts;
    if (!window)
        return texts;
    test::visitItems(window->contentItem(), [&](QQuickItem *item) {
        const bool painted = item->inherits("melodeck::ChordTextItem");
        if (!painted && !item->inherits("QQuickText"))
            return;
        const QString text = painted ? paintedText(item) : item->property("text").toString();
        if (text.trimmed().isEmpty())
            return;
        const QRectF glyphs = painted ? paintedRect(item) : glyphRect(item);
        const Shown shown = shownPart(item, glyphs);
        if (shown.rect.isEmpty())
            return;
        texts.append(QJsonObject{{u"id"_s, idOf(item)},
                                 {u"text"_s, text},
                                 {u"path"_s, pathOf(item)},
                                 {u"plane"_s, planeOf(item)},
                                 {u"rect"_s, rectJson(shown.rect)},
                                 {u"truncated"_s, item->property("truncated").toBool()},
                                 {u"cut"_s, shown.cut},
                                 {u"opacity"_s, shown.opacity},
                                 {u"icon"_s, isIconGlyph(text)},
                                 {u"missingGlyphs"_s, !painted && lacksGlyphs(item, text)},
                                 {u"brokenWord"_s, !painted && breaksAWord(item, text)}});
    });
    return texts;
}

QJsonArray shownControls(QQuickWindow *window)
{
    QJsonArray controls;
    if (!window)
        return controls;
    test::visitItems(window->contentItem(), [&](QQuickItem *item) {
        if (!item->inherits("QQuickAbstractButton") && !item->inherits("QQuickTextInput"))
            return;
        const Shown shown = shownPart(item, item->mapRectToScene(item->boundingRect()));
        if (shown.rect.isEmpty())
            return;
        QJsonArray held;
        test::visitItems(item, [&](QQuickItem *inner) {
            if (inner->inherits("QQuickText") || inner->inherits("melodeck::ChordTextItem"))
                held.append(idOf(inner));
        });
        controls.append(QJsonObject{{u"id"_s, idOf(item)},
                                    {u"path"_s, pathOf(item)},
                                    {u"plane"_s, planeOf(item)},
                                    {u"rect"_s, rectJson(shown.rect)},
                                    {u"ids"_s, held}});
    });
    return controls;
}

} // namespace melodeck::e2e
