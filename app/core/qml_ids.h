#pragma once

#include <QVariant>

#include <optional>

namespace melodeck {

// An id as QML hands it: undefined, null or not a number is none.
std::optional<qint64> idFromVariant(const QVariant &value);
// A stored record's id as QML hands it: like `idFromVariant`, and a negative number is none.
std::optional<qint64> recordIdFromVariant(const QVariant &value);
// None becomes undefined.
QVariant idToVariant(std::optional<qint64> id);

} // namespace melodeck
