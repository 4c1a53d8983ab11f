/*
 * Packs tag labels greedily into lines of pills and finds how many leading tags can be shown.
 * visibleTagLayout tries ever longer prefixes through tagLabelsFit and, if tags remain, drops them
 * from the end until the "+N" pill fits too.
 */
#include "features/songs/workspace_tag_layout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qreal pillPadding = 12;
constexpr qreal pillGap = 5;
constexpr int maxLines = 2;

QString hiddenPill(int count)
{
    return u"+%1"_s.arg(count);
}

} // namespace

bool tagLabelsFit(const QStringList &labels, qreal width, const TagLabelMeasurer &measure)
{
    int lines = labels.isEmpty() ? 0 : 1;
    qreal lineEnd = 0;
    bool lineEmpty = true;
    for (const QString &label : labels) {
        // An overlong label is cut to a full line rather than failing the fit. std::clamp needs
        // width to be at least 0.
        const qreal pill = std::clamp(measure(label, width) + pillPadding, qreal(0), width);
        const qreal start = lineEmpty ? 0 : lineEnd + pillGap;
        // With width 100, pills of 60 and 40 need 60 + 5 + 40 = 105, so the second wraps and
        // starts its line without a gap.
        if (!lineEmpty && start + pill > width) {
            if (++lines > maxLines)
                return false;
            lineEnd = pill;
        } else {
            lineEnd = start + pill;
        }
        lineEmpty = false;
    }
    return lines <= maxLines;
}

WorkspaceTagLayout visibleTagLayout(const QStringList &tags, qreal width,
                                    const TagLabelMeasurer &measure)
{
    QStringList taken;
    for (const QString &tag : tags) {
        QStringList candidate = taken;
        candidate.append(tag);
        if (!tagLabelsFit(candidate, width, measure))
            break;
        taken = std::move(candidate);
    }
    if (taken.size() == tags.size())
        return {taken, 0};
    while (true) {
        if (taken.isEmpty())
            return {{}, static_cast<int>(tags.size())};
        // Recounted on each pass, since every dropped tag raises N and "+10" may be wider than
        // "+9".
        const int hidden = static_cast<int>(tags.size() - taken.size());
        QStringList candidate = taken;
        candidate.append(hiddenPill(hidden));
        if (tagLabelsFit(candidate, width, measure))
            return {taken, hidden};
        taken.removeLast();
    }
}

} // namespace melodeck
