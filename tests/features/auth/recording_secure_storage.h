#pragma once

#include "in_memory_secure_storage.h"

#include <QStringList>

#include <functional>

namespace melodeck::test {

// An in-memory credential store that tells `record` about every write and removal; the
// first `failingRemovals` removals throw without removing anything.
class RecordingSecureStorage final : public SecureStorage
{
public:
    QCoro::Task<std::optional<QString>> read(const QString &key) override
    {
        return store.read(key);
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

private:
    static QCoro::Task<void> failed()
    {
        throw SecureStorageError("The credential store is locked");
        co_return;
    }
};

} // namespace melodeck::test
