#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <exception>

namespace melodeck {

// Decides once, at start-up, where the user goes: the login screen, the add-name screen
// or the main screen, shown in the start screen's own place; or an error view with a
// retry. Only the newest decision may change what is shown or remove the splash.
class AppStartScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QUrl resolvedScreen READ resolvedScreen NOTIFY changed)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    explicit AppStartScreenState(QObject *parent = nullptr) : ScreenState(parent) {}

    bool loading() const { return m_loading; }
    QUrl resolvedScreen() const { return m_resolvedScreen; }
    QString errorTitle() const;
    QString errorMessage() const;

    // The error view's action: the session and the user load afresh, then a new decision.
    Q_INVOKABLE void retry();
    QCoro::Task<void> resolveStartup();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void finishResolve(int generation, const QUrl &screen, std::exception_ptr error = nullptr);

    bool m_loading = true;
    QUrl m_resolvedScreen;
    std::exception_ptr m_error;
    int m_generation = 0;
};

} // namespace melodeck
