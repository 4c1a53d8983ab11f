#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The add-name screen's state: both names typed, saved trimmed, then the signed-in root;
// it also hands over by itself once the current user has both names.
class AddNameScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
public:
    explicit AddNameScreenState(QObject *parent = nullptr) : ScreenState(parent) {}

    QString firstName() const { return m_firstName; }
    // Typed names get word capitalisation, as a phone keyboard would give them.
    void setFirstName(const QString &typed);
    QString lastName() const { return m_lastName; }
    void setLastName(const QString &typed);
    bool saving() const { return m_saving; }
    bool canContinue() const;

    Q_INVOKABLE void save() { continueToApp(); }
    QCoro::Task<void> continueToApp();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void redirectIfProfileComplete();

    QString m_firstName;
    QString m_lastName;
    bool m_saving = false;
    bool m_redirectScheduled = false;
};

} // namespace melodeck
