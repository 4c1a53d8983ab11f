#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include <optional>

namespace melodeck {

// A set list's presentation with its organisation: none for a personal set list.
struct PresentationSetlistKey
{
    std::optional<qint64> organizationId;
    qint64 setlistId = 0;

    bool operator==(const PresentationSetlistKey &) const = default;
};

inline size_t qHash(const PresentationSetlistKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.organizationId.value_or(-1), key.organizationId.has_value(),
                      key.setlistId);
}

} // namespace melodeck
