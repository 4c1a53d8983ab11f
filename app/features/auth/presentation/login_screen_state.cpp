/*
 * Runs the sign-in screen: it requests an e-mail code, starts a Google sign-in and moves to the
 * signed-in root when a session becomes active. Loading and validity are read from the notifiers
 * on request, and the listeners set up in attached emit changed so that QML reads them again. A
 * session change goes through onSessionChanged to redirectIfAuthenticated, which schedules
 * handOver unless a code screen is open over this one. The coroutines hold QPointers to the screen
 * and the container, as either may be gone after a wait.
 */
#include "features/auth/presentation/login_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/apple_login_notifier.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/auth_screen_hooks.h"
#include "features/auth/application/google_login_notifier.h"
#include "features/auth/application/login_notifier.h"
#include "features/auth/application/navigation_roots.h"
#include "features/auth/application/session_end_notice.h"
#include "features/auth/domain/email_rules.h"
#include "features/auth/presentation/auth_screen_urls.h"
#include "features/auth/presentation/root_navigator.h"
#include "localization/app_language.h"
#include "localization/translator.h"

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<AuthState> sessionOf(const AsyncValue<AuthState> &value)
{
    return value.valueOrNull();
}

} // namespace

void LoginScreenState::attached()
{
    auto &container = *registry();
    // The login screen can become the root before the start screen removed the splash.
    container.read(splashRemoverProvider)();
    listen(authProvider, [this](const auto &previous, const AsyncValue<AuthState> &next) {
        onSessionChanged(previous ? sessionOf(*previous) : std::nullopt, sessionOf(next));
    });
    listen(googleLoginProvider, [this](const auto &previous, const GoogleLoginState &next) {
        onGoogleChanged(previous.value_or(GoogleLoginState{}), next);
    });
    listen(loginNotifierProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    listen(appleLoginProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    QPointer<LoginScreenState> self(this);
    // By this time the lines below have run and may have put an address in the field. Its first
    // validation came before the reset, so it is validated again afterwards.
    container.scheduler().afterFrame([self] {
        if (!self || !self->registry())
            return;
        auto &login = self->registry()->notifier(loginNotifierProvider);
        login.reset();
        // An address already in the field (after a session end) can be sent at once.
        if (!self->m_email.isEmpty())
            login.validateEmail(self->m_email);
    });
    prefillFromSession();
    // A notice with an empty address still sets m_sessionEnded, but leaves the field as it is.
    if (const std::optional<QString> endedFor = container.read(sessionEndNoticeProvider)->take()) {
        m_sessionEnded = true;
        if (m_email.isEmpty() && !endedFor->isEmpty())
            setEmail(*endedFor);
    }
    // The bindings were first evaluated before the registry was known.
    Q_EMIT changed();
}

void LoginScreenState::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
    // Without a registry the address is only stored; the frame callback in attached validates it
    // later.
    if (registry())
        registry()->notifier(loginNotifierProvider).validateEmail(email);
}

bool LoginScreenState::requestingCode() const
{
    return registry() && registry()->notifier(loginNotifierProvider).state().isLoading;
}

bool LoginScreenState::providerSignInRunning() const
{
    return googleLoading() || (registry() && registry()->notifier(appleLoginProvider).isLoading());
}

bool LoginScreenState::canRequestCode() const
{
    return registry() && registry()->notifier(loginNotifierProvider).state().isEmailValid &&
           !requestingCode() && !providerSignInRunning();
}

bool LoginScreenState::googleLoading() const
{
    return registry() && registry()->notifier(googleLoginProvider).state().isLoading;
}

// Also true without a registry, as no sign-in can be running then, so signInWithGoogle has to test
// the registry itself.
bool LoginScreenState::googleEnabled() const
{
    const bool appleLoading = registry() && registry()->notifier(appleLoginProvider).isLoading();
    return !requestingCode() && !appleLoading && !googleLoading();
}

void LoginScreenState::submitEmail()
{
    // An address not marked valid is ignored here without a message, whereas requestCode goes
    // straight to handleRequestOtp, which can set the error text.
    if (canRequestCode())
        handleRequestOtp();
}

QCoro::Task<void> LoginScreenState::handleRequestOtp()
{
    QPointer<LoginScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container || requestingCode() || providerSignInRunning())
        co_return;
    auto &login = container->notifier(loginNotifierProvider);
    // The error is worked out afresh for each request and typing does not change it. While it is
    // set, nothing is sent.
    if (m_email.isEmpty())
        m_emailError = Tr::t(u"auth.email_empty_error"_s);
    else if (!login.state().isEmailValid)
        m_emailError = Tr::t(u"auth.email_invalid_error"_s);
    else
        m_emailError.clear();
    Q_EMIT changed();
    if (!m_emailError.isEmpty())
        co_return;
    // The same normalised address goes to the service and to the code screen, so the code is
    // confirmed for the address it was requested for.
    const QString address = normalizeEmail(m_email);
    const bool sent = co_await login.requestOtp(address);
    if (!self || !container)
        co_return;
    if (sent) {
        auto root = container->read(rootNavigatorProvider);
        QQuickItem *stack = root->navigator() ? root->navigator() : RootNavigator::stackOf(this);
        m_codeScreen = root->push(stack, authScreenUrl(u"OtpScreen"_s),
                                  {{u"email"_s, address}, {u"isGoogleConfirmation"_s, false}});
        // Qt emits destroyed after clearing QPointers, so m_codeScreen is already null in the slot
        // and no longer holds back the redirect.
        if (m_codeScreen) {
            // Back from a code screen that signed in but could not hand over.
            connect(m_codeScreen.data(), &QObject::destroyed, this,
                    [this] { redirectIfAuthenticated(currentSession()); });
        }
        co_return;
    }
    if (const auto message = container->notifier(loginNotifierProvider).state().errorMessage)
        container->notifier(appToastProvider).showErrorToast(*message);
}

void LoginScreenState::signInWithGoogle()
{
    if (!registry() || !googleEnabled())
        return;
    const QString language = backendLanguageCodeFor(Translator::instance().locale());
    registry()->notifier(googleLoginProvider).signIn(language);
}

void LoginScreenState::cancelGoogleSignIn()
{
    if (registry())
        registry()->notifier(googleLoginProvider).cancelDesktopSignIn();
}

std::optional<AuthState> LoginScreenState::currentSession() const
{
    if (!registry())
        return std::nullopt;
    return sessionOf(registry()->notifier(authProvider).state());
}

void LoginScreenState::onSessionChanged(const std::optional<AuthState> &previous,
                                        const std::optional<AuthState> &next)
{
    Q_EMIT changed();
    // An empty next, with no session value at all, changes neither the field nor the flag. A
    // signed-out session clears the field only if it still holds the prefilled address, and resets
    // the flag so that a later session can fill it again.
    if (next && next->isAuthenticated) {
        redirectIfAuthenticated(next);
    } else if (next) {
        // Signed out while the field still shows the address that was put there.
        if (m_emailPrefilled && previous && previous->email && m_email == *previous->email)
            setEmail(QString());
        m_emailPrefilled = false;
    }
    prefillFromSession();
}

void LoginScreenState::prefillFromSession()
{
    // This return skips the redirect below too, so onSessionChanged has to call
    // redirectIfAuthenticated itself before coming here.
    if (m_emailPrefilled)
        return;
    const auto session = currentSession();
    redirectIfAuthenticated(session);
    if (!session || !session->isAuthenticated || !session->email || session->email->isEmpty())
        return;
    const QString email = *session->email;
    QPointer<LoginScreenState> self(this);
    registry()->scheduler().afterFrame([self, email] {
        // Two calls within one frame queue two callbacks; the first to fill the field sets the
        // flag and the second stops here.
        if (!self || self->m_emailPrefilled)
            return;
        // The session may have ended or changed its user since the callback was queued, so the
        // address must still belong to the active one.
        const auto now = self->currentSession();
        if (!now || !now->isAuthenticated || now->email != email)
            return;
        self->m_emailPrefilled = true;
        self->setEmail(email);
    });
}

void LoginScreenState::redirectIfAuthenticated(const std::optional<AuthState> &session)
{
    // An open code screen does its own hand-over. m_redirectScheduled stays set from here until
    // handOver has finished, so overlapping session changes queue only one.
    if (m_confirmationOpen || m_codeScreen || m_redirectScheduled || !session ||
        !session->isAuthenticated)
        return;
    m_redirectScheduled = true;
    QPointer<LoginScreenState> self(this);
    registry()->scheduler().afterFrame([self] {
        if (self)
            self->handOver();
    });
}

QCoro::Task<void> LoginScreenState::handOver()
{
    QPointer<LoginScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    const std::optional<QString> failure = co_await tryResetToSignedInRoot(container, self.data());
    if (!self || !container)
        co_return;
    // A later session change hands over again; one that already arrived is a no-op.
    m_redirectScheduled = false;
    if (failure)
        container->notifier(appToastProvider).showErrorToast(*failure);
}

void LoginScreenState::onGoogleChanged(const GoogleLoginState &previous,
                                       const GoogleLoginState &next)
{
    Q_EMIT changed();
    // The coroutine runs at once up to its first wait, so with the page open m_confirmationOpen is
    // already true at the next test. Errors are then left to the code screen rather than shown as
    // a toast here.
    if (next.confirmationEmail && !m_confirmationOpen)
        showGoogleConfirmation(*next.confirmationEmail);
    // An unchanged key means that something else in the state changed, so the same error gives no
    // second toast.
    if (m_confirmationOpen || !next.errorKey || next.errorKey == previous.errorKey)
        return;
    // The error key is looked up under the auth prefix: provider_confirmation_expired becomes
    // auth.provider_confirmation_expired.
    registry()
        ->notifier(appToastProvider)
        .showErrorToast(
            authText(u"auth."_s + *next.errorKey, u"Google sign-in failed. Please try again."_s));
}

QCoro::Task<void> LoginScreenState::showGoogleConfirmation(QString address)
{
    QPointer<LoginScreenState> self(this);
    if (m_confirmationOpen || !registry())
        co_return;
    m_confirmationOpen = true;
    auto root = registry()->read(rootNavigatorProvider);
    QQuickItem *stack = root->navigator() ? root->navigator() : RootNavigator::stackOf(this);
    QPointer<QQuickItem> page =
        root->push(stack, authScreenUrl(u"OtpScreen"_s),
                   {{u"email"_s, address}, {u"isGoogleConfirmation"_s, true}});
    // Waits for as long as the page exists, however it is closed. If push returned no page, the
    // confirmation is cancelled straight away.
    if (page)
        co_await qCoro(page.data(), &QObject::destroyed);
    if (!self || !registry())
        co_return;
    // Cleared before cancelConfirmation, since a state change made there can bring onGoogleChanged
    // back in and it reads this flag.
    m_confirmationOpen = false;
    registry()->notifier(googleLoginProvider).cancelConfirmation();
}

} // namespace melodeck
