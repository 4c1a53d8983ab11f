/*
 * Holds the small text and number rules of the live controls as free functions, which the QML
 * singleton forwards to.
 */
#include "live_controls.h"

#include "localization/translator.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

QString liveStripCountText(int count)
{
    if (count <= 0)
        return QString();
    return count > 9 ? u"9+"_s : QString::number(count);
}

int liveShownParticipantCount(int participants)
{
    return std::clamp(participants, 0, 3);
}

QString liveParticipantName(const QString &firstName, const QString &lastName, qint64 userId)
{
    // Trimming removes the joining blank when one name is missing: "" and "Lee" give "Lee".
    const QString name = (firstName + u' ' + lastName).trimmed();
    if (!name.isEmpty())
        return name;
    return Tr::t(u"sets.live_participant_fallback"_s, {{u"id"_s, QString::number(userId)}});
}

} // namespace melodeck
