/*
 * Carries the desktop's settings from the platform reader to the providers that the interface
 * follows. The reader's changed signal makes SystemAccessibilityNotifier copy the new state, and
 * the reduced motion and text scale providers derive their values from that. The user's own switch
 * is a separate notifier backed by a stored preference, joined to the desktop's wish in
 * reducedMotionProvider.
 */
#include "accessibility_settings.h"

#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>
#include <QtGlobal>

#if defined(Q_OS_WIN)
#include "accessibility/windows_desktop_accessibility.h"
#elif defined(Q_OS_LINUX)
#include "accessibility/gnome_desktop_accessibility.h"
#endif

Q_LOGGING_CATEGORY(lcAccessibility, "melodeck.accessibility", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

void DesktopAccessibility::update(DesktopAccessibilityState state)
{
    // Readers may report the same values repeatedly; listeners hear of real changes only. The
    // state is stored before the signal because handlers fetch it through current().
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT changed();
}

const Provider<std::shared_ptr<DesktopAccessibility>> desktopAccessibilityProvider{
    u"desktopAccessibilityProvider"_s, [](Ref &) -> std::shared_ptr<DesktopAccessibility> {
#if defined(Q_OS_WIN)
        return std::make_shared<WindowsDesktopAccessibility>();
#elif defined(Q_OS_LINUX)
        return std::make_shared<GnomeDesktopAccessibility>();
#else
        return std::make_shared<DesktopAccessibility>();
#endif
    }};

const NotifierProvider<SystemAccessibilityNotifier> systemAccessibilityProvider{
    u"systemAccessibilityProvider"_s};

const NotifierProvider<ForceReducedMotionNotifier> forceReducedMotionProvider{
    u"forceReducedMotionProvider"_s};

const Provider<bool> reducedMotionProvider{
    u"reducedMotionProvider"_s, [](Ref &ref) {
        // Either side is enough, so the user's switch can turn animations off but cannot turn them
        // on against the desktop.
        return ref.watch(systemAccessibilityProvider).animationsDisabled ||
               ref.watch(forceReducedMotionProvider);
    }};

const Provider<double> textScaleFactorProvider{
    u"textScaleFactorProvider"_s,
    [](Ref &ref) { return ref.watch(systemAccessibilityProvider).textScaleFactor; }};

SystemAccessibilityNotifier::SystemAccessibilityNotifier(Ref &ref)
    : Notifier<DesktopAccessibilityState>(ref, ref.watch(desktopAccessibilityProvider)->current())
{
    // The base was built with the state held at that moment; this connection brings the later
    // ones. It is cut on dispose, so a reader that lives longer no longer reaches this notifier.
    const auto desktop = ref.watch(desktopAccessibilityProvider);
    const QMetaObject::Connection connection =
        connect(desktop.get(), &DesktopAccessibility::changed, this,
                [this, source = desktop.get()] { setState(source->current()); });
    ref.onDispose([connection] { QObject::disconnect(connection); });
}

// A preference that was never stored counts as not forced.
ForceReducedMotionNotifier::ForceReducedMotionNotifier(Ref &ref)
    : Notifier<bool>(ref, ref.watch(sharedPreferencesProvider)
                              ->getBool(QString::fromLatin1(kPreferenceKey))
                              .value_or(false))
{
}

void ForceReducedMotionNotifier::setForced(bool forced)
{
    // The state changes before the write, so the switch takes effect even when storing throws.
    setState(forced);
    try {
        ref().read(sharedPreferencesProvider)->setBool(QString::fromLatin1(kPreferenceKey), forced);
    } catch (const PreferencesError &error) {
        qCWarning(lcAccessibility) << "Could not store the reduced motion choice:" << error.what();
    }
}

} // namespace melodeck
