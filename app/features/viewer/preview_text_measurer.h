#pragma once

#include "features/viewer/preview_text_align.h"
#include "theme/text_style.h"

#include <QList>
#include <QString>
#include <Qt>

namespace melodeck {

// The text measurements the song line layout needs. The program measures with the
// platform's text layout; tests use fixed advances so results are exact.
class PreviewTextMeasurer
{
public:
    virtual ~PreviewTextMeasurer() = default;

    // Width of the text on one line without a width limit; 0 for an empty text.
    virtual qreal width(const QString &text, const TextStyle &style,
                        Qt::LayoutDirection direction) const = 0;
    // Height of the text on one line (its line box).
    virtual qreal lineHeight(const QString &text, const TextStyle &style) const = 0;
    // Caret x of an offset in the text laid out on one line at exactly the given width.
    virtual qreal caretX(const QString &text, int offset, const TextStyle &style,
                         PreviewTextAlign align, Qt::LayoutDirection direction,
                         qreal width) const = 0;
    // Where each line of the text starts when wrapped at the width (first is 0).
    virtual QList<int> lineStarts(const QString &text, const TextStyle &style,
                                  PreviewTextAlign align, Qt::LayoutDirection direction,
                                  qreal width) const = 0;
    // Height of the text wrapped at exactly the width; 0 for an empty text or width.
    virtual qreal height(const QString &text, const TextStyle &style, PreviewTextAlign align,
                         Qt::LayoutDirection direction, qreal width) const = 0;
};

} // namespace melodeck
