#pragma once

#include "registry/provider_container.h"

namespace melodeck {

// What a provider's create function (or a state holder) uses to reach others.
class Ref
{
public:
    explicit Ref(ProviderElementBase &element) : m_element(&element) {}

    // The value, rebuilding this provider whenever it changes.
    template <typename P> typename P::State watch(const P &provider)
    {
        auto &dependency = container().element(provider);
        dependency.ensureBuilt();
        m_element->addDependency(dependency);
        return dependency.value();
    }

    template <typename P> typename P::State read(const P &provider)
    {
        return container().read(provider);
    }

    template <typename P> typename P::Notifier &notifier(const P &provider)
    {
        return container().notifier(provider);
    }

    // A listen that ends with this provider's current value.
    template <typename P, typename F>
    void listen(const P &provider, F listener, bool fireImmediately = false)
    {
        auto subscription = std::make_shared<Subscription>(
            container().listen(provider, std::move(listener), fireImmediately));
        onDispose([subscription] { subscription->reset(); });
    }

    void onDispose(std::function<void()> hook)
    {
        m_element->m_disposeHooks.push_back(std::move(hook));
    }

    // Called when the last listener or watcher goes, and when one comes back after that
    // (keep-alive links do not count); until the provider is rebuilt or disposed.
    void onCancel(std::function<void()> hook)
    {
        m_element->m_cancelHooks.push_back(std::move(hook));
    }
    void onResume(std::function<void()> hook)
    {
        m_element->m_resumeHooks.push_back(std::move(hook));
    }

    // Keeps an auto-dispose provider alive while the link is held.
    [[nodiscard]] KeepAliveLink keepAlive();

    void invalidateSelf();
    void invalidate(const ProviderBase &provider) { container().invalidate(provider); }

    ProviderContainer &container() const { return m_element->container(); }
    Clock &clock() const { return container().clock(); }
    Scheduler &scheduler() const { return container().scheduler(); }

private:
    ProviderElementBase *m_element;
};

} // namespace melodeck
