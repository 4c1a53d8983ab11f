#pragma once

#include "components/deferred_loading_message.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// What a running operation uses to drive the loading dialog's text. Scheduled texts count
// from the moment they were given; once the operation has completed none fires any more.
class DeferredLoadingOverlayController : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
public:
    explicit DeferredLoadingOverlayController(Clock &clock, QObject *parent = nullptr);
    ~DeferredLoadingOverlayController() override;

    QString label() const { return m_label; }
    bool completed() const { return m_completed; }

    // Stops the schedule and shows the text now.
    Q_INVOKABLE void setLabel(const QString &label);
    // Replaces the schedule: the earliest message now, the others after their delays.
    void showMessages(QList<DeferredLoadingMessage> messages);
    Q_INVOKABLE void showMessages(const QVariantList &messages);
    void complete();

Q_SIGNALS:
    void labelChanged();

private:
    void cancelTimers();
    void applyLabel(const QString &label);

    Clock &m_clock;
    std::vector<Clock::TimerId> m_timers;
    QString m_label;
    bool m_completed = false;
};

} // namespace melodeck
