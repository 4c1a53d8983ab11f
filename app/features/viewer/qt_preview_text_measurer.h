#pragma once

#include "features/viewer/preview_text_measurer.h"

namespace melodeck {

// Measures with QTextLayout in the style's font; line heights follow the style's
// line-height multiple.
class QtPreviewTextMeasurer final : public PreviewTextMeasurer
{
public:
    qreal width(const QString &text, const TextStyle &style,
                Qt::LayoutDirection direction) const override;
    qreal lineHeight(const QString &text, const TextStyle &style) const override;
    qreal caretX(const QString &text, int offset, const TextStyle &style, PreviewTextAlign align,
                 Qt::LayoutDirection direction, qreal width) const override;
    QList<int> lineStarts(const QString &text, const TextStyle &style, PreviewTextAlign align,
                          Qt::LayoutDirection direction, qreal width) const override;
    qreal height(const QString &text, const TextStyle &style, PreviewTextAlign align,
                 Qt::LayoutDirection direction, qreal width) const override;

    static const QtPreviewTextMeasurer &instance();
};

} // namespace melodeck
