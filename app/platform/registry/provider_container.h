#pragma once

#include "async/clock.h"
#include "async/scheduler.h"
#include "registry/provider_element.h"
#include "registry/retry_policy.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <unordered_map>
#include <vector>

namespace melodeck {

// Replaces how one provider is created inside one container.
struct Override
{
    const ProviderBase *provider;
    std::function<std::unique_ptr<ProviderElementBase>(ProviderContainer &)> createElement;
};

// The provider registry: owns every value created from providers, rebuilds
// watchers when what they watch changes, and drops auto-dispose values nobody uses.
// One per engine instance.
class ProviderContainer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        std::vector<Override> overrides;
        RetryPolicy retry = defaultRetryPolicy;
        Clock *clock = nullptr; // the system clock when null
    };

    explicit ProviderContainer(QObject *parent = nullptr);
    explicit ProviderContainer(Options options, QObject *parent = nullptr);
    ~ProviderContainer() override;

    template <typename P> typename P::State read(const P &provider)
    {
        return element(provider).value();
    }

    // The state holder itself (for calling its operations), without subscribing.
    template <typename P> typename P::Notifier &notifier(const P &provider)
    {
        return element(provider).notifier();
    }

    template <typename P> std::optional<typename P::State> readIfExists(const P &provider)
    {
        if (!exists(provider))
            return std::nullopt;
        return read(provider);
    }

    // Calls `listener(previous, next)` on every change; the value already held
    // is not reported unless `fireImmediately`.
    template <typename P, typename F>
    [[nodiscard]] Subscription listen(const P &provider, F listener, bool fireImmediately = false)
    {
        auto &e = element(provider);
        e.ensureBuilt();
        const int id = e.addListener(std::move(listener));
        if (fireImmediately)
            e.tellNow(id);
        return Subscription([this, target = &provider, id] {
            if (auto *found = find(*target))
                static_cast<typename P::Element *>(found)->removeListener(id);
        });
    }

    // Untyped change notice (state changed or value rebuilt), keeping the provider alive.
    [[nodiscard]] Subscription subscribe(const ProviderBase &provider,
                                         std::function<void()> onChange);

    void invalidate(const ProviderBase &provider);
    // Invalidates every member of a family that exists in this container.
    void invalidateFamily(const void *family);

    template <typename P> typename P::State refresh(const P &provider)
    {
        invalidate(provider);
        return read(provider);
    }

    bool exists(const ProviderBase &provider) const { return m_elements.count(&provider) > 0; }

    Clock &clock() const { return *m_clock; }
    Scheduler &scheduler() { return m_scheduler; }
    std::optional<Milliseconds> retryDelay(int retryCount, std::exception_ptr error) const;

    ProviderElementBase &elementFor(const ProviderBase &provider);
    ProviderElementBase *find(const ProviderBase &provider) const;

    template <typename P> typename P::Element &element(const P &provider)
    {
        return static_cast<typename P::Element &>(elementFor(provider));
    }

private:
    friend class ProviderElementBase;
    void remove(ProviderElementBase &element);

    // Listeners told of a change while a provider builds hear of it once the outermost
    // build has returned, so that a listener reading the registry never meets a provider
    // half built (a read that would fail as a circular dependency and leave it failed).
    bool holdsNotices() const { return m_buildDepth > 0; }
    void holdNotice(std::function<void()> notice) { m_heldNotices.push_back(std::move(notice)); }
    void beginBuild() { ++m_buildDepth; }
    void endBuild();

    std::unordered_map<const ProviderBase *, std::unique_ptr<ProviderElementBase>> m_elements;
    std::unordered_map<const ProviderBase *, Override> m_overrides;
    RetryPolicy m_retry;
    Clock *m_clock;
    Scheduler m_scheduler;
    bool m_disposing = false;
    int m_buildDepth = 0;
    std::vector<std::function<void()>> m_heldNotices;
};

} // namespace melodeck
