#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace melodeck {

class SecureStorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The operating system's protected credential store. Values never touch a
// plain file and are never logged.
class SecureStorage
{
public:
    virtual ~SecureStorage() = default;
    // std::nullopt when the key is absent; throws SecureStorageError when the store fails.
    virtual QCoro::Task<std::optional<QString>> read(const QString &key) = 0;
    virtual QCoro::Task<void> write(const QString &key, const QString &value) = 0;
    // Removing an absent key succeeds.
    virtual QCoro::Task<void> remove(const QString &key) = 0;
};

} // namespace melodeck
