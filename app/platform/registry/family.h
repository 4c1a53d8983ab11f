#pragma once

#include "registry/provider.h"

#include <QHash>

#include <unordered_map>

namespace melodeck {

template <typename K> struct FamilyKeyHash
{
    size_t operator()(const K &key) const
    {
        // Qt's overloads for plain keys, beside any found by argument-dependent lookup.
        using ::qHash;
        return static_cast<size_t>(qHash(key));
    }
};

// One provider per key; keys compare by value (== and qHash).
template <typename K, typename P> class Family
{
public:
    using MakeMember = std::function<std::unique_ptr<P>(const QString &name, const K &key)>;

    Family(QString name, MakeMember makeMember)
        : m_name(std::move(name)), m_makeMember(std::move(makeMember))
    {
    }
    Family(const Family &) = delete;
    Family &operator=(const Family &) = delete;

    const P &operator()(const K &key) const
    {
        auto it = m_members.find(key);
        if (it == m_members.end()) {
            auto member = m_makeMember(m_name, key);
            member->m_family = this;
            it = m_members.emplace(key, std::move(member)).first;
        }
        return *it->second;
    }

    const QString &name() const { return m_name; }

private:
    QString m_name;
    MakeMember m_makeMember;
    mutable std::unordered_map<K, std::unique_ptr<P>, FamilyKeyHash<K>> m_members;
};

template <typename K, typename N> using NotifierFamily = Family<K, NotifierProvider<N>>;

// A family of state holders constructed as N(ref, key).
template <typename K, typename N>
NotifierFamily<K, N> makeNotifierFamily(QString name, bool autoDispose = true)
{
    return NotifierFamily<K, N>(std::move(name), [autoDispose](const QString &name, const K &key) {
        return std::make_unique<NotifierProvider<N>>(
            name, [key](Ref &ref) { return std::make_unique<N>(ref, key); }, autoDispose);
    });
}

template <typename K, typename T>
Family<K, Provider<T>> makeProviderFamily(QString name, std::function<T(Ref &, const K &)> create,
                                          bool autoDispose = true)
{
    return Family<K, Provider<T>>(
        std::move(name), [create, autoDispose](const QString &name, const K &key) {
            return std::make_unique<Provider<T>>(
                name, [create, key](Ref &ref) { return create(ref, key); }, autoDispose);
        });
}

template <typename K, typename T>
Family<K, FutureProvider<T>> makeFutureFamily(QString name,
                                              std::function<QCoro::Task<T>(Ref &, const K &)> build,
                                              bool autoDispose = true, RetryPolicy retry = {})
{
    return Family<K, FutureProvider<T>>(
        std::move(name), [build, autoDispose, retry](const QString &name, const K &key) {
            return std::make_unique<FutureProvider<T>>(
                name,
                [build, key](Ref &ref) {
                    return std::make_unique<FutureNotifier<T>>(
                        ref, [build, key](Ref &r) { return build(r, key); });
                },
                autoDispose, retry);
        });
}

} // namespace melodeck
