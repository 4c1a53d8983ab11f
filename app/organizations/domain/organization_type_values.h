#pragma once

#include "models/api/organization_type.h"

#include <QList>
#include <QString>

namespace melodeck {

// Every type in the order the user sees them.
const QList<OrganizationType> &organizationTypes();
// "CHURCH", "BAND", ...: the form the create and update requests send.
QString toApiString(OrganizationType type);
// "organization.type." followed by the member name.
QString labelKey(OrganizationType type);
// The icon font glyph of the type. Choir shares the generic organisation glyph; the
// others are distinct.
int iconGlyph(OrganizationType type);

// Glyphs of the destinations a scope can name.
namespace ScopeGlyphs {
inline constexpr int all = 0xE464;          // squares-four
inline constexpr int personal = 0xE4C2;     // user
inline constexpr int organization = 0xE68E; // users-three
} // namespace ScopeGlyphs

} // namespace melodeck
