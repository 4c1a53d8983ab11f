/*
 * Builds the map an invitation card binds to. The status picks a label key, a colour and a date
 * sentence from one table, the texts are translated on the way out, and the offered actions follow
 * from the same status. It keeps no state, so a card is brought up to date by converting its
 * invitation again.
 */
#include "organizations/screens/invitation_presentation.h"

#include "core/date_formatting.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The two keys are still untranslated here; invitationToVariant passes them to the translator, so
// a look carries no language.
struct StatusLook
{
    QString labelKey;
    QString color;
    QString metadataKey;
};

// There is no default branch, which lets a compiler warn when a status is added. The left case
// breaks out to the final return, which also covers a value outside the enum.
StatusLook lookOf(MemberStatus status)
{
    switch (status) {
    case MemberStatus::pending:
        return {u"organization.invitation_status.pending"_s, u"amber"_s,
                u"organization.invitation_meta.invited_on"_s};
    case MemberStatus::accepted:
        return {u"organization.invitation_status.accepted"_s, u"muted"_s,
                u"organization.invitation_meta.accepted_on"_s};
    case MemberStatus::declined:
        return {u"organization.invitation_status.declined"_s, u"red"_s,
                u"organization.invitation_meta.declined_on"_s};
    case MemberStatus::canceled:
        return {u"organization.invitation_status.canceled"_s, u"red"_s,
                u"organization.invitation_meta.canceled_on"_s};
    case MemberStatus::removed:
        return {u"organization.invitation_status.removed"_s, u"red"_s,
                u"organization.invitation_meta.updated_on"_s};
    case MemberStatus::left:
        break;
    }
    return {u"organization.invitation_status.left"_s, u"red"_s,
            u"organization.invitation_meta.updated_on"_s};
}

} // namespace

bool invitationAwaitsAnswer(const InvitationResponse &invitation)
{
    return invitation.status() == MemberStatus::pending;
}

QVariantMap invitationToVariant(const InvitationResponse &invitation)
{
    const StatusLook look = lookOf(invitation.status());
    QString metadata;
    // Whatever the status, joinedAt is the date put into its sentence.
    if (invitation.joinedAt()) {
        const QString date = toFormattedShortDate(invitation.joinedAt()->toLocalTime(),
                                                  Translator::instance().intlLocaleName());
        metadata = Tr::t(look.metadataKey, {{u"date"_s, date}});
    }
    const QString status = wireForm(invitation.status()).toLower();
    // The identity changes with the status or the date text. Invitation 7, pending and without a
    // date, gives "invitation-status-7-pending-" if that is its lower-cased wire form. The id is
    // filled in first, then the other two in one pass.
    return {
        {u"id"_s, invitation.id()},
        {u"organizationId"_s, invitation.organizationId()},
        {u"organizationName"_s, invitation.organizationName()},
        {u"imageUrl"_s, invitation.organizationImageUrl().value_or(QString())},
        {u"email"_s, invitation.email().value_or(QString())},
        {u"status"_s, status},
        {u"statusLabel"_s, Tr::upper(Tr::t(look.labelKey))},
        {u"statusColor"_s, look.color},
        {u"metadata"_s, metadata},
        {u"actions"_s, invitationAwaitsAnswer(invitation) ? u"pending"_s : u"clear"_s},
        {u"identity"_s, u"invitation-status-%1-%2-%3"_s.arg(invitation.id()).arg(status, metadata)},
    };
}

} // namespace melodeck
