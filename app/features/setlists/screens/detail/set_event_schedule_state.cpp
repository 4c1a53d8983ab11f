/*
 * Prepares display texts from a date, a venue id and a song count. The venue is loaded through a
 * provider: follow() subscribes to the current id, and reread() copies the result and emits
 * changed(). The date texts are formatted on each read, so a language switch needs only that
 * signal.
 */
#include "features/setlists/screens/detail/set_event_schedule_state.h"

#include "core/date_formatting.h"
#include "core/qml_ids.h"
#include "features/setlists/screens/detail/setlist_date_texts.h"
#include "localization/translator.h"
#include "organizations/application/organization_venues.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SetEventScheduleState::SetEventScheduleState(QObject *parent) : ScreenState(parent) {}

SetEventScheduleState::~SetEventScheduleState() = default;

QVariant SetEventScheduleState::date() const
{
    return m_date ? QVariant(*m_date) : QVariant();
}

void SetEventScheduleState::setDate(const QVariant &date)
{
    const QDateTime value = date.toDateTime();
    // Undefined or unconvertible input becomes no date, which leaves the date texts empty.
    m_date = value.isValid() ? std::optional(value) : std::nullopt;
    Q_EMIT changed();
}

QVariant SetEventScheduleState::venueId() const
{
    return idToVariant(m_venueId);
}

void SetEventScheduleState::setVenueId(const QVariant &venueId)
{
    const auto id = idFromVariant(venueId);
    if (id == m_venueId)
        return;
    m_venueId = id;
    // Before attachment there is no registry, so this subscribes to nothing; attached() repeats
    // both calls.
    follow();
    reread();
}

void SetEventScheduleState::attached()
{
    follow();
    reread();
}

void SetEventScheduleState::follow()
{
    // Releases the former venue's subscription even when the new id is empty.
    m_venueSubscription = Subscription();
    if (registry() && m_venueId)
        m_venueSubscription = registry()->listen(venueApiProvider(*m_venueId),
                                                 [this](const auto &, const auto &) { reread(); });
}

void SetEventScheduleState::reread()
{
    // Cleared first, so a new venue that is still loading never appears under the former one's
    // name.
    m_venue.reset();
    if (registry() && m_venueId) {
        const auto venue = registry()->read(venueApiProvider(*m_venueId)).valueOrNull();
        // The outer check covers a value not yet loaded, the inner one a loaded but empty result.
        if (venue && *venue)
            m_venue = **venue;
    }
    Q_EMIT changed();
}

QString SetEventScheduleState::monthText() const
{
    return m_date ? toFormattedMonthDayParts(*m_date, Translator::instance().intlLocaleName()).month
                  : QString();
}

QString SetEventScheduleState::dayText() const
{
    return m_date ? toFormattedMonthDayParts(*m_date, Translator::instance().intlLocaleName()).day
                  : QString();
}

QString SetEventScheduleState::yearText() const
{
    // Local time decides the year: 31 December 23:30 UTC at UTC+1 already belongs to the next one.
    return m_date ? QString::number(m_date->toLocalTime().date().year()) : QString();
}

QString SetEventScheduleState::relativeLabel() const
{
    // The registry's clock comes first; the system date serves only until one is attached.
    const QDate today =
        registry() ? registry()->clock().now().toLocalTime().date() : QDate::currentDate();
    return relativeDateLabel(m_date, today);
}

QString SetEventScheduleState::timeText() const
{
    return hasExplicitTime(m_date)
               ? toFormattedTime(*m_date, Translator::instance().intlLocaleName())
               : QString();
}

QString SetEventScheduleState::songCountText() const
{
    return m_songCount >= 0 ? Tr::plural(u"songbook.songs_count"_s, m_songCount) : QString();
}

QString SetEventScheduleState::venueLine() const
{
    if (m_venue)
        return m_venue->name();
    // An id without venue data shows the ellipsis, whether loading, failed or empty; the "no
    // venue" text needs a missing id.
    return m_venueId ? u"…"_s : Tr::t(u"sets.no_venue"_s);
}

QString SetEventScheduleState::address() const
{
    return m_venue ? m_venue->address().value_or(QString()).trimmed() : QString();
}

} // namespace melodeck
