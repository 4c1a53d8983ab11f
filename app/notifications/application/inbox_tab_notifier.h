/*
 * Keeps the selected inbox tab as notifier state and offers it to Qt's meta-object system as one
 * boolean property and two invokable setters.
 */
#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

namespace melodeck {

enum class InboxTab { notifications, announcements };

// The inbox tab on screen; back to notifications whenever the account changes.
class InboxTabNotifier : public Notifier<InboxTab>
{
    Q_OBJECT
    Q_PROPERTY(bool announcements READ announcements NOTIFY stateChanged)
public:
    explicit InboxTabNotifier(Ref &ref);

    // Every switch in this class goes through here, the reset on a session change included.
    void select(InboxTab tab) { setState(tab); }
    Q_INVOKABLE void showNotifications() { select(InboxTab::notifications); }
    Q_INVOKABLE void showAnnouncements() { select(InboxTab::announcements); }
    bool announcements() const { return state() == InboxTab::announcements; }
};

extern const NotifierProvider<InboxTabNotifier> inboxTabProvider;

} // namespace melodeck
