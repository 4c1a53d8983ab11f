#include "features/account/presentation/profile_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/account/application/account_session.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/screens/profile_refresh.h"
#include "organizations/screens/screen_feedback.h"
#include "theme/app_button_theme.h"
#include "theme/button_theme_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<UserResponse> currentUser(ProviderContainer *container)
{
    if (!container)
        return std::nullopt;
    const auto &user = container->notifier(userMeProvider).state().valueOrNull();
    return user && *user ? *user : std::optional<UserResponse>();
}

} // namespace

void ProfileScreenState::componentComplete()
{
    m_container = registryOf(this);
    if (!m_container)
        return;
    const auto changedNow = [this](const auto &, const auto &) { Q_EMIT changed(); };
    m_subscriptions.push_back(m_container->listen(userMeProvider, changedNow));
    m_subscriptions.push_back(m_container->listen(userInvitationsProvider, changedNow));
    m_subscriptions.push_back(m_container->listen(accessibleOrganizationsProvider, changedNow));
    m_subscriptions.push_back(m_container->listen(buttonThemeProvider, changedNow));
    Q_EMIT changed();
}

bool ProfileScreenState::hasUser() const
{
    return currentUser(m_container).has_value();
}

QString ProfileScreenState::displayName() const
{
    const auto user = currentUser(m_container);
    return user ? user->displayName() : QString();
}

QString ProfileScreenState::email() const
{
    const auto user = currentUser(m_container);
    return user ? user->email().value_or(QString()) : QString();
}

QString ProfileScreenState::photoUrl() const
{
    const auto user = currentUser(m_container);
    return user ? user->profilePhotoUrl().value_or(QString()) : QString();
}

QString ProfileScreenState::firstName() const
{
    const auto user = currentUser(m_container);
    return user ? user->firstName().value_or(QString()) : QString();
}

QString ProfileScreenState::lastName() const
{
    const auto user = currentUser(m_container);
    return user ? user->lastName().value_or(QString()) : QString();
}

QString ProfileScreenState::themeValue() const
{
    return m_container ? appButtonThemeStorageValue(m_container->read(buttonThemeProvider))
                       : QString();
}

int ProfileScreenState::pendingInvitations() const
{
    if (!m_container)
        return 0;
    // The list held during a reload or after a failed one counts too.
    const auto &list = m_container->notifier(userInvitationsProvider).state().valueOrNull();
    if (!list)
        return 0;
    return int(std::count_if(list->cbegin(), list->cend(), [](const InvitationResponse &invitation) {
        return invitation.status() == MemberStatus::pending;
    }));
}

QString ProfileScreenState::organizationsSubtitle() const
{
    int organizations = 0;
    if (m_container) {
        const auto &list =
            m_container->notifier(accessibleOrganizationsProvider).state().valueOrNull();
        organizations = list ? int(list->size()) : 0;
    }
    if (organizations == 0 && pendingInvitations() == 0)
        return Tr::t(u"profile_hub.organizations_empty"_s);
    return Tr::plural(u"profile_hub.organizations_count"_s, organizations);
}

QString ProfileScreenState::invitationsLine() const
{
    const int pending = pendingInvitations();
    return pending > 0 ? Tr::plural(u"profile_hub.invitations_count"_s, pending) : QString();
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
    refreshAll();
}

QCoro::Task<void> ProfileScreenState::refreshAll()
{
    QPointer<ProfileScreenState> self(this);
    if (!m_container)
        co_return;
    auto refreshing = refreshProfileData(*m_container);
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
    if (m_busy || !m_container)
        co_return;
    QPointer<ProfileScreenState> self(this);
    setBusy(true);
    auto reset = resetAuthSession(m_container);
    co_await reset;
    if (self)
        setBusy(false);
}

QString ProfileScreenState::deletionEmail()
{
    const QString address = email();
    if (address.isEmpty() && m_container)
        m_container->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"profile.actions.delete_account_failed"_s));
    return address;
}

void ProfileScreenState::deleteAccount()
{
    deleteAndSignOut();
}

QCoro::Task<void> ProfileScreenState::deleteAndSignOut()
{
    if (m_busy || !m_container)
        co_return;
    QPointer<ProfileScreenState> self(this);
    setBusy(true);
    auto deletion = deleteAccountAndSignOut(m_container);
    const AccountDeletionOutcome outcome = co_await deletion;
    static_cast<void>(outcome);
    if (self)
        setBusy(false);
}

} // namespace melodeck
