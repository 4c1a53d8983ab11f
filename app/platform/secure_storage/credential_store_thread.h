#pragma once

#include <QFuture>

namespace QKeychain {
class Job;
}

namespace melodeck {

// Runs a credential-store job on the process's one thread for them and tells its end through
// the future, which any thread may wait for or poll. So the store's library, its D-Bus round
// trips and a keyring that is slow to answer never wait for the UI thread, nor it for them:
// the session read that start-up begins goes on while the engine loads the first screen.
// The job must have no parent; it moves to that thread, and is deleted there by deleteLater.
QFuture<void> runOnCredentialStoreThread(QKeychain::Job *job);

} // namespace melodeck
