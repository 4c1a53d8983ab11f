#pragma once

#include "http_exchange.h"
#include "service_state.h"

#include <QList>
#include <QString>

namespace melodeck::standin {

// A notification the service writes of something it did.
struct OutgoingNotification
{
    QString type;
    QString title;
    QString message;
    Json data = Json::object();
};

// Writes the notification to each user's inbox while the user's switch for its group is on
// (every type the service writes here is of "SETLIST_AND_LIVE"), and pushes it while the
// group's push switch is on: one message to each of the user's device tokens, as the push
// service delivers it (the inbox row's id and type beside the data, every value as text),
// kept in "notification_pushes".
void sendNotification(ServiceState &state, const QList<qint64> &userIds,
                      const OutgoingNotification &notification);

// A notification of something `actorUserId` did to a set list: its data names the set list,
// its organisation and the actor; "%1" in the texts is the set list's title, "%2" the
// actor's name.
OutgoingNotification setlistNotification(ServiceState &state, qint64 setlistId, qint64 actorUserId,
                                         const QString &type, const QString &title,
                                         const QString &message);

// The set list's participants, without `exceptUserId`.
QList<qint64> setlistParticipantIds(ServiceState &state, qint64 setlistId, qint64 exceptUserId);

} // namespace melodeck::standin
