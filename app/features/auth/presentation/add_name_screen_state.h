#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The add-name screen's state: both names typed, saved trimmed, then the signed-in root;
// it also hands over by itself once the current user has both names.
class AddNameScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
public:
    explicit AddNameScreenState(QObject *parent = nullptr) : QObject(parent) {}

    QString firstName() const { return m_firstName; }
    // Typed names get word capitalisation, as a phone keyboard would give them.
    void setFirstName(const QString &typed);
    QString lastName() const { return m_lastName; }
    void setLastName(const QString &typed);
    bool saving() const { return m_saving; }
    bool canContinue() const;

    Q_INVOKABLE void save() { continueToApp(); }
    QCoro::Task<void> continueToApp();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void redirectIfProfileComplete();

    QPointer<ProviderContainer> m_container;
    std::vector<Subscription> m_subscriptions;
    QString m_firstName;
    QString m_lastName;
    bool m_saving = false;
    bool m_redirectScheduled = false;
};

} // namespace melodeck
