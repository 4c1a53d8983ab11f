#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What the upload overlay shows: the most recently queued job (empty without one), and the
// queue's actions on it.
class RecordingUploadOverlayState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantMap job READ job NOTIFY changed)
    Q_PROPERTY(bool hasJob READ hasJob NOTIFY changed)
public:
    explicit RecordingUploadOverlayState(QObject *parent = nullptr) : QObject(parent) {}

    QVariantMap job() const { return m_job; }
    bool hasJob() const { return !m_job.isEmpty(); }

    Q_INVOKABLE void retry(const QString &jobId);
    Q_INVOKABLE void saveLocally(const QString &jobId);
    Q_INVOKABLE void discard(const QString &jobId);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void update();

    QPointer<ProviderContainer> m_container;
    Subscription m_subscription;
    QVariantMap m_job;
};

} // namespace melodeck
