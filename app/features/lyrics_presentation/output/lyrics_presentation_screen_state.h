#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class LyricsPresentationNotifier;

// The in-window presentation: the live output of one set list's presentation, stepped by taps
// (left of 0.32 of the width goes back) and by the presentation keys.
class LyricsPresentationScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY notifierChanged)
    Q_PROPERTY(QVariant snapshot READ snapshot NOTIFY snapshotChanged)
    Q_PROPERTY(bool hasSlide READ hasSlide NOTIFY snapshotChanged)
public:
    explicit LyricsPresentationScreenState(QObject *parent = nullptr);

    QObject *notifier() const;
    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    void setNotifier(QObject *notifier);
    QVariant snapshot() const;
    bool hasSlide() const;

    Q_INVOKABLE void tap(double x, double width);
    // "next", "previous" or "leave" for a key the screen takes (stepping at once), else "".
    Q_INVOKABLE QString handleKey(int key);

Q_SIGNALS:
    void notifierChanged();
    void snapshotChanged();
    // Access to the set list was lost: the page goes.
    void leaveRequested();

private:
    void attached() override;
    void watchAccessLoss();

    QPointer<LyricsPresentationNotifier> m_notifier;
    qint64 m_setlistId = 0;
    Subscription m_accessLoss;
};

} // namespace melodeck
