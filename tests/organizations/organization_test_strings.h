/*
 * Lets failed QCOMPARE checks print these values as readable text.
 */
#pragma once

#include "models/api/member_status.h"
#include "organizations/domain/organization_role.h"
#include "organizations/domain/organization_type_values.h"

#include <QTest>

// How failed comparisons print these values.
namespace QTest {

// qPrintable points into a temporary that dies with the statement, so the text is duplicated; Qt
// Test releases the copy with delete[].
template <> inline char *toString(const melodeck::MemberStatus &status)
{
    return qstrdup(qPrintable(melodeck::wireForm(status)));
}

template <> inline char *toString(const melodeck::OrganizationType &type)
{
    return qstrdup(qPrintable(melodeck::toApiString(type)));
}

template <> inline char *toString(const melodeck::OrganizationRole &role)
{
    return qstrdup(qPrintable(melodeck::printedName(role)));
}

} // namespace QTest
