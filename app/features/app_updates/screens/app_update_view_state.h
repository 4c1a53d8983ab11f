#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// What the update card and the settings row read and do: whether updates exist on this
// platform, the installed version, the texts of an offer, the settings row's status, and the
// update, later, skip and check actions with their toasts.
class AppUpdateViewState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool supported READ supported NOTIFY changed)
    Q_PROPERTY(QString installedVersion READ installedVersion NOTIFY changed)
    Q_PROPERTY(QVariantMap settingsRow READ settingsRow NOTIFY changed)
public:
    explicit AppUpdateViewState(QObject *parent = nullptr);

    bool supported() const;
    // `AppVersionInfo.combined` once the version information has loaded; empty before.
    QString installedVersion() const;
    // actionable (the offer or null), message, candidates, icon ("upToDate", "appStore",
    // "unavailable", "available", "other"), spinner, buttonLabel, buttonEnabled.
    QVariantMap settingsRow() const;

    Q_INVOKABLE QString updateTitle(const QVariant &update) const;
    Q_INVOKABLE QString updateDescription(const QVariant &update) const;
    Q_INVOKABLE bool rowStacks(double width, double textScale) const;
    Q_INVOKABLE void update(const QVariant &update);
    Q_INVOKABLE void later(const QVariant &update);
    Q_INVOKABLE void skip(const QVariant &update);
    Q_INVOKABLE void check();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void choose(const QVariant &update, bool skipIt);
};

} // namespace melodeck
