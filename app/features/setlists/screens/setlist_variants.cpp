/*
 * Reads a set list out of a QVariant by exact metatype, converting when the variant holds the
 * other of the two types. An invalid variant or a plain map matches neither and gives nullopt.
 */
#include "features/setlists/screens/setlist_variants.h"

namespace melodeck {

std::optional<SetlistResponse> setlistFromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<SetlistResponse>())
        return value.value<SetlistResponse>();
    if (value.metaType() == QMetaType::fromType<SetlistDetailResponse>())
        return SetlistResponse(value.value<SetlistDetailResponse>());
    return std::nullopt;
}

std::optional<SetlistDetailResponse> setlistDetailFromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<SetlistDetailResponse>())
        return value.value<SetlistDetailResponse>();
    // Built from the summary's fields alone, with the second argument left empty.
    if (value.metaType() == QMetaType::fromType<SetlistResponse>())
        return SetlistDetailResponse(value.value<SetlistResponse>().fields(), {});
    return std::nullopt;
}

} // namespace melodeck
