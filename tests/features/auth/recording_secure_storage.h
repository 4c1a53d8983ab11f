#pragma once

#include "in_memory_secure_storage.h"

#include <QCoroFuture>
#include <QPromise>
#include <QStringList>

#include <functional>

namespace melodeck::test {

// An in-memory credential store that tells `record` about every write and removal (and
// read, with `recordReads`); the first `failingRemovals` removals throw without removing
// anything, and while `holdReads` is set reads answer only once `answerReads` is called.
class RecordingSecureStorage final : public SecureStorage
{
public:
    RecordingSecureStorage() { m_readsAnswered.start(); }

    QCoro::Task<std::optional<QString>> read(const QString &key) override
    {
        if (record && recordReads)
            record(QStringLiteral("read ") + key);
        if (holdReads) {
            const QFuture<void> answered = m_readsAnswered.future();
            co_await answered;
        }
        auto reading = store.read(key);
        co_return co_await reading;
    }
    void answerReads()
    {
        holdReads = false;
        m_readsAnswered.finish();
    }
    QCoro::Task<void> write(const QString &key, const QString &value) override
    {
        if (record)
            record(QStringLiteral("write ") + key);
        return store.write(key, value);
    }
    QCoro::Task<void> remove(const QString &key) override
    {
        if (record)
            record(QStringLiteral("remove ") + key);
        if (failingRemovals > 0) {
            --failingRemovals;
            return failed();
        }
        return store.remove(key);
    }

    InMemorySecureStorage store;
    std::function<void(const QString &)> record;
    int failingRemovals = 0;
    bool recordReads = false;
    bool holdReads = false;

private:
    QPromise<void> m_readsAnswered;
    static QCoro::Task<void> failed()
    {
        throw SecureStorageError("The credential store is locked");
        co_return;
    }
};

} // namespace melodeck::test
