#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <optional>

namespace melodeck {

enum class OrgAccessLossSource { apiError, authoritativeOrganizationList };

// Access to an organisation was refused (or the organisation is gone); the id is absent
// when the refusal named none.
struct OrgAccessForbiddenEvent
{
    std::optional<qint64> organizationId;
    OrgAccessLossSource source = OrgAccessLossSource::apiError;

    bool operator==(const OrgAccessForbiddenEvent &other) const = default;
};

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::OrgAccessForbiddenEvent)
