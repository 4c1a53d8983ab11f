/*
 * Answers from the public hash `values`, which a test can fill or inspect directly, without
 * awaiting anything.
 */
#include "in_memory_secure_storage.h"

namespace melodeck::test {

QCoro::Task<std::optional<QString>> InMemorySecureStorage::read(const QString &key)
{
    if (auto it = values.constFind(key); it != values.constEnd())
        co_return *it;
    co_return std::nullopt;
}

QCoro::Task<void> InMemorySecureStorage::write(const QString &key, const QString &value)
{
    // Throws before the insert, so a refused write keeps the old value.
    if (failWrites)
        throw SecureStorageError("write refused");
    values.insert(key, value);
    co_return;
}

QCoro::Task<void> InMemorySecureStorage::remove(const QString &key)
{
    values.remove(key);
    co_return;
}

} // namespace melodeck::test
