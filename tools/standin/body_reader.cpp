/*
 * Turns JSON bodies and query strings into typed values and throws a 422 at the first breach. The
 * constructors check the names, before any value is read; the accessors check the kind of the
 * value they are asked for, so a field that a handler never reads is checked by name alone. Both
 * readers keep a reference to their input, which must outlive them.
 */
#include "body_reader.h"

#include "api_error.h"

#include "models/api/utf8_text.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

QString fieldName(const char *key)
{
    return QString::fromLatin1(key);
}

// Returns the error instead of throwing it, so that the throw stays visible at the caller. For
// "email" and "a text" the detail is "email must be a text".
ApiError wrongKind(const char *key, const char *kind)
{
    return validationError(fieldName(key),
                           u"%1 must be %2"_s.arg(fieldName(key), QString::fromLatin1(kind)));
}

} // namespace

// The allowed names are used only here and not kept, since the initializer list lives no longer
// than the call.
BodyReader::BodyReader(const Json &body, std::initializer_list<const char *> allowed) : m_body(body)
{
    if (!body.is_object())
        throw validationError(u"body"_s, u"The body must be a JSON object"_s);
    // No structured bindings here: clang 14 does not let a lambda capture them.
    for (const auto &item : body.items()) {
        const std::string &key = item.key();
        const bool known = std::any_of(allowed.begin(), allowed.end(),
                                       [&](const char *name) { return key == name; });
        if (!known) {
            const QString name = QString::fromStdString(key);
            throw validationError(name, u"Unknown field %1"_s.arg(name));
        }
    }
}

// at() throws the JSON library's own exception for a missing key, not an ApiError, so callers test
// has() first.
const Json &BodyReader::value(const char *key) const
{
    return m_body.at(key);
}

// A null is refused as the wrong kind, not as missing. An empty text passes; callers that need
// more check it themselves.
QString BodyReader::requiredText(const char *key) const
{
    if (!has(key))
        throw validationError(fieldName(key), u"%1 is required"_s.arg(fieldName(key)));
    const auto text = optionalText(key, false);
    return *text;
}

// With nullable set, null and absent look the same in the result; a caller that must tell them
// apart asks has() or isNull().
std::optional<QString> BodyReader::optionalText(const char *key, bool nullable) const
{
    if (!has(key))
        return std::nullopt;
    const Json &v = value(key);
    if (v.is_null() && nullable)
        return std::nullopt;
    if (!v.is_string())
        throw wrongKind(key, "a text");
    return utf8Text(v.get_ref<const std::string &>());
}

qint64 BodyReader::requiredInt(const char *key) const
{
    if (!has(key))
        throw validationError(fieldName(key), u"%1 is required"_s.arg(fieldName(key)));
    return *optionalInt(key, false);
}

std::optional<qint64> BodyReader::optionalInt(const char *key, bool nullable) const
{
    if (!has(key))
        return std::nullopt;
    const Json &v = value(key);
    if (v.is_null() && nullable)
        return std::nullopt;
    // A number written as 5.0 is refused too, since the parser holds it as floating point.
    if (!v.is_number_integer())
        throw wrongKind(key, "an integer");
    return v.get<qint64>();
}

// Null is refused here, unlike in the optional text and integer readers.
std::optional<bool> BodyReader::optionalBool(const char *key) const
{
    if (!has(key))
        return std::nullopt;
    const Json &v = value(key);
    if (!v.is_boolean())
        throw wrongKind(key, "a boolean");
    return v.get<bool>();
}

// One element of another kind refuses the whole list. An empty list is returned as an empty list,
// not as nothing.
std::optional<QStringList> BodyReader::optionalTextList(const char *key) const
{
    if (!has(key))
        return std::nullopt;
    const Json &v = value(key);
    if (!v.is_array())
        throw wrongKind(key, "a list of texts");
    QStringList list;
    for (const Json &item : v) {
        if (!item.is_string())
            throw wrongKind(key, "a list of texts");
        list.append(utf8Text(item.get_ref<const std::string &>()));
    }
    return list;
}

// A missing key gets the same "must be a list" error as a wrong kind. The reference returned
// points into the body.
const Json &BodyReader::requiredArray(const char *key) const
{
    if (!has(key) || !value(key).is_array())
        throw wrongKind(key, "a list");
    return value(key);
}

const Json &BodyReader::requiredObject(const char *key) const
{
    if (!has(key) || !value(key).is_object())
        throw wrongKind(key, "an object");
    return value(key);
}

QueryReader::QueryReader(const QUrlQuery &query, std::initializer_list<const char *> allowed)
    : m_query(query)
{
    for (const auto &item : query.queryItems()) {
        const QString &name = item.first;
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char *key) {
            return name == QLatin1StringView(key);
        });
        if (!known)
            throw validationError(name, u"Unknown query parameter %1"_s.arg(name));
    }
}

// A name given without a value yields an empty text, not nothing. If a name is repeated, the first
// value counts.
std::optional<QString> QueryReader::text(const char *name) const
{
    const QString key = QString::fromLatin1(name);
    if (!m_query.hasQueryItem(key))
        return std::nullopt;
    return m_query.queryItemValue(key, QUrl::FullyDecoded);
}

QString QueryReader::requiredText(const char *name) const
{
    const auto value = text(name);
    if (!value)
        throw validationError(fieldName(name), u"%1 is required"_s.arg(fieldName(name)));
    return *value;
}

std::optional<qint64> QueryReader::integer(const char *name) const
{
    const auto value = text(name);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const qint64 number = value->toLongLong(&ok);
    // "?page=" ends here as well, because an empty text is no number.
    if (!ok)
        throw wrongKind(name, "an integer");
    return number;
}

// A value out of range is refused, not clamped: page=0 with a minimum of 1 is a 422. The fallback
// goes through the same test, so it must lie within the range.
qint64 QueryReader::integer(const char *name, qint64 fallback, qint64 min, qint64 max) const
{
    const qint64 number = integer(name).value_or(fallback);
    if (number < min || number > max) {
        throw validationError(
            fieldName(name),
            u"%1 must be between %2 and %3"_s.arg(fieldName(name)).arg(min).arg(max));
    }
    return number;
}

// The comparison is case-sensitive. The fallback is returned unchecked and may lie outside the
// choices.
QString QueryReader::choice(const char *name, const QStringList &choices,
                            const QString &fallback) const
{
    const auto value = text(name);
    if (!value)
        return fallback;
    if (!choices.contains(*value)) {
        throw validationError(fieldName(name),
                              u"%1 must be one of %2"_s.arg(fieldName(name), choices.join(u", ")));
    }
    return *value;
}

// Only the exact words count; "1", "True" and a bare name are refused.
bool QueryReader::flag(const char *name) const
{
    const auto value = text(name);
    if (!value)
        return false;
    if (*value == "true"_L1)
        return true;
    if (*value == "false"_L1)
        return false;
    throw wrongKind(name, "true or false");
}

} // namespace melodeck::standin
