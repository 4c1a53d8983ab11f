/*
 * Connects QML screens to the registry. The engine carries its container as a dynamic property,
 * and a static catalog maps names to entries. A Holder combines the two: it resolves its name and
 * key to a provider, subscribes to it, and publishes the resulting object.
 */
#include "registry/qml_holder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHolder, "melodeck.registry", QtInfoMsg)

namespace melodeck {

namespace {
constexpr const char *kContainerProperty = "_melodeck_container";
}

void setContainerForEngine(QQmlEngine &engine, ProviderContainer &container)
{
    // Stored as a plain QObject pointer, the type containerForEngine() reads back before casting;
    // an engine without the property yields null.
    engine.setProperty(kContainerProperty, QVariant::fromValue(static_cast<QObject *>(&container)));
}

ProviderContainer *containerForEngine(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    return qobject_cast<ProviderContainer *>(
        engine->property(kContainerProperty).value<QObject *>());
}

std::map<QString, QmlHolderCatalog::Entry> &QmlHolderCatalog::entries()
{
    // Created at first use, so entries can be added during static initialisation, whatever the
    // order.
    static std::map<QString, Entry> all;
    return all;
}

void QmlHolderCatalog::add(const QString &name, Entry entry)
{
    // A repeated name replaces the entry in place, so pointers handed out by find() stay valid.
    entries().insert_or_assign(name, std::move(entry));
}

const QmlHolderCatalog::Entry *QmlHolderCatalog::find(const QString &name)
{
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : &it->second;
}

void Holder::setProvider(const QString &provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    Q_EMIT providerChanged();
    resolve();
}

void Holder::setKey(const QVariant &key)
{
    if (key == m_key)
        return;
    m_key = key;
    Q_EMIT keyChanged();
    resolve();
}

void Holder::componentComplete()
{
    m_complete = true;
    resolve();
}

void Holder::resolve()
{
    // Properties set while the component loads stop here, so provider and key together cause one
    // lookup at completion.
    if (!m_complete)
        return;
    // Ends the old listen before the target changes, so the previous provider no longer triggers
    // refreshes.
    m_subscription.reset();
    m_target = nullptr;
    m_container = containerForEngine(qmlEngine(this));
    m_entry = QmlHolderCatalog::find(m_provider);
    if (!m_container || !m_entry) {
        if (!m_provider.isEmpty())
            qCWarning(lcHolder) << "No state holder named" << m_provider;
        refreshObject();
        return;
    }
    m_target = m_entry->provider(m_key);
    if (m_target) {
        QPointer<Holder> self(this);
        m_subscription = m_container->subscribe(*m_target, [self] {
            // The holder may be rebuilt as a new object; look again once the change settles.
            if (self)
                QMetaObject::invokeMethod(self, &Holder::refreshObject, Qt::QueuedConnection);
        });
    }
    refreshObject();
}

void Holder::refreshObject()
{
    QObject *next = nullptr;
    if (m_container && m_entry && m_target)
        next = m_entry->object(*m_container, *m_target);
    // A rebuild that yields the same object emits nothing, which spares bindings a needless
    // update.
    if (next == m_object)
        return;
    m_object = next;
    Q_EMIT objectChanged();
}

} // namespace melodeck
