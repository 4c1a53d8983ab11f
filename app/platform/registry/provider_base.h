#pragma once

#include "registry/retry_policy.h"

#include <QString>

#include <memory>

namespace melodeck {

class ProviderContainer;
class ProviderElementBase;

// The identity of a provider: one object, usually a global constant, that
// describes how its value is created. Values live in a ProviderContainer.
class ProviderBase
{
public:
    // `retry`, when set, replaces the container's policy for this provider alone.
    ProviderBase(QString name, bool autoDispose, RetryPolicy retry = {})
        : m_name(std::move(name)), m_autoDispose(autoDispose), m_retry(std::move(retry))
    {
    }
    virtual ~ProviderBase() = default;
    ProviderBase(const ProviderBase &) = delete;
    ProviderBase &operator=(const ProviderBase &) = delete;

    const QString &name() const { return m_name; }
    bool autoDispose() const { return m_autoDispose; }
    // The family this provider is a member of, if any.
    const void *family() const { return m_family; }
    const RetryPolicy &retryPolicy() const { return m_retry; }

    virtual std::unique_ptr<ProviderElementBase>
    createElement(ProviderContainer &container) const = 0;

private:
    template <typename K, typename P> friend class Family;

    QString m_name;
    bool m_autoDispose;
    RetryPolicy m_retry;
    const void *m_family = nullptr;
};

} // namespace melodeck
