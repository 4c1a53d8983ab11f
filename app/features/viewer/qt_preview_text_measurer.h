#pragma once

#include "features/viewer/preview_text_measurer.h"

#include <QFontMetricsF>
#include <QHash>

#include <memory>

namespace melodeck {

// Measures in the style's font: single lines by their advances, wrapped text with
// QTextLayout; line heights follow the style's line-height multiple. Fonts and their
// metrics are kept per style, since the layout measures the same styles many times.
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

    struct Metrics
    {
        QFont font;
        QFontMetricsF metrics;
        qreal lineBox;
        // Widths of short texts (chords come back again and again).
        mutable QHash<QString, qreal> shortWidths = {};
    };
    // The style's font (the display family and 14 px where unset) and its metrics.
    const Metrics &metricsFor(const TextStyle &style) const;

    // What the metrics depend on: not the colour.
    struct StyleKey
    {
        QString family;
        double size;
        int weight;
        double letterSpacing;
        double lineHeight;
        bool operator==(const StyleKey &other) const = default;
    };

private:
    static constexpr qsizetype shortTextLength = 16;
    static constexpr qsizetype shortWidthsLimit = 4096;

    qreal advance(QStringView text, const TextStyle &style) const;

    mutable QHash<StyleKey, std::shared_ptr<const Metrics>> m_metrics;
};

size_t qHash(const QtPreviewTextMeasurer::StyleKey &key, size_t seed = 0) noexcept;

} // namespace melodeck
