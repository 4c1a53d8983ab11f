#pragma once

#include "async/clock_timer.h"
#include "async/shared_run.h"
#include "features/presentation_media/data/presentation_settings_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace melodeck {

class LyricsPresentationNotifier;

// What the settings status row shows of the synchronisation.
struct PresentationSettingsState
{
    bool loaded = false;
    bool isSaving = false;
    bool hasPendingEdits = false;
    std::optional<QString> source;
    // The last load or save failure; none after a success.
    std::exception_ptr error;
    // Grows each time the service replaced an unusable background image.
    int backgroundFallbackCount = 0;

    bool operator==(const PresentationSettingsState &) const = default;
};

// Keeps one set list's presentation settings in step with the service: the presentation's
// settings edits are collected for a second and sent together (one save at a time; edits that
// arrive meanwhile go out right after it), rejected values are rolled back to the service's,
// an aspect ratio the venue owns goes to the venue, and the service's settings are applied on
// load. Loads, flushes and actions are single-flight: later callers share the running one.
class PresentationSettingsController : public Notifier<PresentationSettingsState>
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool hasPendingEdits READ hasPendingEdits NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString source READ source NOTIFY stateChanged)
    Q_PROPERTY(int backgroundFallbackCount READ backgroundFallbackCount NOTIFY stateChanged)
public:
    PresentationSettingsController(Ref &ref, qint64 setlistId);

    bool loaded() const { return state().loaded; }
    bool isSaving() const { return state().isSaving; }
    bool hasPendingEdits() const { return state().hasPendingEdits; }
    bool failed() const { return bool(state().error); }
    QString source() const { return state().source.value_or(QString()); }
    int backgroundFallbackCount() const { return state().backgroundFallbackCount; }

    // Never throws: a failure is published as the error.
    QCoro::Task<void> load();
    // True when every pending edit was accepted, or rejected and rolled back.
    QCoro::Task<bool> flush();
    // Back to the inherited settings; false when refused (edit mode, another action) or failed.
    QCoro::Task<bool> reset();
    // The current settings become the organisation's defaults.
    QCoro::Task<bool> saveOrganization(qint64 organizationId);
    // After another user changed the settings: waits for a running action and save, then loads.
    QCoro::Task<void> refreshRemote();
    // The status row's retry: flush once loaded, else load.
    Q_INVOKABLE void retry();

    void edited(const PresentationSettingsMap &edit);

private:
    // A run that callers share, with its answer.
    struct SharedFlag
    {
        std::shared_ptr<SharedRun> run;
        std::shared_ptr<bool> result;
    };

    QCoro::Task<void> runLoad();
    QCoro::Task<bool> runFlush();
    QCoro::Task<bool> runAction(std::function<QCoro::Task<void>()> action);
    QCoro::Task<void> waitFor(std::shared_ptr<SharedRun> run);
    // The body sent (changed in place by the venue rule); throws the request's failure.
    QCoro::Task<PresentationSettingsResponse> send(PresentationSettingsMap body);
    void rollBack(const QList<nlohmann::ordered_json> &errors);
    void apply(const PresentationSettingsMap &settings, const PresentationSettingsMap &resolved);
    PresentationSettingsMap snapshot() const;
    std::optional<qint64> setlistOrganizationId() const;
    void refreshVenueId();
    void publishSync();

    qint64 m_setlistId;
    LyricsPresentationNotifier *m_presentation = nullptr;
    ClockTimer m_flushTimer;
    PresentationSettingsMap m_pending = PresentationSettingsMap::object();
    PresentationSettingsMap m_inFlight = PresentationSettingsMap::object();
    std::optional<PresentationSettingsMap> m_migratedLocalSettings;
    std::optional<PresentationSettingsResponse> m_reply;
    std::optional<qint64> m_venueId;
    bool m_saving = false;
    bool m_actionFlushing = false;
    std::exception_ptr m_error;
    int m_fallbackCount = 0;
    std::shared_ptr<SharedRun> m_load;
    SharedFlag m_flush;
    SharedFlag m_action;
};

extern const NotifierFamily<qint64, PresentationSettingsController>
    presentationSettingsControllerProvider;

} // namespace melodeck
