#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QVariantMap>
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

// From QML's ({organizationId, setlistId}); an organisation id of 0 or none is a personal set
// list.
inline PresentationSetlistKey presentationSetlistKeyFromMap(const QVariantMap &map)
{
    const qint64 organizationId = map.value(QStringLiteral("organizationId")).toLongLong();
    return {organizationId > 0 ? std::optional(organizationId) : std::nullopt,
            map.value(QStringLiteral("setlistId")).toLongLong()};
}

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::PresentationSetlistKey)
