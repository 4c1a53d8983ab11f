/*
 * Replaces font-dependent text metrics with arithmetic on character count and style size, so tests
 * can work out exact heights and positions by hand. width, caretX and lineStarts build on advance,
 * and height multiplies the rows found by lineStarts by lineHeight. The measurer keeps no state,
 * and text direction has no effect on its results.
 */
#pragma once

#include "features/viewer/preview_text_measurer.h"

#include <cmath>

namespace melodeck::test {

// Every character advances half the style's size (10 px at size 20); a line is the
// size times the line-height multiple high. Lines wrap after spaces.
class FixedTextMeasurer final : public PreviewTextMeasurer
{
public:
    // A size of 0 or less counts as 14, giving 7 px a character; lineHeight uses the same
    // fallback.
    static qreal advance(const TextStyle &style) { return (style.size > 0 ? style.size : 14) / 2; }

    qreal width(const QString &text, const TextStyle &style, Qt::LayoutDirection) const override
    {
        return text.size() * advance(style);
    }
    qreal lineHeight(const QString &, const TextStyle &style) const override
    {
        return (style.size > 0 ? style.size : 14) * (style.lineHeight > 0 ? style.lineHeight : 1);
    }
    qreal caretX(const QString &text, int offset, const TextStyle &style, PreviewTextAlign align,
                 Qt::LayoutDirection direction, qreal width) const override
    {
        // Spare width decides the start. Five characters at size 20 in 100 px leave 50, so centred
        // text starts at 25 and offset 2 lies at 45.
        const qreal lead = width - this->width(text, style, direction);
        const qreal start = align == PreviewTextAlign::center  ? lead / 2
                            : align == PreviewTextAlign::right ? lead
                                                               : 0;
        return start + offset * advance(style);
    }
    QList<int> lineStarts(const QString &text, const TextStyle &style, PreviewTextAlign,
                          Qt::LayoutDirection, qreal width) const override
    {
        QList<int> starts{0};
        // At least one character fits, however narrow the width, so the loop below always moves
        // forward.
        const int perLine = std::max(1, int(width / advance(style)));
        int start = 0;
        // Trailing spaces are not counted, so they never force another line.
        const auto rest = [&](int from) {
            int end = int(text.size());
            while (end > from && text.at(end - 1) == u' ')
                --end;
            return end - from;
        };
        while (rest(start) > perLine) {
            int end = start + perLine;
            // Looks back for the last space that fits. "La la" at 4 a line breaks at 3, giving
            // starts 0 and 3; a word with no space in reach is cut at perLine.
            for (int k = end; k > start; --k) {
                if (text.at(k - 1) == u' ') {
                    end = k;
                    break;
                }
            }
            starts.append(end);
            start = end;
        }
        return starts;
    }
    qreal height(const QString &text, const TextStyle &style, PreviewTextAlign align,
                 Qt::LayoutDirection direction, qreal width) const override
    {
        // Needed for empty text, since lineStarts would still report one row. The negated test
        // also turns away a NaN width.
        if (text.isEmpty() || !(width > 0))
            return 0;
        return lineStarts(text, style, align, direction, width).size() * lineHeight(text, style);
    }
};

} // namespace melodeck::test
