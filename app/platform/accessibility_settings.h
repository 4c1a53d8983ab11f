#pragma once

#include "registry/provider.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// What the desktop asks of motion and text size.
struct DesktopAccessibilityState
{
    bool animationsDisabled = false;
    double textScaleFactor = 1.0;

    bool operator==(const DesktopAccessibilityState &) const = default;
};

// The desktop's accessibility settings, followed while the program runs. The base
// reports the defaults (animations on, text at 1.0): desktops without such settings
// use it as it is; the Linux and Windows layers read theirs and call update().
class DesktopAccessibility : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    DesktopAccessibilityState current() const { return m_state; }

Q_SIGNALS:
    void changed();

protected:
    void update(DesktopAccessibilityState state);

private:
    DesktopAccessibilityState m_state;
};

// The desktop's settings as a state holder, so providers can watch them.
class SystemAccessibilityNotifier : public Notifier<DesktopAccessibilityState>
{
    Q_OBJECT
public:
    explicit SystemAccessibilityNotifier(Ref &ref);
};

// The user's choice to turn animations off whatever the desktop says (a preference).
class ForceReducedMotionNotifier : public Notifier<bool>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool forced READ forced WRITE setForced NOTIFY stateChanged)
public:
    static constexpr const char *kPreferenceKey = "force_reduced_motion";

    explicit ForceReducedMotionNotifier(Ref &ref);
    bool forced() const { return state(); }
    // Stores the choice; a failed write is logged and the choice holds for this run.
    void setForced(bool forced);
};

// The platform's reader (GNOME's setting on Linux, the system parameters on Windows).
extern const Provider<std::shared_ptr<DesktopAccessibility>> desktopAccessibilityProvider;
extern const NotifierProvider<SystemAccessibilityNotifier> systemAccessibilityProvider;
extern const NotifierProvider<ForceReducedMotionNotifier> forceReducedMotionProvider;

// Whether animations run with duration 0: the desktop disables them or the user forces it.
extern const Provider<bool> reducedMotionProvider;
// The desktop's text scale (1.0 where it has none).
extern const Provider<double> textScaleFactorProvider;

} // namespace melodeck
