#pragma once

#include "http_exchange.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace melodeck::standin {

// Reads a JSON request body strictly: it must be an object, every key must be one the
// endpoint knows and every value must have the stated kind. A breach is a 422 with the
// code VALIDATION_ERROR naming the field, so a request built wrongly never passes.
class BodyReader
{
public:
    BodyReader(const Json &body, std::initializer_list<const char *> allowed);

    bool has(const char *key) const { return m_body.contains(key); }
    // Present and null.
    bool isNull(const char *key) const { return has(key) && m_body.at(key).is_null(); }

    QString requiredText(const char *key) const;
    // Absent gives nothing; null is accepted only where the key may be cleared.
    std::optional<QString> optionalText(const char *key, bool nullable = true) const;
    qint64 requiredInt(const char *key) const;
    std::optional<qint64> optionalInt(const char *key, bool nullable = true) const;
    std::optional<bool> optionalBool(const char *key) const;
    std::optional<QStringList> optionalTextList(const char *key) const;
    const Json &requiredArray(const char *key) const;
    const Json &requiredObject(const char *key) const;
    const Json &json() const { return m_body; }

private:
    const Json &value(const char *key) const;

    const Json &m_body;
};

// Reads query parameters strictly: unknown names are refused.
class QueryReader
{
public:
    QueryReader(const QUrlQuery &query, std::initializer_list<const char *> allowed);

    std::optional<QString> text(const char *name) const;
    QString requiredText(const char *name) const;
    std::optional<qint64> integer(const char *name) const;
    qint64 integer(const char *name, qint64 fallback, qint64 min, qint64 max) const;
    // A value out of `choices`, or the fallback when absent.
    QString choice(const char *name, const QStringList &choices, const QString &fallback) const;
    bool flag(const char *name) const;

private:
    const QUrlQuery &m_query;
};

} // namespace melodeck::standin
