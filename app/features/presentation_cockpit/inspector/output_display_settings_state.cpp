/*
 * Lets the operator switch automatic placement of the output window on or off and pick its
 * display, storing both in the output preferences. Picking takes two steps: chooseDisplay searches
 * and emits the offer, then pickDisplay or pickCancelled ends it. The busy flag spans that whole
 * exchange and blocks a second operation meanwhile. Preference changes come back through a
 * subscription that emits `changed`.
 */
#include "features/presentation_cockpit/inspector/output_display_settings_state.h"

#include "components/app_toast_notifier.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/output/presentation_output_preferences.h"
#include "features/lyrics_presentation/presentation_display_texts.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
Q_LOGGING_CATEGORY(lcOutputDisplaySettings, "melodeck.presentation.output_settings", QtInfoMsg)
}

OutputDisplaySettingsState::OutputDisplaySettingsState(QObject *parent) : ScreenState(parent) {}

void OutputDisplaySettingsState::attached()
{
    m_preferences =
        registry()->subscribe(presentationOutputPreferencesProvider, [this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

void OutputDisplaySettingsState::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT changed();
}

bool OutputDisplaySettingsState::automatic() const
{
    return registry() && registry()->read(presentationOutputPreferencesProvider).automatic;
}

QString OutputDisplaySettingsState::displayLabel() const
{
    // A name that is unset and one that is empty are treated alike: both show the label for
    // automatic choice.
    const QString name = registry() ? registry()
                                          ->read(presentationOutputPreferencesProvider)
                                          .displayName.value_or(QString())
                                    : QString();
    return name.isEmpty() ? Tr::t(u"presentation.output_display_automatic"_s) : name;
}

void OutputDisplaySettingsState::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT changed();
}

PresentationOutputDisplays OutputDisplaySettingsState::discover() const
{
    const auto service = registry()->read(presentationOutputDisplayServiceProvider);
    // The provider holds a function, called at each search, so the displays are judged from where
    // the control window is now.
    const PresentationControlWindowBounds control =
        registry()->read(presentationControlWindowBoundsProvider)();
    return service->discover(control.bounds, control.devicePixelRatio, control.desktop);
}

void OutputDisplaySettingsState::notice(const QString &key)
{
    registry()->notifier(appToastProvider).showNotificationToast(Tr::t(key));
}

void OutputDisplaySettingsState::setAutomatic(bool on)
{
    if (!registry() || !interactive())
        return;
    setBusy(true);
    if (on) {
        try {
            // The result is dropped; the call serves to find out whether a search works at all. If
            // it throws, the method leaves before the preference is written.
            discover();
        } catch (const std::exception &error) {
            qCWarning(lcOutputDisplaySettings) << "display discovery failed:" << error.what();
            notice(u"presentation.display_detection_failed"_s);
            setBusy(false);
            return;
        }
    }
    // Tested again because setBusy has emitted `changed`, and a handler may have disabled the
    // settings since the first test.
    if (m_enabled)
        registry()->notifier(presentationOutputPreferencesProvider).setAutomatic(on);
    setBusy(false);
}

void OutputDisplaySettingsState::chooseDisplay()
{
    // A display can be picked only while placement is automatic.
    if (!registry() || !interactive() || !automatic())
        return;
    setBusy(true);
    try {
        // Kept in a member because pickDisplay later gets just an id and needs the whole display
        // for the preferences.
        m_offered = discover().outputDisplays();
    } catch (const std::exception &error) {
        qCWarning(lcOutputDisplaySettings) << "display discovery failed:" << error.what();
        notice(u"presentation.display_detection_failed"_s);
        setBusy(false);
        return;
    }
    // Ends busy here, as no offer goes out and so no answer would come to end it.
    if (m_offered.isEmpty()) {
        notice(u"presentation.no_external_display"_s);
        setBusy(false);
        return;
    }
    QVariantList options;
    for (const PresentationOutputDisplay &display : std::as_const(m_offered)) {
        options.append(
            QVariantMap{{u"value"_s, display.id}, {u"label"_s, presentationDisplayLabel(display)}});
    }
    // Busy stays on after this signal. The view must answer with pickDisplay or pickCancelled, or
    // both controls remain blocked. The second argument is empty when no display is stored.
    Q_EMIT displaysOffered(
        options,
        registry()->read(presentationOutputPreferencesProvider).displayId.value_or(QString()));
}

void OutputDisplaySettingsState::pickDisplay(const QString &id)
{
    // Without a running operation there is no offer to answer, so a late or repeated answer is
    // dropped.
    if (!m_busy)
        return;
    // The settings may have been disabled or switched from automatic while the picker was open;
    // the choice is then dropped, but the exchange still ends below.
    if (m_enabled && automatic()) {
        for (const PresentationOutputDisplay &display : std::as_const(m_offered)) {
            // Only an id from the last offer is stored; an unknown one changes no preference.
            if (display.id == id) {
                registry()->notifier(presentationOutputPreferencesProvider).selectDisplay(display);
                break;
            }
        }
    }
    m_offered.clear();
    setBusy(false);
}

void OutputDisplaySettingsState::pickCancelled()
{
    if (!m_busy)
        return;
    m_offered.clear();
    setBusy(false);
}

} // namespace melodeck
