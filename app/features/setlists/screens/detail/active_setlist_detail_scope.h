#pragma once

#include "components/screen_state.h"

#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Registers the set list a detail screen shows while it counts as shown, always one frame late
// and never during a build: the last change within a frame wins, and the registry forgets the
// scope once it goes.
class ActiveSetlistDetailScope : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY changed)
public:
    explicit ActiveSetlistDetailScope(QObject *parent = nullptr);
    ~ActiveSetlistDetailScope() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    bool isActive() const { return m_isActive; }
    void setIsActive(bool active);

Q_SIGNALS:
    void changed();

private:
    // Until the registry is known (the component is complete) nothing is registered.
    void attached() override { scheduleSync(); }
    void scheduleSync();

    qint64 m_setlistId = 0;
    bool m_isActive = false;
    int m_generation = 0;
};

} // namespace melodeck
