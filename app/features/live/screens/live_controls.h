#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The count on a strip button: none at 0, the number up to 9, "9+" above.
QString liveStripCountText(int count);
// How many participants show as avatars (at most three); the rest is "+n".
int liveShownParticipantCount(int participants);
// The trimmed full name, else the fallback text with the user id.
QString liveParticipantName(const QString &firstName, const QString &lastName, qint64 userId);

// The live controls' rules for QML: LiveControls.countText(12) is "9+".
class LiveControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit LiveControls(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString countText(int count) const { return liveStripCountText(count); }
    Q_INVOKABLE int shownParticipantCount(int participants) const
    {
        return liveShownParticipantCount(participants);
    }
    Q_INVOKABLE QString participantName(const QString &firstName, const QString &lastName,
                                        qint64 userId) const
    {
        return liveParticipantName(firstName, lastName, userId);
    }
};

} // namespace melodeck
