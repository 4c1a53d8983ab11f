#include "features/setlists/screens/detail/active_setlist_detail_scope.h"

#include "features/setlists/application/active_setlist_detail_ids.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

ActiveSetlistDetailScope::ActiveSetlistDetailScope(QObject *parent) : QObject(parent) {}

ActiveSetlistDetailScope::~ActiveSetlistDetailScope()
{
    ++m_generation;
    if (!m_container)
        return;
    // Hidden after the current frame's work, not in the middle of it.
    const QPointer<ProviderContainer> container = m_container;
    const void *scope = this;
    container->scheduler().post([container, scope] {
        if (container)
            container->notifier(activeSetlistDetailIdsProvider).hide(scope);
    });
}

void ActiveSetlistDetailScope::componentComplete()
{
    if (!m_container)
        m_container = containerForEngine(qmlEngine(this));
    m_complete = true;
    scheduleSync();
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
    if (!m_complete || !m_container)
        return;
    const int generation = ++m_generation;
    const QPointer<ActiveSetlistDetailScope> self(this);
    m_container->scheduler().afterFrame([self, generation] {
        if (!self || generation != self->m_generation || !self->m_container)
            return;
        auto &registry = self->m_container->notifier(activeSetlistDetailIdsProvider);
        if (self->m_isActive)
            registry.show(self.data(), self->m_setlistId);
        else
            registry.hide(self.data());
    });
}

} // namespace melodeck
