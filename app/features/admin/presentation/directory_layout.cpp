/*
 * Picks the metric columns and width class of a directory list, the column count of its compact
 * grid, and the wording of its dates and metric labels. Width limits grow with the text scale, so
 * larger text falls back to a narrower layout sooner.
 */
#include "features/admin/presentation/directory_layout.h"

#include "features/admin/presentation/admin_format.h"
#include "localization/locale_format.h"
#include "localization/translator.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

DirectoryListLayoutValues directoryListLayout(bool organizations, const QString &sort, double width,
                                              double textScale)
{
    DirectoryListLayoutValues layout;
    // A scale below 1 counts as 1, so small text doesn't lower the width limits.
    layout.textScale = std::max(1.0, textScale);
    const double scale = layout.textScale;
    if (organizations) {
        layout.metrics = {u"members"_s, u"songs"_s, u"setlists"_s, u"live_sessions_30d"_s};
        layout.wide = width >= 1040 * scale;
        layout.medium = width >= 740 * scale;
        return layout;
    }
    layout.metrics = {u"songs"_s, u"setlists"_s, u"songbooks"_s};
    const bool live = sort == u"live_sessions_30d"_s;
    if (live)
        layout.metrics.append(u"live_sessions_30d"_s);
    // The extra live column needs more room: at scale 1 a width of 1000 is wide when sorted by
    // songs but medium when sorted by live sessions.
    layout.wide = width >= (live ? 1040 : 940) * scale;
    layout.medium = width >= (live ? 710 : 640) * scale;
    return layout;
}

int directoryCompactColumns(bool organizations, double width, double textScale, int metrics)
{
    const double scale = std::max(1.0, textScale);
    // Never three columns, so the four organization metrics fill their rows evenly.
    if (organizations)
        return width >= 280 * scale ? 4 : (width >= 140 * scale ? 2 : 1);
    // A width of 200 at scale 1 gives 2 columns; the result stays at 1 even for no metrics or a
    // tiny width.
    return std::clamp(int(std::floor(width / (70 * scale))), 1, std::max(1, metrics));
}

QString shortDirectoryDate(const QDateTime &date, const QDateTime &now,
                           const QString &intlLocaleName)
{
    if (!date.isValid())
        return adminLabel(u"never"_s);
    const QString locale =
        intlLocaleName.isEmpty() ? Translator::instance().intlLocaleName() : intlLocaleName;
    // Calendar days in local time are compared, not elapsed hours: 23:50 read at 00:10 is
    // yesterday.
    const QDateTime local = date.toLocalTime();
    const QDate today = now.toLocalTime().date();
    if (local.date() == today)
        return Tr::t(u"time_ago.today"_s) + u", "_s + formatDateSkeleton(local, u"Hm"_s, locale);
    if (local.date() == today.addDays(-1))
        return Tr::t(u"time_ago.yesterday"_s) + u", "_s +
               formatDateSkeleton(local, u"Hm"_s, locale);
    return formatDateSkeleton(local, local.date().year() == today.year() ? u"MMMd"_s : u"yMMMd"_s,
                              locale);
}

QString directoryMetricLabel(const QString &key)
{
    return adminLabel(key == u"live_sessions_30d"_s ? u"live_30d_short"_s : key);
}

} // namespace melodeck
