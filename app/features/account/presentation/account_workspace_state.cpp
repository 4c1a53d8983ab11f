/*
 * Decides which account section is shown and which organisation or invitation is targeted. Request
 * inputs are only stored when set; adopt() copies them into the shown state once at completion and
 * again after the counter changes. Navigation afterwards changes the shown state alone and leaves
 * the request as it was.
 */
#include "features/account/presentation/account_workspace_state.h"

#include "components/toast_feedback.h"
#include "features/account/ports/admin_port.h"
#include "shell/ports/account_port.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QStringList &sections()
{
    // The order matters, because paneIndex returns positions in this list.
    static const QStringList names{u"profile"_s, u"organizations"_s, u"preferences"_s,
                                   u"notifications"_s, u"about"_s};
    return names;
}

QString knownSection(const QString &section)
{
    return sections().contains(section) ? section : u"profile"_s;
}

qint64 idOf(const QVariant &value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    // An empty, non-numeric or negative value becomes -1, which stands for no target; 0 passes as
    // an id.
    return ok && id >= 0 ? id : -1;
}

} // namespace

void AccountWorkspaceState::componentComplete()
{
    m_complete = true;
    ScreenState::componentComplete();
    // The counter's initial value counts as handled, since adopt() below already takes the request
    // that came with it.
    m_lastHandledSelectionSignal = m_selectionSignal;
    adopt();
    Q_EMIT adminChanged();
}

void AccountWorkspaceState::attached()
{
    listen(adminUiUserIdPortProvider,
           [this](const auto &, const auto &) { Q_EMIT adminChanged(); });
}

void AccountWorkspaceState::setSelectionSignal(int signal)
{
    if (signal == m_selectionSignal)
        return;
    m_selectionSignal = signal;
    Q_EMIT inputsChanged();
    // Before completion the counter is only stored. While an adoption is queued, further changes
    // join it, and it reads the inputs as they are when it runs.
    if (!m_complete || m_adoptionQueued)
        return;
    // The section and the targets of the same request may arrive after the counter.
    m_adoptionQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_adoptionQueued = false;
            // The counter may be back at its handled value by now: going from 3 to 4 to 3 before
            // the event loop runs adopts nothing.
            if (m_selectionSignal == m_lastHandledSelectionSignal)
                return;
            m_lastHandledSelectionSignal = m_selectionSignal;
            adopt();
        },
        Qt::QueuedConnection);
}

void AccountWorkspaceState::adopt()
{
    m_section = knownSection(m_requestedSection);
    m_organizationTargetId = idOf(m_organizationId);
    m_openMembersTarget = m_openOrganizationMembers;
    m_invitationTargetId = idOf(m_invitationId);
    Q_EMIT changed();
}

int AccountWorkspaceState::paneIndex() const
{
    // The organisations share pane 0 with the profile, so "preferences" gives 2 and index 1 is not
    // returned.
    return m_section == u"organizations"_s ? 0 : int(sections().indexOf(m_section));
}

bool AccountWorkspaceState::hasAdminEntry() const
{
    // The entry needs both a user id and a dashboard function that is set; without a registry
    // there is none.
    return registry() && registry()->read(adminUiUserIdPortProvider).has_value() &&
           registry()->read(adminEntryPortProvider).openDashboard;
}

void AccountWorkspaceState::openSection(const QString &section)
{
    const QString next = knownSection(section);
    if (next == m_section)
        return;
    m_section = next;
    Q_EMIT changed();
}

void AccountWorkspaceState::consumeInvitationTarget(qint64 invitationId)
{
    // An id that no longer matches belongs to an earlier request, and clearing on it would lose
    // the newer target.
    if (m_invitationTargetId < 0 || m_invitationTargetId != invitationId)
        return;
    m_invitationTargetId = -1;
    Q_EMIT changed();
}

void AccountWorkspaceState::organizationPageRemoved()
{
    if (m_organizationTargetId < 0)
        return;
    m_organizationTargetId = -1;
    Q_EMIT changed();
}

void AccountWorkspaceState::organizationsPageRemoved()
{
    // The page also goes when another section was opened; that choice must not be replaced by the
    // profile.
    if (m_section == u"organizations"_s)
        openSection(u"profile"_s);
}

void AccountWorkspaceState::openAdminDashboard(bool desktop)
{
    if (!registry())
        return;
    if (const auto open = registry()->read(adminEntryPortProvider).openDashboard)
        open(*registry(), desktop);
}

QString AccountWorkspaceState::standAloneRouteName(const QString &section) const
{
    return accountRouteName({section});
}

QString AccountWorkspaceState::sectionTitleKey(const QString &section) const
{
    if (section == u"organizations"_s)
        return u"profile.sections.organizations"_s;
    if (section == u"preferences"_s)
        return u"account_workspace.preferences"_s;
    if (section == u"notifications"_s)
        return u"profile_hub.device_permissions"_s;
    if (section == u"about"_s)
        return u"about.title"_s;
    // The profile ends up here, and so does a section name that matches none of the above.
    return u"nav.profile"_s;
}

QString AccountWorkspaceState::navigationEntry(const QString &section) const
{
    if (section == u"profile"_s || section == u"organizations"_s)
        return u"nav.account"_s;
    return sectionTitleKey(section);
}

} // namespace melodeck
