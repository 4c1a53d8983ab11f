/*
 * Walks an object's meta-properties once, at construction, attaches signal spies and later reads
 * from them which property paths were notified. Clearing empties the spies but keeps the paths.
 */
#include "notified_properties.h"

#include <QMetaProperty>

#include <map>
#include <utility>

namespace melodeck::test {

NotifiedProperties::NotifiedProperties(QObject *root)
{
    watch(root, QString());
}

void NotifiedProperties::watch(QObject *object, const QString &prefix)
{
    // An object reached twice keeps its first path, and parts that point back at each other end
    // the recursion here.
    if (m_watched.contains(object))
        return;
    m_watched.insert(object);
    const QMetaObject *meta = object->metaObject();
    std::map<int, QSignalSpy *> spyOfSignal;
    // Starts past QObject's own properties, so objectName is not watched.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString path = prefix + QString::fromLatin1(property.name());
        if (property.isConstant() &&
            property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (QObject *part = property.read(object).value<QObject *>())
                watch(part, path + u'.');
            continue;
        }
        if (!property.hasNotifySignal())
            continue;
        // A reference into the map: null for a signal's first property, filled for the next. Two
        // properties sharing one signal get one spy, and names() lists both when it fires.
        QSignalSpy *&spy = spyOfSignal[property.notifySignalIndex()];
        if (!spy) {
            m_spies.push_back(std::make_unique<QSignalSpy>(object, property.notifySignal()));
            spy = m_spies.back().get();
        }
        m_properties.append({path, spy});
    }
}

QStringList NotifiedProperties::names() const
{
    QStringList notified;
    for (const Watched &property : m_properties) {
        if (!property.spy->isEmpty())
            notified.append(property.path);
    }
    return notified;
}

void NotifiedProperties::clear()
{
    for (const auto &spy : m_spies)
        spy->clear();
}

} // namespace melodeck::test
