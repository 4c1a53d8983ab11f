/*
 * Turns the session log of one set list into the status, message and entries that the screen binds
 * to. Nothing is followed until the state is attached; from then on, follow subscribes to the log
 * and to access losses, and a new set list id replaces both subscriptions. Every change of the log
 * runs through recompute, which rebuilds all the shown values from the provider. A refresh
 * invalidates the provider, and recompute reports its end.
 */
#include "live_setlist_audit_screen_state.h"

#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/live/application/live_audit_texts.h"
#include "features/live/application/live_setlist_audit.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace melodeck {

QString liveAuditIconGroupName(LiveAuditIconGroup group)
{
    switch (group) {
    case LiveAuditIconGroup::sessionStarted:
        return u"sessionStarted"_s;
    case LiveAuditIconGroup::sessionEnded:
        return u"sessionEnded"_s;
    case LiveAuditIconGroup::participantJoined:
        return u"participantJoined"_s;
    case LiveAuditIconGroup::participantLeft:
        return u"participantLeft"_s;
    case LiveAuditIconGroup::leadership:
        return u"leadership"_s;
    case LiveAuditIconGroup::currentSong:
        return u"currentSong"_s;
    case LiveAuditIconGroup::setlistSongs:
        return u"setlistSongs"_s;
    case LiveAuditIconGroup::pause:
        return u"pause"_s;
    case LiveAuditIconGroup::generic:
        // Leaves the switch for the shared return, which also gives "generic" for a value outside
        // the enumerators.
        break;
    }
    return u"generic"_s;
}

QVariantMap liveAuditEntryView(const LiveSessionAuditEntry &entry)
{
    return {{u"id"_s, entry.id()},
            {u"label"_s, liveAuditLabel(entry)},
            {u"iconGroup"_s, liveAuditIconGroupName(liveAuditIconGroup(entry))},
            {u"metaLine"_s, liveAuditMetaLine(entry)},
            {u"summary"_s, liveAuditSummary(entry)}};
}

LiveSetlistAuditScreenState::LiveSetlistAuditScreenState(QObject *parent) : ScreenState(parent) {}

LiveSetlistAuditScreenState::~LiveSetlistAuditScreenState() = default;

void LiveSetlistAuditScreenState::setSetlistId(qint64 setlistId)
{
    // Setting the same id again must not tear down the subscriptions and build them anew.
    if (m_setlistId == setlistId)
        return;
    m_setlistId = setlistId;
    emit setlistIdChanged();
    // An id set before attachment is only stored; attached then calls follow with it.
    if (m_completed)
        follow();
}

void LiveSetlistAuditScreenState::attached()
{
    m_completed = true;
    follow();
}

void LiveSetlistAuditScreenState::follow()
{
    // Cleared first, so the log of the former set list no longer triggers recompute.
    m_subscriptions.clear();
    if (!registry() || m_setlistId <= 0)
        return;
    ProviderContainer &container = *registry();
    m_subscriptions.push_back(container.listen(
        liveSetlistAuditProvider(m_setlistId), [this](const auto &, const auto &) { recompute(); },
        false));
    // Copied for the callback, so the loss is checked against the set list this subscription was
    // made for, not against a later value of the member.
    const qint64 setlistId = m_setlistId;
    QPointer<LiveSetlistAuditScreenState> self(this);
    m_subscriptions.push_back(
        listenForAccessLoss(container, [self, setlistId](const OrganizationAccessLoss &loss) {
            if (!loss.affectsSetlist(setlistId))
                return;
            // After the current frame, and only while the screen is still there.
            QTimer::singleShot(0, self, [self] {
                if (self)
                    emit self->closeRequested();
            });
        }));
    // Shows the log's present state at once instead of waiting for its next change.
    recompute();
}

void LiveSetlistAuditScreenState::recompute()
{
    if (!registry())
        return;
    const AsyncValue<QList<LiveSessionAuditEntry>> value =
        registry()->read(liveSetlistAuditProvider(m_setlistId));
    QString status;
    QString message;
    QVariantList entries;
    // Tested before the value, so an error is shown even if the AsyncValue still carries entries.
    if (value.hasError()) {
        status = u"error"_s;
        const QString fallback = Tr::t(u"sets.live_audit_load_error"_s);
        message = buildApiErrorMessage(value.error(), fallback, appTextLookup());
    } else if (!value.hasValue()) {
        status = u"loading"_s;
    } else {
        for (const LiveSessionAuditEntry &entry : value.value())
            entries.append(liveAuditEntryView(entry));
        status = entries.isEmpty() ? u"empty"_s : u"entries"_s;
    }
    // All three are set before the signal, so a binding never sees a new status with old entries.
    m_status = status;
    m_errorMessage = message;
    m_entries = entries;
    emit changed();
    if (m_refreshing && !value.isLoading()) {
        // Cleared before the signal, so a handler that calls refresh again starts a new round
        // whose flag is not wiped here.
        m_refreshing = false;
        emit refreshed();
    }
}

void LiveSetlistAuditScreenState::refresh()
{
    if (!registry() || m_setlistId <= 0) {
        // With nothing to load, the end is reported at once, so a screen waiting for it does not
        // hang.
        emit refreshed();
        return;
    }
    // Set before the invalidation, so a recompute triggered by it already knows that a refresh is
    // running.
    m_refreshing = true;
    registry()->invalidate(liveSetlistAuditProvider(m_setlistId));
    recompute();
}

} // namespace melodeck
