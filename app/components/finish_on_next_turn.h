#pragma once

#include <QMetaObject>
#include <QObject>

namespace melodeck {

// Emits a job's end signal on the next turn and only then lets the job go. Deleting it
// separately would let a loop's own sweep of deferred deletions (QTest::qWait, nested
// loops) remove the job before the signal reaches its view.
template <typename Job> void finishOnNextTurn(Job *job, void (Job::*finished)())
{
    QMetaObject::invokeMethod(
        job,
        [job, finished] {
            Q_EMIT(job->*finished)();
            job->deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace melodeck
