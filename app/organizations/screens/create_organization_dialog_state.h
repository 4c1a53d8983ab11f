#pragma once

#include "organizations/screens/organization_form_state.h"

namespace melodeck {

// The create dialog: a name and a type (a band unless chosen), created trimmed. The dialog
// closes on `created`; a failure leaves it open with its inputs.
class CreateOrganizationDialogState : public OrganizationFormState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    explicit CreateOrganizationDialogState(QObject *parent = nullptr);

    bool canSubmit() const { return !name().trimmed().isEmpty() && !submitting(); }

    Q_INVOKABLE void submit() { create(); }
    QCoro::Task<void> create();

Q_SIGNALS:
    void created();
};

} // namespace melodeck
