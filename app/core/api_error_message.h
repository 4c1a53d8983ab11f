#pragma once

#include "core/text_lookup.h"

#include <QString>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>

namespace melodeck {

// What to tell the user about a failure: a translation key with its placeholder values
// (a plural text when it counts something), or a text of the service shown as it is.
struct ApiErrorMessage
{
    QString key;
    QVariantMap args;
    QString text;
    std::optional<double> count;

    static ApiErrorMessage ofKey(QString key, QVariantMap args = {});
    static ApiErrorMessage ofPlural(QString key, double count, QVariantMap args = {});
    static ApiErrorMessage ofText(QString text);

    bool isKey() const { return !key.isEmpty(); }
    QString translated(const TextLookup &lookup) const;
    bool operator==(const ApiErrorMessage &other) const = default;
};

// The message for a failure of the shared client, read from the service's error body
// (`code`, `detail`, `params`, `meta.message`), the status and the kind of failure; nothing
// when the caller's fallback applies. Never throws.
std::optional<ApiErrorMessage> apiErrorMessage(std::exception_ptr failure);

// The translated message for any failure, or `fallback` (already translated). Never throws.
QString buildApiErrorMessage(std::exception_ptr failure, const QString &fallback,
                             const TextLookup &lookup);

// The text value of the body's `code` for a client error with an object body (which may be
// empty); nothing otherwise.
std::optional<QString> apiErrorCode(std::exception_ptr failure);
// The body's `params` object for a client error; nothing otherwise.
std::optional<nlohmann::ordered_json> apiErrorParams(std::exception_ptr failure);

} // namespace melodeck
