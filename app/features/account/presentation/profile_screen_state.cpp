/*
 * Keeps a snapshot of the user, invitations, organisations and accent for QML, and runs the
 * account actions. Provider changes ask for one coalesced re-read, which rebuilds the snapshot and
 * emits `changed`; the getters read that snapshot, never the providers. Signing out and deleting
 * share the busy flag, so neither starts while the other runs. The actions are coroutines that may
 * outlive the screen, which is why they check a QPointer before touching it again.
 */
#include "features/account/presentation/profile_screen_state.h"

#include "components/app_toast_notifier.h"
#include "components/toast_feedback.h"
#include "features/account/application/account_session.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/screens/profile_refresh.h"
#include "theme/app_button_theme.h"
#include "theme/button_theme_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ProfileScreenState::ProfileScreenState(QObject *parent) : ScreenState(parent) {}

void ProfileScreenState::attached()
{
    // The generic parameters let one lambda listen to four providers of different types; it only
    // requests the re-read, and the new values are ignored.
    const auto changedNow = [this](const auto &, const auto &) { m_reread.request(); };
    listen(userMeProvider, changedNow);
    listen(userInvitationsProvider, changedNow);
    listen(accessibleOrganizationsProvider, changedNow);
    listen(buttonThemeProvider, changedNow);
    // The first read is direct, so the screen need not wait for a provider to change.
    readShown();
}

void ProfileScreenState::readShown()
{
    if (!registry())
        return;
    ProviderContainer &container = *registry();
    // Built from scratch: a provider without a value leaves its zero or empty default rather than
    // the previous figure.
    Shown shown;
    // Two checks: whether the provider holds a value, then whether that value holds a user.
    if (const auto &user = container.notifier(userMeProvider).state().valueOrNull(); user && *user)
        shown.user = **user;
    // The list held during a reload or after a failed one counts too.
    if (const auto &list = container.notifier(userInvitationsProvider).state().valueOrNull()) {
        shown.pendingInvitations = int(
            std::count_if(list->cbegin(), list->cend(), [](const InvitationResponse &invitation) {
                return invitation.status() == MemberStatus::pending;
            }));
    }
    if (const auto &list =
            container.notifier(accessibleOrganizationsProvider).state().valueOrNull())
        shown.organizations = int(list->size());
    shown.themeValue = appButtonThemeStorageValue(container.read(buttonThemeProvider));
    // Replaced whole before the signal, so bindings never see a new user beside old counts.
    m_shown = std::move(shown);
    Q_EMIT changed();
}

QString ProfileScreenState::displayName() const
{
    return m_shown.user ? m_shown.user->displayName() : QString();
}

QString ProfileScreenState::email() const
{
    return m_shown.user ? m_shown.user->email().value_or(QString()) : QString();
}

QString ProfileScreenState::photoUrl() const
{
    return m_shown.user ? m_shown.user->profilePhotoUrl().value_or(QString()) : QString();
}

QString ProfileScreenState::firstName() const
{
    return m_shown.user ? m_shown.user->firstName().value_or(QString()) : QString();
}

QString ProfileScreenState::lastName() const
{
    return m_shown.user ? m_shown.user->lastName().value_or(QString()) : QString();
}

QString ProfileScreenState::organizationsSubtitle() const
{
    // With 0 organisations but 2 pending invitations the count text for 0 is used, and the
    // invitation line reports the 2.
    if (m_shown.organizations == 0 && m_shown.pendingInvitations == 0)
        return Tr::t(u"profile_hub.organizations_empty"_s);
    return Tr::plural(u"profile_hub.organizations_count"_s, m_shown.organizations);
}

QString ProfileScreenState::invitationsLine() const
{
    return m_shown.pendingInvitations > 0
               ? Tr::plural(u"profile_hub.invitations_count"_s, m_shown.pendingInvitations)
               : QString();
}

void ProfileScreenState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ProfileScreenState::refresh()
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    refreshAll();
}

QCoro::Task<void> ProfileScreenState::refreshAll()
{
    QPointer<ProfileScreenState> self(this);
    if (!registry())
        co_return;
    auto refreshing = refreshProfileData(*registry());
    co_await refreshing;
    if (self)
        Q_EMIT refreshed();
}

void ProfileScreenState::logOut()
{
    signOut();
}

QCoro::Task<void> ProfileScreenState::signOut()
{
    // Checked and set before the first suspension, so a second tap finds the flag up and does
    // nothing.
    if (m_busy || !registry())
        co_return;
    QPointer<ProfileScreenState> self(this);
    setBusy(true);
    auto reset = resetAuthSession(registry());
    co_await reset;
    if (self)
        setBusy(false);
}

QString ProfileScreenState::deletionEmail()
{
    // Empty both when no user is loaded and when the user has no address.
    const QString address = email();
    if (address.isEmpty() && registry())
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"profile.actions.delete_account_failed"_s));
    return address;
}

void ProfileScreenState::deleteAccount()
{
    deleteAndSignOut();
}

QCoro::Task<void> ProfileScreenState::deleteAndSignOut()
{
    if (m_busy || !registry())
        co_return;
    QPointer<ProfileScreenState> self(this);
    setBusy(true);
    auto deletion = deleteAccountAndSignOut(registry());
    const AccountDeletionOutcome outcome = co_await deletion;
    // The outcome makes no difference here; busy is cleared whichever one comes back.
    static_cast<void>(outcome);
    if (self)
        setBusy(false);
}

} // namespace melodeck
