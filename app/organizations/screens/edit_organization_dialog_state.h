#pragma once

#include "registry/provider_container.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The edit dialog: name, type and logo of the organisation it was opened with, which stays
// the reference for what changed. The update goes first, the logo step only after it
// succeeded; a failure leaves everything pending so that a second save repeats both.
class EditOrganizationDialogState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantMap organization READ organization WRITE setOrganization NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(bool logoRemoved READ logoRemoved NOTIFY changed)
    Q_PROPERTY(bool hasPickedLogo READ hasPickedLogo NOTIFY changed)
    Q_PROPERTY(QString pickedLogoUrl READ pickedLogoUrl NOTIFY changed)
    Q_PROPERTY(QString currentLogoUrl READ currentLogoUrl NOTIFY changed)
    Q_PROPERTY(bool canRemoveLogo READ canRemoveLogo NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
public:
    explicit EditOrganizationDialogState(QObject *parent = nullptr) : QObject(parent) {}

    QVariantMap organization() const { return m_organization; }
    void setOrganization(const QVariantMap &organization);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString type() const { return m_type; }
    void setType(const QString &type);
    bool logoRemoved() const { return m_logoRemoved; }
    bool hasPickedLogo() const { return !m_pickedBytes.isEmpty(); }
    // The picked image as a data address the preview can show.
    QString pickedLogoUrl() const;
    // The logo of the organisation as the cached list knows it now.
    QString currentLogoUrl() const;
    bool canRemoveLogo() const;
    bool hasChanges() const;
    bool canSave() const { return hasChanges() && !m_name.trimmed().isEmpty(); }
    bool submitting() const { return m_submitting; }
    QString nameError() const { return m_nameError; }

    Q_INVOKABLE void pickLogo(const QByteArray &bytes, const QString &fileName);
    Q_INVOKABLE void removeLogo();
    Q_INVOKABLE void submit() { save(); }
    QCoro::Task<void> save();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void saved();

private:
    qint64 organizationId() const;
    QString referenceLogoUrl() const;

    QPointer<ProviderContainer> m_container;
    std::vector<Subscription> m_subscriptions;
    QVariantMap m_organization;
    QString m_name;
    QString m_type;
    QByteArray m_pickedBytes;
    QString m_pickedFileName;
    bool m_logoRemoved = false;
    bool m_submitting = false;
    QString m_nameError;
};

} // namespace melodeck
