#pragma once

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
    ProviderBase(QString name, bool autoDispose)
        : m_name(std::move(name)), m_autoDispose(autoDispose)
    {
    }
    virtual ~ProviderBase() = default;
    ProviderBase(const ProviderBase &) = delete;
    ProviderBase &operator=(const ProviderBase &) = delete;

    const QString &name() const { return m_name; }
    bool autoDispose() const { return m_autoDispose; }
    // The family this provider is a member of, if any.
    const void *family() const { return m_family; }

    virtual std::unique_ptr<ProviderElementBase>
    createElement(ProviderContainer &container) const = 0;

private:
    template <typename K, typename P> friend class Family;

    QString m_name;
    bool m_autoDispose;
    const void *m_family = nullptr;
};

} // namespace melodeck
