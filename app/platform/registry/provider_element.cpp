/*
 * Moves an element through a cycle: built on demand, torn down when invalidated, built again, and
 * finally disposed. Dependencies and dependents are mirrored sets of raw pointers, so an edge is
 * entered and erased on both sides together. Invalidation spreads from an element to its
 * dependents through changed(), while rebuilding runs the other way, as a watcher builds what it
 * watches. Work put off to a later turn or a timer looks the element up again by its provider,
 * because it may have been removed by then.
 */
#include "registry/provider_element.h"

#include "registry/provider_container.h"
#include "registry/provider_errors.h"
#include "registry/ref.h"

namespace melodeck {

void ProviderElementBase::ensureBuilt()
{
    if (m_built)
        return;
    // If A watches B and B watches A, B's build comes back here while A is still building, and
    // this throw ends the recursion.
    if (m_building)
        throw ProgrammingError("Circular dependency on " + m_provider.name().toStdString());
    m_building = true;
    m_container.beginBuild();
    Ref ref(*this);
    try {
        build(ref);
    } catch (...) {
        m_building = false;
        // Both ways out call endBuild(), which keeps it paired with beginBuild() when build()
        // throws.
        m_container.endBuild();
        throw;
    }
    m_building = false;
    m_built = true;
    // build() could still read this flag; afterRebuild() already sees it false.
    m_dependencyChanged = false;
    afterRebuild();
    m_container.endBuild();
}

void ProviderElementBase::invalidate()
{
    invalidateBy(false, false);
}

void ProviderElementBase::invalidateBy(bool dependencyChanged, bool fromRetry)
{
    // Only a retry keeps the count. After three failed retries, for example, a changed dependency
    // brings the count back to 0 and drops the pending timer.
    if (!fromRetry) {
        m_retryCount = 0;
        if (m_retryTimer != 0)
            m_container.clock().cancel(std::exchange(m_retryTimer, 0));
    }
    // Also ends repeat visits: if D watches both A and B, and B watches A, D may be torn down
    // through B before A's own loop reaches it.
    if (!m_built)
        return;
    m_dependencyChanged = dependencyChanged;
    teardown();
    changed();
    // Asked after changed(), when the dependents torn down there have left m_dependents. They
    // build this element again themselves when they next watch it.
    if (hasSubscribers()) {
        // Listened values come back on the next turn, so a burst of changes rebuilds once.
        QPointer<ProviderContainer> container(&m_container);
        const ProviderBase *provider = &m_provider;
        m_container.scheduler().post([container, provider] {
            if (!container)
                return;
            if (auto *element = container->find(*provider);
                element && !element->isBuilt() && element->hasSubscribers())
                element->ensureBuilt();
        });
    }
}

void ProviderElementBase::teardown()
{
    m_cancelHooks.clear();
    m_resumeHooks.clear();
    // The hooks are moved out first, so one that registers another does not disturb the loop.
    auto hooks = std::exchange(m_disposeHooks, {});
    for (auto &hook : hooks)
        hook();
    for (auto *dependency : std::exchange(m_dependencies, {})) {
        // Taken before the erase, since noteListeners() needs the state on both sides of the
        // change to see the last watcher go.
        const bool was = dependency->isListened();
        dependency->m_dependents.erase(this);
        dependency->noteListeners(was);
        dependency->maybeAutoDispose();
    }
    clear();
    m_built = false;
}

void ProviderElementBase::dispose()
{
    if (m_retryTimer != 0)
        m_container.clock().cancel(std::exchange(m_retryTimer, 0));
    if (m_built)
        teardown();
    // Dependents keep their values here and only lose their pointer to this element, which would
    // otherwise dangle.
    for (auto *dependent : std::exchange(m_dependents, {}))
        dependent->m_dependencies.erase(this);
}

void ProviderElementBase::tellOrHold(std::function<void()> notice)
{
    if (!m_container.holdsNotices()) {
        notice();
        return;
    }
    m_container.holdNotice([container = QPointer<ProviderContainer>(&m_container),
                            provider = &m_provider, self = this, notice = std::move(notice)] {
        // Compares the address as well, so a notice held for a removed element is not run on
        // behalf of its replacement.
        if (container && container->find(*provider) == self)
            notice();
    });
}

void ProviderElementBase::changed()
{
    tellOrHold([this] { tellChangeListeners(); });
    // Iterates over a copy because each dependent's teardown erases it from m_dependents.
    for (auto *dependent : std::set<ProviderElementBase *>(m_dependents))
        dependent->invalidateBy(true, false);
}

void ProviderElementBase::tellChangeListeners()
{
    // The copy lets a listener add or remove others. Those removed meanwhile are skipped by the id
    // check, and those added wait for the next change.
    auto listeners = m_changeListeners;
    for (auto &[id, listener] : listeners) {
        if (m_changeListeners.count(id))
            listener();
    }
}

void ProviderElementBase::buildFailed(std::exception_ptr error)
{
    for (auto *dependency : m_dependencies) {
        // Equal exception pointers mean the very same exception object, not merely the same type
        // or text.
        if (dependency->currentError() == error)
            return; // passed on: the dependency retries itself
    }
    const RetryPolicy &own = m_provider.retryPolicy();
    const auto delay = own ? own(m_retryCount, error) : m_container.retryDelay(m_retryCount, error);
    if (!delay)
        return;
    QPointer<ProviderContainer> container(&m_container);
    const ProviderBase *provider = &m_provider;
    m_retryTimer = m_container.clock().schedule(*delay, [container, provider] {
        if (!container)
            return;
        if (auto *element = container->find(*provider)) {
            element->m_retryTimer = 0;
            // Counted before the rebuild, so a second failure asks the policy with 1; passing
            // fromRetry keeps that count.
            ++element->m_retryCount;
            element->invalidateBy(false, true);
        }
    });
}

// A provider that is not auto-dispose counts as subscribed even with nobody listening, so it is
// rebuilt after an invalidation and never removed by maybeAutoDispose().
bool ProviderElementBase::hasSubscribers() const
{
    return !m_dependents.empty() || !m_changeListeners.empty() || m_typedListeners > 0 ||
           m_keepAlive > 0 || !m_provider.autoDispose();
}

bool ProviderElementBase::isListened() const
{
    return !m_dependents.empty() || !m_changeListeners.empty() || m_typedListeners > 0;
}

void ProviderElementBase::noteListeners(bool wasListened)
{
    // Hooks run only when the first listener arrives or the last one leaves; going from one to two
    // changes nothing.
    if (wasListened == isListened())
        return;
    // Copied: a hook may add hooks.
    const auto hooks = wasListened ? m_cancelHooks : m_resumeHooks;
    for (const auto &hook : hooks)
        hook();
}

int ProviderElementBase::addChangeListener(std::function<void()> listener)
{
    const bool was = isListened();
    const int id = m_nextListenerId++;
    m_changeListeners.emplace(id, std::move(listener));
    noteListeners(was);
    return id;
}

void ProviderElementBase::removeChangeListener(int id)
{
    const bool was = isListened();
    if (m_changeListeners.erase(id) > 0) {
        noteListeners(was);
        maybeAutoDispose();
    }
}

void ProviderElementBase::releaseKeepAlive()
{
    --m_keepAlive;
    maybeAutoDispose();
}

void ProviderElementBase::addDependency(ProviderElementBase &dependency)
{
    if (&dependency == this)
        throw ProgrammingError("A provider cannot watch itself: " +
                               m_provider.name().toStdString());
    m_dependencies.insert(&dependency);
    const bool was = dependency.isListened();
    // Both sides are sets, so watching the same dependency twice leaves one edge and runs no
    // resume hook the second time.
    dependency.m_dependents.insert(this);
    dependency.noteListeners(was);
}

void ProviderElementBase::maybeAutoDispose()
{
    if (!m_provider.autoDispose() || hasSubscribers() || m_container.m_disposing)
        return;
    // Checked again on the next turn: a screen that re-subscribes at once keeps the value.
    QPointer<ProviderContainer> container(&m_container);
    const ProviderBase *provider = &m_provider;
    m_container.scheduler().post([container, provider] {
        if (!container)
            return;
        if (auto *element = container->find(*provider); element && !element->hasSubscribers())
            container->remove(*element);
    });
}

} // namespace melodeck
