#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The create dialog: a name and a type (a band unless chosen), created trimmed. The dialog
// closes on `created`; a failure leaves it open with its inputs.
class CreateOrganizationDialogState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
public:
    explicit CreateOrganizationDialogState(QObject *parent = nullptr) : QObject(parent) {}

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString type() const { return m_type; }
    void setType(const QString &type);
    bool submitting() const { return m_submitting; }
    bool canSubmit() const { return !m_name.trimmed().isEmpty() && !m_submitting; }
    // Shown once a submit met a blank name.
    QString nameError() const { return m_nameError; }

    Q_INVOKABLE void submit() { create(); }
    QCoro::Task<void> create();

    void classBegin() override {}
    void componentComplete() override { m_container = registryOf(); }

Q_SIGNALS:
    void changed();
    void created();

private:
    QPointer<ProviderContainer> registryOf();

    QPointer<ProviderContainer> m_container;
    QString m_name;
    QString m_type = QStringLiteral("BAND");
    bool m_submitting = false;
    QString m_nameError;
};

} // namespace melodeck
