#pragma once

#include "secure_storage/secure_storage.h"

namespace melodeck {

// The credential store through QtKeychain (Credential Manager on Windows,
// the Secret Service on Linux). Its jobs run on a thread of their own; results come back to
// the caller's thread.
class KeychainSecureStorage final : public SecureStorage
{
public:
    explicit KeychainSecureStorage(QString service = QStringLiteral("Melodeck"))
        : m_service(std::move(service))
    {
    }

    QCoro::Task<std::optional<QString>> read(const QString &key) override;
    QCoro::Task<void> write(const QString &key, const QString &value) override;
    QCoro::Task<void> remove(const QString &key) override;

private:
    QString m_service;
};

} // namespace melodeck
