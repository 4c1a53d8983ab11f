#pragma once

#include "async/clock.h"
#include "registry/provider_base.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace melodeck {

class Ref;

// The live state of one provider inside one container: its value, what it
// watches, who watches it, its listeners and its dispose hooks.
class ProviderElementBase
{
public:
    ProviderElementBase(ProviderContainer &container, const ProviderBase &provider)
        : m_container(container), m_provider(provider)
    {
    }
    virtual ~ProviderElementBase() = default;
    ProviderElementBase(const ProviderElementBase &) = delete;
    ProviderElementBase &operator=(const ProviderElementBase &) = delete;

    const ProviderBase &provider() const { return m_provider; }
    ProviderContainer &container() const { return m_container; }
    bool isBuilt() const { return m_built; }

    void ensureBuilt();
    // Drops the value; it is built again at next use, or at once when listened to.
    void invalidate();
    // Final teardown before the container forgets the element.
    void dispose();

    int addChangeListener(std::function<void()> listener);
    void removeChangeListener(int id);
    void addKeepAlive() { ++m_keepAlive; }
    void releaseKeepAlive();

    // The failure the current value holds, if any (compared to tell a passed-on error).
    virtual std::exception_ptr currentError() const = 0;

protected:
    virtual void build(Ref &ref) = 0;
    // Forget the value; `previous` listeners should see on the next change is kept.
    virtual void clear() = 0;
    virtual void afterRebuild() = 0;

    // The value changed: tell change listeners and rebuild watchers.
    void changed();
    // Whether anything listens or watches (keep-alive links do not count).
    bool isListened() const;
    // Runs the cancel or resume hooks when `wasListened` no longer holds.
    void noteListeners(bool wasListened);
    // Runs `notice` now, or, while a provider of the container builds, once the outermost
    // build has returned and only if this element is still the container's.
    void tellOrHold(std::function<void()> notice);
    // Build failed with `error`: retry by the container's policy unless it came
    // from a provider this one depends on.
    void buildFailed(std::exception_ptr error);
    bool rebuiltBecauseDependencyChanged() const { return m_dependencyChanged; }
    bool hasSubscribers() const;

private:
    friend class Ref;
    friend class ProviderContainer;

    void teardown();
    void tellChangeListeners();
    void invalidateBy(bool dependencyChanged, bool fromRetry);
    void addDependency(ProviderElementBase &dependency);
    void maybeAutoDispose();

    ProviderContainer &m_container;
    const ProviderBase &m_provider;
    std::set<ProviderElementBase *> m_dependencies;
    std::set<ProviderElementBase *> m_dependents;
    std::map<int, std::function<void()>> m_changeListeners;
    std::vector<std::function<void()>> m_disposeHooks;
    std::vector<std::function<void()>> m_cancelHooks;
    std::vector<std::function<void()>> m_resumeHooks;
    int m_nextListenerId = 1;
    int m_typedListeners = 0;
    int m_keepAlive = 0;
    int m_retryCount = 0;
    Clock::TimerId m_retryTimer = 0;
    bool m_built = false;
    bool m_building = false;
    bool m_dependencyChanged = false;

    template <typename S> friend class TypedElement;
};

// An element whose value has type S, with listeners told the previous and next value.
template <typename S> class TypedElement : public ProviderElementBase
{
public:
    using Listener = std::function<void(const std::optional<S> &previous, const S &next)>;
    using ProviderElementBase::ProviderElementBase;

    // Builds when needed; rethrows a synchronous build failure.
    virtual S value() = 0;

    int addListener(Listener listener)
    {
        const bool was = isListened();
        ++m_typedListeners;
        noteListeners(was);
        const int id = m_nextListenerId++;
        m_listeners.emplace(id, std::move(listener));
        return id;
    }
    // Tells one listener the value held now, as if it had just arrived.
    void tellNow(int id)
    {
        const S current = value();
        if (auto it = m_listeners.find(id); it != m_listeners.end())
            it->second(std::nullopt, current);
    }
    void removeListener(int id)
    {
        if (m_listeners.erase(id) > 0) {
            const bool was = isListened();
            --m_typedListeners;
            noteListeners(was);
            maybeAutoDispose();
        }
    }

protected:
    void emitChange(const std::optional<S> &previous, const S &next)
    {
        tellOrHold([this, previous, next] { tellListeners(previous, next); });
        changed();
    }

    void tellListeners(const std::optional<S> &previous, const S &next)
    {
        // A listener may remove itself or others while being told.
        auto listeners = m_listeners;
        for (auto &[id, listener] : listeners) {
            if (m_listeners.count(id))
                listener(previous, next);
        }
    }

    std::map<int, Listener> m_listeners;
};

} // namespace melodeck
