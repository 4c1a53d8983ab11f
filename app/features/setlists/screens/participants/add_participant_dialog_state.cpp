/*
 * Holds a selection of participants beside the one it started from, and offers the organization's
 * accepted members to choose from. attached reads the arguments, subscribes to the member list and
 * asks for a reload after the frame; until it has run there is no organization and the list is
 * empty. The list is not cached here: each query reads the registry again, and changed tells the
 * view to ask anew. Saving is done by the caller, between beginSave and, if it goes wrong,
 * saveFailed.
 */
#include "add_participant_dialog_state.h"

#include "localization/translator.h"
#include "organizations/application/organization_members_notifier.h"
#include "registry/provider_container.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Takes its arguments by value, so they live in the coroutine and stay valid across the co_await,
// even after the dialog is gone.
QCoro::Task<void> reloadMembersQuietly(QPointer<ProviderContainer> container, qint64 organizationId)
{
    try {
        auto reloading =
            container->notifier(organizationMembersApiProvider(organizationId)).refresh();
        co_await reloading;
    } catch (...) {
        // A failed reload keeps the list shown.
    }
}

} // namespace

AddParticipantDialogState::AddParticipantDialogState(QObject *parent) : ScreenState(parent) {}

void AddParticipantDialogState::attached()
{
    bool ok = false;
    const qint64 organizationId = m_organizationIdArgument.toLongLong(&ok);
    // Text that is no number, zero and negative ids all count as no organization.
    m_organizationId = ok && organizationId > 0 ? std::optional(organizationId) : std::nullopt;
    m_initial.clear();
    // Drops duplicates and keeps the order: 4, 7, 4 becomes 4, 7. toggle relies on this, as it
    // removes a single occurrence.
    for (const QVariant &id : std::as_const(m_participantArgument)) {
        if (!m_initial.contains(id.toLongLong()))
            m_initial.append(id.toLongLong());
    }
    m_selected = m_initial;
    if (m_organizationId) {
        // Each update of the list, a finished reload included, makes the view read the options
        // again.
        m_members = registry()->listen(organizationMembersApiProvider(*m_organizationId),
                                       [this](const auto &, const auto &) { Q_EMIT changed(); });
        // The dialog may be closed before the frame ends, so the callback checks the guard before
        // it touches this object.
        auto alive = aliveGuard();
        registry()->scheduler().afterFrame([this, alive] {
            if (!!alive)
                refreshMembers();
        });
    }
    Q_EMIT changed();
}

void AddParticipantDialogState::refreshMembers()
{
    if (!registry() || !m_organizationId)
        return;
    // Without a value yet its first load is on the way; otherwise it reloads behind the list.
    if (!registry()->read(organizationMembersApiProvider(*m_organizationId)).hasValue())
        return;
    // The task starts at once and runs on without being awaited; its failures are caught inside.
    reloadMembersQuietly(registry(), *m_organizationId);
}

bool AddParticipantDialogState::isLoading() const
{
    if (!registry() || !m_organizationId)
        return false;
    const auto members = registry()->read(organizationMembersApiProvider(*m_organizationId));
    // True only for a first load. During a reload the old list has a value and stays on show.
    return members.isLoading() && !members.hasValue();
}

bool AddParticipantDialogState::hasError() const
{
    if (!registry() || !m_organizationId)
        return false;
    const auto members = registry()->read(organizationMembersApiProvider(*m_organizationId));
    // A retry under way counts as loading, so the error gives way until it ends.
    return members.hasError() && !members.isLoading();
}

// An empty search matches every accepted member. First and last name are joined by a space, so "n
// l" finds "Ann Lee". Filtering affects only what is listed: a selected member that the search
// hides stays selected.
QVariantList AddParticipantDialogState::options() const
{
    QVariantList options;
    if (!registry() || !m_organizationId)
        return options;
    const auto members = registry()->read(organizationMembersApiProvider(*m_organizationId));
    if (!members.hasValue())
        return options;
    const QString needle = m_searchQuery.toLower();
    for (const MemberResponse &member : members.value()) {
        if (member.status() != MemberStatus::accepted)
            continue;
        // The name only: an e-mail shown as the label never matches.
        const QString name =
            (member.firstName().value_or(QString()) + u' ' + member.lastName().value_or(QString()))
                .toLower();
        if (!name.contains(needle))
            continue;
        options.append(QVariantMap{
            {u"value"_s, member.userId()},
            {u"title"_s, member.displayName()},
            {u"selected"_s, m_selected.contains(member.userId())},
            {u"leadingData"_s,
             QVariantMap{{u"firstName"_s, member.firstName().value_or(QString())},
                         {u"lastName"_s, member.lastName().value_or(QString())},
                         {u"email"_s, member.email().value_or(QString())},
                         {u"photoUrl"_s, member.profilePhotoUrl().value_or(QString())},
                         {u"themeValue"_s, member.appThemeIndex().value_or(QString())}}}});
    }
    return options;
}

QString AddParticipantDialogState::emptyText() const
{
    return Tr::t(m_organizationId ? u"sets.participant_name"_s : u"sets.no_venues_found"_s);
}

// Compares as sets, because toggling someone off and on moves them to the end: 4, 7 and 7, 4 are
// no change.
bool AddParticipantDialogState::hasChanges() const
{
    return QSet<qint64>(m_selected.cbegin(), m_selected.cend()) !=
           QSet<qint64>(m_initial.cbegin(), m_initial.cend());
}

QVariantList AddParticipantDialogState::selectedIds() const
{
    QVariantList ids;
    for (qint64 id : m_selected)
        ids.append(id);
    return ids;
}

void AddParticipantDialogState::setSearchQuery(const QString &text)
{
    m_searchQuery = text;
    Q_EMIT changed();
}

void AddParticipantDialogState::toggle(const QVariant &userId)
{
    const qint64 id = userId.toLongLong();
    if (!m_selected.removeOne(id))
        m_selected.append(id);
    Q_EMIT changed();
}

// Returns an invalid value while a save is already running, so a second press can be told from an
// empty selection, which returns an empty list. The saving state lasts until saveFailed.
QVariant AddParticipantDialogState::beginSave()
{
    if (m_isSaving)
        return {};
    m_isSaving = true;
    Q_EMIT changed();
    return selectedIds();
}

void AddParticipantDialogState::saveFailed()
{
    m_isSaving = false;
    Q_EMIT changed();
}

} // namespace melodeck
