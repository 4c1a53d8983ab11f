/*
 * Checks the typed code, for an e-mail sign-in or for confirming a Google address, and then moves
 * to the signed-in root. m_googleMode selects which notifier supplies loading and errors and which
 * one receives the code. The hand-over starts either from handleConfirm or from the session
 * listener through redirectIfAuthenticated, and m_redirectScheduled keeps the two from both doing
 * it. A failed hand-over is kept in m_handOverError, apart from code errors, because Confirm then
 * repeats only that step. Resending has its own flag and a cooldown counted down by a timer.
 */
#include "features/auth/presentation/otp_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/google_login_notifier.h"
#include "features/auth/application/navigation_roots.h"
#include "features/auth/application/otp_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/otp_code_input.h"
#include "localization/app_language.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

OtpScreenState::OtpScreenState(QObject *parent) : ScreenState(parent) {}

OtpScreenState::~OtpScreenState() = default;

void OtpScreenState::attached()
{
    auto &container = *registry();
    // Created here because it needs the container's clock; startResendCooldown uses it without a
    // test, so it must come after attached.
    m_cooldownTimer = std::make_unique<ClockTimer>(container.clock());
    listen(authProvider, [this](const auto &, const auto &) {
        Q_EMIT changed();
        redirectIfAuthenticated();
    });
    listen(googleLoginProvider, [this](const auto &previous, const GoogleLoginState &next) {
        Q_EMIT changed();
        // Only the step from not expired to expired counts, so later state changes that still
        // carry the key neither repeat the toast nor ask again to close.
        const bool expired = next.errorKey == u"provider_confirmation_expired"_s;
        const bool wasExpired =
            previous && previous->errorKey == u"provider_confirmation_expired"_s;
        if (!m_googleMode || !expired || wasExpired)
            return;
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"auth.provider_confirmation_expired"_s));
        Q_EMIT closeRequested();
    });
    listen(otpNotifierProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    // The session may already be active, in which case the listener above would have no change to
    // report.
    redirectIfAuthenticated();
    // The bindings were first evaluated before the registry was known.
    Q_EMIT changed();
}

void OtpScreenState::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void OtpScreenState::setGoogleConfirmation(bool googleMode)
{
    if (googleMode == m_googleMode)
        return;
    m_googleMode = googleMode;
    Q_EMIT changed();
}

bool OtpScreenState::isLoading() const
{
    if (!registry())
        return false;
    // The hand-over counts as loading in both modes, which also makes handleResendOtp refuse a new
    // code during it.
    if (m_handingOver)
        return true;
    return m_googleMode ? registry()->notifier(googleLoginProvider).state().isLoading
                        : registry()->notifier(otpNotifierProvider).state().isLoading;
}

bool OtpScreenState::hasError() const
{
    if (!registry())
        return false;
    if (m_handOverError)
        return true;
    return m_googleMode ? registry()->notifier(googleLoginProvider).state().errorKey.has_value()
                        : registry()->notifier(otpNotifierProvider).state().hasError;
}

QString OtpScreenState::errorText() const
{
    // Past this test and the next one, an error in Google mode means that errorKey has a value, so
    // it can be dereferenced below.
    if (!hasError())
        return {};
    if (m_handOverError)
        return *m_handOverError;
    std::optional<QString> message;
    if (m_googleMode)
        message = u"auth."_s + *registry()->notifier(googleLoginProvider).state().errorKey;
    else
        message = registry()->notifier(otpNotifierProvider).state().errorMessage;
    if (m_googleMode)
        return Tr::t(*message);
    return message ? *message : Tr::t(u"auth.otp_invalid_error"_s);
}

QString OtpScreenState::title() const
{
    return m_googleMode ? Tr::t(u"auth.confirm_google_email"_s)
                        : authText(u"auth.check_email"_s, u"Check your email."_s);
}

QString OtpScreenState::resendLabel() const
{
    // At 0 the label offers a new code; at 5, for example, it passes 5 as the seconds.
    if (m_cooldown < 1)
        return Tr::t(u"auth.resend_request"_s);
    return Tr::t(u"auth.resend_in"_s, {{u"seconds"_s, m_cooldown}});
}

QString OtpScreenState::cleanCode(const QString &text)
{
    return cleanOtpInput(text);
}

void OtpScreenState::codeEdited(const QString &code)
{
    m_code = code;
    Q_EMIT changed();
    if (m_code.size() == kCodeLength && !isLoading())
        Q_EMIT confirmFocusRequested();
    // Emptying the boxes after a wrong code keeps its message until the next digit.
    if (hasError() && !m_code.isEmpty())
        clearError();
}

void OtpScreenState::codeCompleted(const QString &code)
{
    m_code = code;
    Q_EMIT changed();
    Q_EMIT confirmFocusRequested();
    if (canConfirm())
        handleConfirm();
}

void OtpScreenState::confirm()
{
    // A hand-over error means a session was already active, so the code is not sent again; only
    // the hand-over is repeated, with the user loaded afresh.
    if (m_handOverError && canConfirm())
        handOver(true);
    else if (canConfirm())
        handleConfirm();
}

QCoro::Task<void> OtpScreenState::handleConfirm()
{
    QPointer<OtpScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    // Refused during a resend too, because a successful resend empties the code and asks for a new
    // one.
    if (!container || m_code.size() != kCodeLength || m_resending)
        co_return;
    if (m_googleMode) {
        // No hand-over follows here: when the confirmation signs in, the session listener starts
        // it through redirectIfAuthenticated.
        co_await container->notifier(googleLoginProvider).confirmEmail(m_code);
        if (self && container && hasError())
            emptyCode();
        co_return;
    }
    auto &otp = container->notifier(otpNotifierProvider);
    // Completing the boxes and pressing Confirm both lead here, so a second call while the first
    // is waiting must not send the code again.
    if (otp.state().isLoading)
        co_return;
    const bool signedIn = co_await otp.confirmOtp(m_email, m_code);
    if (!self || !container)
        co_return;
    if (signedIn) {
        // The session change may have scheduled the hand-over already: once per screen.
        if (!m_redirectScheduled)
            co_await handOver(false);
        co_return;
    }
    if (const auto message = container->notifier(otpNotifierProvider).state().errorMessage)
        container->notifier(appToastProvider).showErrorToast(*message);
    // A refused code is typed again from the start, in the boxes, without a click.
    if (hasError())
        emptyCode();
}

void OtpScreenState::emptyCode()
{
    m_code.clear();
    // A growing counter gives QML a new value for each clearing, where a flag left at true would
    // look unchanged the second time.
    ++m_clearCounter;
    Q_EMIT clearCounterChanged();
    Q_EMIT changed();
}

void OtpScreenState::resend()
{
    handleResendOtp();
}

QCoro::Task<void> OtpScreenState::handleResendOtp()
{
    if (m_resending || m_cooldown >= 1 || isLoading())
        co_return;
    // Set before the wait, so a second press returns at the test above; resendOtp clears it after
    // success and failure alike.
    m_resending = true;
    Q_EMIT changed();
    co_await resendOtp();
}

QCoro::Task<void> OtpScreenState::resendOtp()
{
    QPointer<OtpScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    std::exception_ptr failure;
    try {
        auto repository = container->read(authRepositoryProvider);
        const QString language = backendLanguageCodeFor(Translator::instance().locale());
        co_await repository->requestOtp(m_email, language);
        // The cooldown starts only after a request that succeeded, so a failed one can be repeated
        // at once.
        if (self && container) {
            emptyCode();
            clearError();
            container->notifier(appToastProvider).showSuccessToast(Tr::t(u"auth.otp_resent"_s));
            startResendCooldown();
        }
    } catch (...) {
        // Kept for later so that the screen and container are tested once, after the try block,
        // before the toast is shown.
        failure = std::current_exception();
    }
    if (!self || !container)
        co_return;
    if (failure) {
        container->notifier(appToastProvider).showErrorToast(apiFailureMessage(failure));
    }
    m_resending = false;
    Q_EMIT changed();
}

void OtpScreenState::startResendCooldown()
{
    // Ends a countdown that may still be running before the new one starts.
    m_cooldownTimer->stop();
    m_cooldown = kCooldownSeconds;
    Q_EMIT changed();
    QPointer<OtpScreenState> self(this);
    m_cooldownTimer->start(
        std::chrono::seconds(1),
        [self] {
            if (!self)
                return;
            // Counting from 3, the ticks give 2, then 1, and the third stops the timer and sets 0,
            // which allows a resend again.
            if (self->m_cooldown > 1) {
                --self->m_cooldown;
            } else {
                self->m_cooldownTimer->stop();
                self->m_cooldown = 0;
            }
            Q_EMIT self->changed();
        },
        true);
}

void OtpScreenState::clearError()
{
    // Clears only the notifier's error for the current mode; m_handOverError stays until handOver
    // starts its next attempt.
    if (m_googleMode)
        registry()->notifier(googleLoginProvider).clearError();
    else
        registry()->notifier(otpNotifierProvider).setError(false);
}

void OtpScreenState::redirectIfAuthenticated()
{
    if (m_redirectScheduled || !registry())
        return;
    const auto session = registry()->notifier(authProvider).state().valueOrNull();
    if (!session || !session->isAuthenticated)
        return;
    m_redirectScheduled = true;
    QPointer<OtpScreenState> self(this);
    registry()->scheduler().afterFrame([self] {
        if (self)
            self->handOver(false);
    });
}

QCoro::Task<void> OtpScreenState::handOver(bool reload)
{
    QPointer<OtpScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container || m_handingOver)
        co_return;
    // Set here as well, because handleConfirm and confirm call this directly; a session change
    // during the wait then schedules no second hand-over. After success it stays set, so this
    // screen schedules no other.
    m_redirectScheduled = true;
    m_handingOver = true;
    m_handOverError.reset();
    Q_EMIT changed();
    // A retry loads the current user again rather than reading the failed attempt.
    if (reload)
        container->invalidate(userMeProvider);
    const std::optional<QString> failure = co_await tryResetToSignedInRoot(container, self.data());
    if (!self || !container)
        co_return;
    m_handingOver = false;
    if (failure) {
        // The session is kept: Confirm retries from here, and a restart retries too.
        m_redirectScheduled = false;
        m_handOverError = failure;
        container->notifier(appToastProvider).showErrorToast(*failure);
    }
    Q_EMIT changed();
}

} // namespace melodeck
