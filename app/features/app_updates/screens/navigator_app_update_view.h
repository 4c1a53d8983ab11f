#pragma once

#include "features/app_updates/application/run_app_update.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace melodeck {

class ProviderContainer;

// The confirmation dialog's answer, handed to the QML helper.
class AppUpdateConfirmAnswer : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void answer(bool confirmed)
    {
        m_confirmed = confirmed;
        Q_EMIT answered();
    }
    bool confirmed() const { return m_confirmed; }

Q_SIGNALS:
    void answered();

private:
    bool m_confirmed = false;
};

// Runs the update action's dialogs and the blocking route on the registry's root navigator,
// through a helper of its own that outlives the card or row that started it.
class NavigatorAppUpdateView final : public AppUpdateActionView
{
public:
    NavigatorAppUpdateView(ProviderContainer &container, QObject *caller);
    ~NavigatorAppUpdateView() override;

    bool mounted() const override;
    void showErrorToast(const QString &message) override;
    QCoro::Task<bool> confirm(QString buttonLabel) override;
    bool pushBlockingRoute(bool progress) override;
    void removeBlockingRoute() override;

private:
    ProviderContainer *m_container;
    QPointer<QObject> m_caller;
    std::unique_ptr<QObject> m_dialogs;
};

} // namespace melodeck
