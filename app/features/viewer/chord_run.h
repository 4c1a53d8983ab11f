#pragma once

#include "features/viewer/preview_text_measurer.h"

#include <QList>
#include <QString>

namespace melodeck {

// A laid-out piece of a chord text; sharp and flat signs are pieces of their own in
// the symbols font.
struct ChordRunPart
{
    QString text;
    TextStyle style;
    qreal width = 0;
    qreal verticalOffset = 0;
    bool isAccidental = false;

    bool operator==(const ChordRunPart &other) const = default;
};

// The painted form of one chord, as wide as its parts: every measure of a chord's width
// (wrapping, placing, tap regions) takes it from here.
struct ChordRun
{
    QString text;
    TextStyle style;
    qreal width = 0;
    qreal height = 0;
    QList<ChordRunPart> parts;

    static ChordRun build(const QString &text, const TextStyle &chordStyle,
                          Qt::LayoutDirection direction, const PreviewTextMeasurer &measurer);
    bool operator==(const ChordRun &other) const = default;
};

} // namespace melodeck
