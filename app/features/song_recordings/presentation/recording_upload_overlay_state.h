#pragma once

#include "components/screen_state.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What the upload overlay shows: the most recently queued job (empty without one), and the
// queue's actions on it.
class RecordingUploadOverlayState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap job READ job NOTIFY changed)
    Q_PROPERTY(bool hasJob READ hasJob NOTIFY changed)
public:
    explicit RecordingUploadOverlayState(QObject *parent = nullptr) : ScreenState(parent) {}

    QVariantMap job() const { return m_job; }
    bool hasJob() const { return !m_job.isEmpty(); }

    Q_INVOKABLE void retry(const QString &jobId);
    Q_INVOKABLE void saveLocally(const QString &jobId);
    Q_INVOKABLE void discard(const QString &jobId);

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void update();

    QVariantMap m_job;
};

} // namespace melodeck
