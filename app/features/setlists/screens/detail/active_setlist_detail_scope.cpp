/*
 * Mirrors a screen's set list id and active flag into a shared notifier, using this object's
 * address as the key for show() and hide(). Setters and attachment all go through scheduleSync(),
 * which delays the write until after the frame.
 */
#include "features/setlists/screens/detail/active_setlist_detail_scope.h"

#include "features/setlists/application/active_setlist_detail_ids.h"
#include "registry/provider_container.h"

namespace melodeck {

ActiveSetlistDetailScope::ActiveSetlistDetailScope(QObject *parent) : ScreenState(parent) {}

ActiveSetlistDetailScope::~ActiveSetlistDetailScope()
{
    ++m_generation;
    if (!registry())
        return;
    // Hidden after the current frame's work, not in the middle of it.
    const QPointer<ProviderContainer> container = registry();
    // Only the address is kept, as a key to remove; the object itself is gone when the posted call
    // runs.
    const void *scope = this;
    container->scheduler().post([container, scope] {
        if (container)
            container->notifier(activeSetlistDetailIdsProvider).hide(scope);
    });
}

void ActiveSetlistDetailScope::setSetlistId(qint64 setlistId)
{
    if (setlistId == m_setlistId)
        return;
    m_setlistId = setlistId;
    Q_EMIT changed();
    scheduleSync();
}

void ActiveSetlistDetailScope::setIsActive(bool active)
{
    if (active == m_isActive)
        return;
    m_isActive = active;
    Q_EMIT changed();
    scheduleSync();
}

void ActiveSetlistDetailScope::scheduleSync()
{
    if (!registry())
        return;
    // Changing id and flag in one frame queues generations 1 and 2; callback 1 sees 2 and returns,
    // so only the last writes.
    const int generation = ++m_generation;
    const QPointer<ActiveSetlistDetailScope> self(this);
    registry()->scheduler().afterFrame([self, generation] {
        if (!self || generation != self->m_generation || !self->registry())
            return;
        auto &ids = self->registry()->notifier(activeSetlistDetailIdsProvider);
        if (self->m_isActive)
            ids.show(self.data(), self->m_setlistId);
        else
            ids.hide(self.data());
    });
}

} // namespace melodeck
