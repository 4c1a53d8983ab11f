#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>
#include <optional>

namespace melodeck {

// A form body sent as application/x-www-form-urlencoded, its fields in the order added.
class UrlEncodedForm
{
public:
    using Field = QPair<QString, QString>;

    UrlEncodedForm() = default;
    UrlEncodedForm(std::initializer_list<Field> fields) : m_fields(fields) {}

    void addField(const QString &name, const QString &value) { m_fields.append({name, value}); }
    const QList<Field> &fields() const { return m_fields; }
    std::optional<QString> field(const QString &name) const;
    // Every byte outside the unreserved characters percent-encoded, so a "+" or "&" in a
    // value arrives as it was typed.
    QByteArray encoded() const;

private:
    QList<Field> m_fields;
};

} // namespace melodeck
