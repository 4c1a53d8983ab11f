#include "features/songbooks/rules/relative_age.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString relativeAge(const QDateTime &then, const QDateTime &now)
{
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return u"Just now"_s;
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return u"%1m ago"_s.arg(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return u"%1h ago"_s.arg(hours);
    const qint64 days = hours / 24;
    if (days < 7)
        return u"%1d ago"_s.arg(days);
    if (days < 30)
        return u"%1w ago"_s.arg(days / 7);
    if (days < 365)
        return u"%1mo ago"_s.arg(days / 30);
    return u"%1y ago"_s.arg(days / 365);
}

} // namespace melodeck
