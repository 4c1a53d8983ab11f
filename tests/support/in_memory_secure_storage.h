#pragma once

#include "secure_storage/secure_storage.h"

#include <QHash>

namespace melodeck::test {

// A credential store held in memory; `failWrites` makes writes throw.
class InMemorySecureStorage final : public SecureStorage
{
public:
    QCoro::Task<std::optional<QString>> read(const QString &key) override;
    QCoro::Task<void> write(const QString &key, const QString &value) override;
    QCoro::Task<void> remove(const QString &key) override;

    QHash<QString, QString> values;
    bool failWrites = false;
};

} // namespace melodeck::test
