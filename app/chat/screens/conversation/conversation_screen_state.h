#pragma once

#include "chat/screens/conversation/conversation_target_state.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// One conversation on a phone page (and its information page): the title and availability
// as the threads or the resolution cache know them, else the caller's; the subtitle by kind;
// and a close request after the frame when access to the conversation is lost.
class ConversationScreenState : public ConversationTargetState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // { firstName, lastName, photoUrl, theme } of a direct conversation's peer, else empty.
    Q_PROPERTY(QVariantMap peer READ peer NOTIFY changed)
public:
    explicit ConversationScreenState(QObject *parent = nullptr) : ConversationTargetState(parent) {}

    QString subtitle() const;
    QVariantMap peer() const;

private:
    QString organizationSubtitle() const;
};

} // namespace melodeck
