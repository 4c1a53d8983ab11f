#pragma once

#include <QStringList>

#include <functional>

namespace melodeck {

// The single-line width of a tag label in the tag style, laid out with the given limit.
using TagLabelMeasurer = std::function<qreal(const QString &label, qreal limit)>;

// The tags a workspace row shows on at most two lines, and how many it leaves out.
struct WorkspaceTagLayout
{
    QStringList labels;
    int hiddenCount = 0;

    friend bool operator==(const WorkspaceTagLayout &, const WorkspaceTagLayout &) = default;
};

// Whether the labels' pills fit on two lines of `width`.
bool tagLabelsFit(const QStringList &labels, qreal width, const TagLabelMeasurer &measure);

// As many of the (normalised) tags as fit with, when some are left out, a "+N" pill.
WorkspaceTagLayout visibleTagLayout(const QStringList &tags, qreal width,
                                    const TagLabelMeasurer &measure);

} // namespace melodeck
