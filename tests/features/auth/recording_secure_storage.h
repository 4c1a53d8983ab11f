#pragma once

#include "in_memory_secure_storage.h"

#include <QStringList>

#include <functional>

namespace melodeck::test {

// An in-memory credential store that tells `record` about every write and removal.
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
        return store.remove(key);
    }

    InMemorySecureStorage store;
    std::function<void(const QString &)> record;
};

} // namespace melodeck::test
