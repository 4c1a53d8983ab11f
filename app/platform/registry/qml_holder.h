/*
 * Lets a QML screen reach C++ state holders by name without knowing their types. The catalog's
 * templates capture the concrete notifier and key types inside two type-erased functions, and
 * Holder works with those alone. Providers are registered first; a Holder then looks its entry up
 * when its component completes and whenever its provider or key changes.
 */
#pragma once

#include "registry/family.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

namespace melodeck {

// The registry a QML engine's screens use.
void setContainerForEngine(QQmlEngine &engine, ProviderContainer &container);
ProviderContainer *containerForEngine(QQmlEngine *engine);

// State holders that screens may obtain by name (and key, for families).
class QmlHolderCatalog
{
public:
    // The two functions work in sequence: what `provider` returns for a key is what `object` is
    // later given, so both must come from the same registration.
    struct Entry
    {
        // The provider for a key (ignored for single providers); null when the key is unusable.
        std::function<const ProviderBase *(const QVariant &key)> provider;
        std::function<QObject *(ProviderContainer &, const ProviderBase &)> object;
    };

    static void add(const QString &name, Entry entry);
    static const Entry *find(const QString &name);

    // The lambdas capture the provider by reference, so it must outlive the catalog, which is
    // static.
    template <typename N>
    static void addProvider(const QString &name, const NotifierProvider<N> &provider)
    {
        add(name, Entry{[&provider](const QVariant &) {
                            return static_cast<const ProviderBase *>(&provider);
                        },
                        [&provider](ProviderContainer &c, const ProviderBase &) -> QObject * {
                            // The provider argument is ignored, since the captured one is the only
                            // provider this entry can return.
                            return &c.notifier(provider);
                        }});
    }

    // With an int key, `key: 42` becomes family(42). A missing key, or one that cannot convert to
    // K, gives null, and the Holder then has no object.
    template <typename K, typename N>
    static void addFamily(const QString &name, const NotifierFamily<K, N> &family)
    {
        add(name, Entry{[&family](const QVariant &key) -> const ProviderBase * {
                            if (!key.isValid() || !key.canConvert<K>())
                                return nullptr;
                            // Holder stores this address beyond the call, so the family must keep
                            // the provider it returns in place.
                            return &family(key.value<K>());
                        },
                        [](ProviderContainer &c, const ProviderBase &p) -> QObject * {
                            // The downcast is valid only because p came from this same entry's key
                            // lookup.
                            return &c.notifier(static_cast<const NotifierProvider<N> &>(p));
                        }});
    }

private:
    static std::map<QString, Entry> &entries();
};

// `Holder { provider: "authProvider" }` or `Holder { provider: "songProvider"; key: 42 }`:
// gives the screen the state holder as `object` and keeps it alive while the screen lives.
class Holder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QObject *object READ object NOTIFY objectChanged)
public:
    explicit Holder(QObject *parent = nullptr) : QObject(parent) {}

    QString provider() const { return m_provider; }
    void setProvider(const QString &provider);
    QVariant key() const { return m_key; }
    void setKey(const QVariant &key);
    QObject *object() const { return m_object; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void providerChanged();
    void keyChanged();
    void objectChanged();

private:
    // Looks everything up afresh, whereas refreshObject() only asks the current target for its
    // object again.
    void resolve();
    void refreshObject();

    QString m_provider;
    QVariant m_key;
    // Turns null by itself if the state holder is destroyed first.
    QPointer<QObject> m_object;
    ProviderContainer *m_container = nullptr;
    const ProviderBase *m_target = nullptr;
    const QmlHolderCatalog::Entry *m_entry = nullptr;
    // Destroying the Holder releases this, which ends its listen on the provider.
    Subscription m_subscription;
    // False until QML has set the initial properties; resolve() does nothing before that.
    bool m_complete = false;
};

} // namespace melodeck
