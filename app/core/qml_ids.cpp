/*
 * Converts between QVariant and optional ids; numeric text is accepted, so "12" gives 12, while
 * "abc" clears ok and gives none.
 */
#include "core/qml_ids.h"

namespace melodeck {

std::optional<qint64> idFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<qint64> recordIdFromVariant(const QVariant &value)
{
    const auto id = idFromVariant(value);
    // Zero is kept as an id.
    return id && *id >= 0 ? id : std::nullopt;
}

QVariant idToVariant(std::optional<qint64> id)
{
    return id ? QVariant(*id) : QVariant();
}

} // namespace melodeck
