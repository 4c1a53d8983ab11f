/*
 * Holds the inputs of an organisation form and runs its submit. Edits signal when a value differs;
 * a submit trims the name, blocks a second one, awaits the given work and reports the result in a
 * toast.
 */
#include "organizations/screens/organization_form_state.h"

#include "components/toast_feedback.h"
#include "localization/translator.h"

namespace melodeck {

void OrganizationFormState::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // The error goes once the name has a visible character; typing spaces keeps it.
    if (!m_name.trimmed().isEmpty())
        m_nameError.clear();
    Q_EMIT changed();
}

void OrganizationFormState::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT changed();
}

void OrganizationFormState::reset(const QString &name, const QString &type)
{
    m_name = name;
    m_type = type;
    Q_EMIT changed();
}

QCoro::Task<bool> OrganizationFormState::submitWith(QString blankNameKey, Work work,
                                                    QString failureKey, QString successKey)
{
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        m_nameError = Tr::t(blankNameKey);
        Q_EMIT changed();
        co_return false;
    }
    QPointer<ProviderContainer> container = registry();
    if (!container || m_submitting)
        co_return false;
    // The form may be destroyed while the work runs, so its members are touched again only after
    // this pointer is checked.
    QPointer<OrganizationFormState> self(this);
    m_submitting = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        co_await work(container, name);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return false;
    // A failure is reported even if the form is gone.
    if (failure)
        showFailureToast(*container, failure, failureKey);
    else if (self)
        showSuccessKey(*container, successKey);
    if (!self)
        co_return false;
    m_submitting = false;
    Q_EMIT changed();
    co_return !failure;
}

} // namespace melodeck
