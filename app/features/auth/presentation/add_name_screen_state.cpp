/*
 * Holds the two name fields of the screen that completes a profile, saves them and leads on to the
 * signed-in part of the application. There are two ways out: the user continues, or the user
 * record turns out to have both names already. The flag m_redirectScheduled is shared by both and
 * keeps the second way from starting again once a redirect is due.
 */
#include "features/auth/presentation/add_name_screen_state.h"

#include "components/app_toast_notifier.h"
#include "core/text_case.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/navigation_roots.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/auth/domain/user_names.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void AddNameScreenState::attached()
{
    // Later changes of the record are watched, and the call after this covers a profile that is
    // complete already.
    listen(userMeProvider, [this](const auto &, const auto &) { redirectIfProfileComplete(); });
    redirectIfProfileComplete();
    // The bindings were first evaluated before the registry was known.
    Q_EMIT changed();
}

void AddNameScreenState::setFirstName(const QString &typed)
{
    const QString name = capitalizeTypedWordStart(m_firstName, typed);
    // No signal for an unchanged name, so a text field that writes the value back on changed()
    // does not start a loop.
    if (name == m_firstName)
        return;
    m_firstName = name;
    Q_EMIT changed();
}

void AddNameScreenState::setLastName(const QString &typed)
{
    const QString name = capitalizeTypedWordStart(m_lastName, typed);
    if (name == m_lastName)
        return;
    m_lastName = name;
    Q_EMIT changed();
}

bool AddNameScreenState::canContinue() const
{
    return !m_firstName.trimmed().isEmpty() && !m_lastName.trimmed().isEmpty();
}

QCoro::Task<void> AddNameScreenState::continueToApp()
{
    // The screen or the registry may go away while the request runs, so both are held by guarded
    // pointers and checked again after each wait.
    QPointer<AddNameScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    // A second press while saving is ignored.
    if (!container || !canContinue() || m_saving)
        co_return;
    m_saving = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        co_await container->notifier(userMeProvider)
            .updateMe(m_firstName.trimmed(), m_lastName.trimmed());
        if (self && container) {
            m_redirectScheduled = true;
            co_await resetToSignedInRoot(container, self.data());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure was kept until here so that a toast appears only if the screen still exists.
    if (!self || !container)
        co_return;
    if (failure) {
        container->notifier(appToastProvider).showErrorToast(apiFailureMessage(failure));
    }
    // Reached after success and failure alike, so the user can try again.
    m_saving = false;
    Q_EMIT changed();
}

void AddNameScreenState::redirectIfProfileComplete()
{
    if (m_redirectScheduled || !registry())
        return;
    const auto value = registry()->notifier(userMeProvider).state().valueOrNull();
    // Nothing happens while the record is loading, when there is no user, or when a name is
    // missing.
    if (!value || !*value || !hasBothNames(**value))
        return;
    // Set before scheduling, so several changes within one frame lead to a single redirect.
    m_redirectScheduled = true;
    QPointer<AddNameScreenState> self(this);
    // Navigation waits until the current frame is over; by then the screen may be gone, hence the
    // guard.
    registry()->scheduler().afterFrame([self] {
        if (self)
            resetToSignedInRoot(self->registry(), self.data());
    });
}

} // namespace melodeck
