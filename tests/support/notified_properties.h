#pragma once

#include <QList>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

namespace melodeck::test {

// Which properties of an object QML would read again: every property of `root` with a notify
// signal, and those of the objects its constant object properties hold (a state's owned parts,
// `live.leadership.incomingRemaining`), each notified when its signal fired since the last
// clear(). What a test of how much one change redraws counts.
class NotifiedProperties
{
public:
    explicit NotifiedProperties(QObject *root);

    // The notified properties' paths ("navigation.dragOffset"), in declaration order.
    QStringList names() const;
    qsizetype count() const { return names().size(); }
    void clear();

private:
    struct Watched
    {
        QString path;
        QSignalSpy *spy;
    };
    void watch(QObject *object, const QString &prefix);

    // One spy per object and signal, shared by the properties it notifies.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QList<Watched> m_properties;
    QSet<const QObject *> m_watched;
};

} // namespace melodeck::test
