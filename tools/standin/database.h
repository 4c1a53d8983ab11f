#pragma once

#include "http_exchange.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace melodeck::standin {

// The stand-in's state in one SQLite file. Every statement takes its values as bound
// parameters; a failing statement throws (the router answers 500).
class Database
{
public:
    explicit Database(const QString &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    std::optional<QSqlRecord> one(const QString &sql, const QVariantList &values = {});
    QList<QSqlRecord> all(const QString &sql, const QVariantList &values = {});
    qint64 insert(const QString &sql, const QVariantList &values = {});
    qint64 count(const QString &sql, const QVariantList &values = {});

    std::optional<QString> meta(const QString &key);
    void setMeta(const QString &key, const QString &value);

    // Commits when `work` returns, rolls back when it throws.
    template <typename Work> auto transaction(Work &&work)
    {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

private:
    void begin();
    void commit();
    void rollback();
    void createSchema();
    // Makes again, with their rows, the tables of a state file made before their keys were
    // AUTOINCREMENT.
    void makeKeysAutoincrement();
    QStringList columnsOf(const QString &table);

    QString m_connection;
    QSqlDatabase m_db;
    int m_depth = 0;
};

// Column values as JSON: SQL NULL gives null.
Json textOrNull(const QVariant &value);
Json intOrNull(const QVariant &value);
QVariant nullable(const std::optional<QString> &text);
QVariant nullable(const std::optional<qint64> &number);

} // namespace melodeck::standin
