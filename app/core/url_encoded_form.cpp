/*
 * Keeps repeated field names as separate entries, both in the list and in the encoded body.
 */
#include "core/url_encoded_form.h"

#include <QUrl>

namespace melodeck {

std::optional<QString> UrlEncodedForm::field(const QString &name) const
{
    // With a=1 and a=2 added, asking for "a" gives "1": the first match wins.
    for (const auto &[key, value] : m_fields) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QByteArray UrlEncodedForm::encoded() const
{
    QByteArray body;
    for (const auto &[key, value] : m_fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

} // namespace melodeck
