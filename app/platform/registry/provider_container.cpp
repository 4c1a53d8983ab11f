#include "registry/provider_container.h"

#include "registry/ref.h"

namespace melodeck {

ProviderContainer::ProviderContainer(QObject *parent) : ProviderContainer(Options{}, parent) {}

ProviderContainer::ProviderContainer(Options options, QObject *parent)
    : QObject(parent), m_retry(std::move(options.retry)),
      m_clock(options.clock ? options.clock : &SystemClock::instance())
{
    for (auto &override : options.overrides)
        m_overrides.emplace(override.provider, std::move(override));
}

ProviderContainer::~ProviderContainer()
{
    m_disposing = true;
    // Dependents first where possible: a state holder's dispose hook may still read others.
    while (!m_elements.empty()) {
        auto it = std::find_if(m_elements.begin(), m_elements.end(), [](const auto &entry) {
            return entry.second->m_dependents.empty();
        });
        if (it == m_elements.end())
            it = m_elements.begin();
        auto element = std::move(it->second);
        m_elements.erase(it);
        element->dispose();
    }
}

ProviderElementBase &ProviderContainer::elementFor(const ProviderBase &provider)
{
    if (auto it = m_elements.find(&provider); it != m_elements.end())
        return *it->second;
    auto element = [&] {
        if (auto it = m_overrides.find(&provider); it != m_overrides.end())
            return it->second.createElement(*this);
        return provider.createElement(*this);
    }();
    auto &ref = *element;
    m_elements.emplace(&provider, std::move(element));
    return ref;
}

ProviderElementBase *ProviderContainer::find(const ProviderBase &provider) const
{
    auto it = m_elements.find(&provider);
    return it == m_elements.end() ? nullptr : it->second.get();
}

Subscription ProviderContainer::subscribe(const ProviderBase &provider,
                                          std::function<void()> onChange)
{
    auto &element = elementFor(provider);
    element.ensureBuilt();
    const int id = element.addChangeListener(std::move(onChange));
    return Subscription([this, target = &provider, id] {
        if (auto *found = find(*target))
            found->removeChangeListener(id);
    });
}

void ProviderContainer::invalidate(const ProviderBase &provider)
{
    if (auto *element = find(provider))
        element->invalidate();
}

void ProviderContainer::invalidateFamily(const void *family)
{
    std::vector<ProviderElementBase *> members;
    for (auto &[provider, element] : m_elements) {
        if (provider->family() == family)
            members.push_back(element.get());
    }
    for (auto *member : members)
        member->invalidate();
}

std::optional<Milliseconds> ProviderContainer::retryDelay(int retryCount,
                                                          std::exception_ptr error) const
{
    return m_retry ? m_retry(retryCount, error) : std::nullopt;
}

void ProviderContainer::endBuild()
{
    if (--m_buildDepth > 0)
        return;
    while (!m_heldNotices.empty()) {
        const auto notices = std::exchange(m_heldNotices, {});
        for (const auto &notice : notices)
            notice();
    }
}

void ProviderContainer::remove(ProviderElementBase &element)
{
    auto it = m_elements.find(&element.provider());
    if (it == m_elements.end())
        return;
    auto owned = std::move(it->second);
    m_elements.erase(it);
    owned->dispose();
}

KeepAliveLink Ref::keepAlive()
{
    m_element->addKeepAlive();
    QPointer<ProviderContainer> container(&m_element->container());
    const ProviderBase *provider = &m_element->provider();
    return KeepAliveLink([container, provider] {
        if (!container)
            return;
        if (auto *element = container->find(*provider))
            element->releaseKeepAlive();
    });
}

void Ref::invalidateSelf()
{
    QPointer<ProviderContainer> container(&m_element->container());
    const ProviderBase *provider = &m_element->provider();
    // Not from inside the build that asks for it.
    container->scheduler().post([container, provider] {
        if (container)
            container->invalidate(*provider);
    });
}

} // namespace melodeck
