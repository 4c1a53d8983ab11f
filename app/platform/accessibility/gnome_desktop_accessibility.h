#pragma once

#include "accessibility_settings.h"

#include <QByteArray>
#include <QDBusVariant>
#include <QVariant>

#include <optional>

namespace melodeck {

// GNOME's org.gnome.desktop.interface `enable-animations`, asked of the settings portal
// (which also reports changes), else once of `gsettings`. Both answer asynchronously, so
// start-up never waits; until an answer comes, or when neither can answer, animations
// stay on. The text scale stays 1.0.
class GnomeDesktopAccessibility final : public DesktopAccessibility
{
    Q_OBJECT
public:
    explicit GnomeDesktopAccessibility(QObject *parent = nullptr);

    // `gsettings get` prints "true" or "false"; anything else is unreadable.
    static std::optional<bool> parseGsettingsBool(const QByteArray &output);
    // The portal wraps the value in one or more variants.
    static std::optional<bool> parsePortalValue(const QVariant &value);

private Q_SLOTS:
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void askPortal();
    void askGsettings();
    void applyAnimationsEnabled(bool enabled);
};

} // namespace melodeck
