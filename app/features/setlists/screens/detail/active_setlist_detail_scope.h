#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Registers the set list a detail screen shows while it counts as shown, always one frame late
// and never during a build: the last change within a frame wins, and the registry forgets the
// scope once it goes.
class ActiveSetlistDetailScope : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY changed)
public:
    explicit ActiveSetlistDetailScope(QObject *parent = nullptr);
    ~ActiveSetlistDetailScope() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    bool isActive() const { return m_isActive; }
    void setIsActive(bool active);
    // For a scope made outside QML.
    void setContainer(ProviderContainer *container) { m_container = container; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void scheduleSync();

    QPointer<ProviderContainer> m_container;
    qint64 m_setlistId = 0;
    bool m_isActive = false;
    bool m_complete = false;
    int m_generation = 0;
};

} // namespace melodeck
