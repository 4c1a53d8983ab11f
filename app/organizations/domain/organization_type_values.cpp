/*
 * Maps each organisation type to its place in the list, its request text, its label key and its
 * icon. The request text and the label key both derive from memberName, so they cannot drift
 * apart, while the list and the icons are kept separately. A new type therefore needs an entry in
 * the list and in both switches.
 */
#include "organizations/domain/organization_type_values.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const QList<OrganizationType> &organizationTypes()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The compiler does not notice a type missing from this list.
    static const QList<OrganizationType> types{OrganizationType::church, OrganizationType::band,
                                               OrganizationType::choir,  OrganizationType::school,
                                               OrganizationType::event,  OrganizationType::studio,
                                               OrganizationType::other};
    return types;
}

namespace {

QString memberName(OrganizationType type)
{
    // There is no default case, which lets the compiler warn when an enumerator is not handled.
    switch (type) {
    case OrganizationType::church:
        return u"church"_s;
    case OrganizationType::band:
        return u"band"_s;
    case OrganizationType::choir:
        return u"choir"_s;
    case OrganizationType::school:
        return u"school"_s;
    case OrganizationType::event:
        return u"event"_s;
    case OrganizationType::studio:
        return u"studio"_s;
    case OrganizationType::other:
        return u"other"_s;
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour in a release
    // build; the return below is there for form.
    Q_UNREACHABLE();
    return {};
}

} // namespace

QString toApiString(OrganizationType type)
{
    // Band gives "BAND" here and "organization.type.band" in labelKey, so changing a member name
    // changes both the requests and the label lookup.
    return memberName(type).toUpper();
}

QString labelKey(OrganizationType type)
{
    return u"organization.type."_s + memberName(type);
}

int iconGlyph(OrganizationType type)
{
    switch (type) {
    case OrganizationType::church:
        return 0xECEA; // church
    case OrganizationType::band:
        return 0xEA8A; // guitar
    case OrganizationType::choir:
        return ScopeGlyphs::organization;
    case OrganizationType::school:
        return 0xE62C; // graduation-cap
    case OrganizationType::event:
        return 0xE8B2; // calendar-star
    case OrganizationType::studio:
        return 0xE75C; // microphone-stage
    case OrganizationType::other:
        return 0xE1FE; // dots-three
    }
    Q_UNREACHABLE();
    return 0;
}

} // namespace melodeck
