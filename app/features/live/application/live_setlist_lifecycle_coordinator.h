#pragma once

#include "features/live/domain/live_setlist_event.h"
#include "registry/provider.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace melodeck {

class ProviderContainer;

// Routes the set-list socket's lifecycle frames and its reconnect signal to the live views:
// a frame goes to the set list's summary holder when one exists (none is made for it), else
// to the ledger; an accepted one reaches the home list and the set list's row. After a
// reconnect every summary and the home list load afresh and the set lists refresh.
class LiveSetlistLifecycleCoordinator : public QObject
{
    Q_OBJECT
public:
    explicit LiveSetlistLifecycleCoordinator(ProviderContainer &container);

    void route(const LiveSetlistLifecycleEvent &event);
    void recover();

private:
    QPointer<ProviderContainer> m_container;
};

// Reading it starts the routing, which runs for the registry's life; the main screen reads it
// before it connects the socket.
extern const Provider<std::shared_ptr<LiveSetlistLifecycleCoordinator>>
    liveSetlistLifecycleCoordinatorProvider;

} // namespace melodeck
