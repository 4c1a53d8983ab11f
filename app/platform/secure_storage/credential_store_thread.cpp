#include "secure_storage/credential_store_thread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPromise>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <memory>

namespace melodeck {

namespace {

QMutex credentialThreadMutex;
QThread *credentialThread = nullptr;

// Ends the thread with the application object, before the statics it uses go.
void stopCredentialStoreThread()
{
    const QMutexLocker lock(&credentialThreadMutex);
    if (!credentialThread)
        return;
    credentialThread->quit();
    credentialThread->wait();
    delete credentialThread;
    credentialThread = nullptr;
}

QThread *startedCredentialStoreThread()
{
    const QMutexLocker lock(&credentialThreadMutex);
    if (!credentialThread) {
        credentialThread = new QThread;
        credentialThread->setObjectName(QStringLiteral("credential store"));
        credentialThread->start();
        qAddPostRoutine(stopCredentialStoreThread);
    }
    return credentialThread;
}

} // namespace

QFuture<void> runOnCredentialStoreThread(QKeychain::Job *job)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> done = promise->future();
    promise->start();
    job->setAutoDelete(false);
    job->moveToThread(startedCredentialStoreThread());
    // Both run on the job's thread: the end is told from there.
    QObject::connect(job, &QKeychain::Job::finished, job, [promise] { promise->finish(); });
    QMetaObject::invokeMethod(
        job, [job] { job->start(); }, Qt::QueuedConnection);
    return done;
}

} // namespace melodeck
