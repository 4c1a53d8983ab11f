#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// The one-time code screen's state, in its e-mail mode (the code signs in) or its Google
// mode (the code completes a Google sign-in): the entered code, confirming, the resend
// with its 60-second cooldown, and the hand-over once a session is active.
class OtpScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(bool isGoogleConfirmation READ isGoogleConfirmation WRITE setGoogleConfirmation
                   NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(int clearCounter READ clearCounter NOTIFY clearCounterChanged)
    Q_PROPERTY(int cooldownSeconds READ cooldownSeconds NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString resendLabel READ resendLabel NOTIFY changed)
    Q_PROPERTY(bool canResend READ canResend NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool handOverFailed READ handOverFailed NOTIFY changed)
public:
    static constexpr int kCodeLength = 6;
    static constexpr int kCooldownSeconds = 60;

    explicit OtpScreenState(QObject *parent = nullptr);
    ~OtpScreenState() override;

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    bool isGoogleConfirmation() const { return m_googleMode; }
    void setGoogleConfirmation(bool googleMode);
    QString code() const { return m_code; }
    int clearCounter() const { return m_clearCounter; }
    int cooldownSeconds() const { return m_cooldown; }
    bool isLoading() const;
    bool hasError() const;
    QString errorText() const;
    QString title() const;
    QString resendLabel() const;
    bool canResend() const { return !m_resending && m_cooldown < 1 && !isLoading(); }
    bool canConfirm() const
    {
        if (m_handOverError)
            return !isLoading();
        return m_code.size() == kCodeLength && !isLoading() && !m_resending;
    }
    // Signed in, but the current user could not be loaded: Confirm retries the hand-over.
    bool handOverFailed() const { return m_handOverError.has_value(); }
    bool canGoBack() const { return !isLoading() && !m_resending; }

    // The digits of typed or pasted text, at most six.
    Q_INVOKABLE static QString cleanCode(const QString &text);
    // From the code boxes: every cleaned change, and a submit with six digits.
    Q_INVOKABLE void codeEdited(const QString &code);
    Q_INVOKABLE void codeCompleted(const QString &code);
    // Enter anywhere on the screen, and the Confirm button.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void resend();

    QCoro::Task<void> handleConfirm();
    QCoro::Task<void> handleResendOtp();

Q_SIGNALS:
    void changed();
    // The boxes empty and take the focus.
    void clearCounterChanged();
    // The keyboard focus goes to the Confirm button.
    void confirmFocusRequested();
    // The screen closes itself (an expired Google confirmation).
    void closeRequested();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QCoro::Task<void> resendOtp();
    void startResendCooldown();
    void clearError();
    // Empties the boxes, which take the focus (clearCounter).
    void emptyCode();
    void redirectIfAuthenticated();
    QCoro::Task<void> handOver(bool reload);

    std::unique_ptr<ClockTimer> m_cooldownTimer;
    QString m_email;
    bool m_googleMode = false;
    QString m_code;
    int m_cooldown = 0;
    int m_clearCounter = 0;
    bool m_resending = false;
    bool m_redirectScheduled = false;
    bool m_handingOver = false;
    std::optional<QString> m_handOverError;
};

} // namespace melodeck
