#pragma once

#include "components/screen_state.h"
#include "models/api/venue_response.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The when-and-where of a set: the date medallion's parts, the relative day, the time, the
// song count and the venue line with its address. It follows the venue.
class SetEventScheduleState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // A QDateTime, or undefined for an unscheduled set.
    Q_PROPERTY(QVariant date READ date WRITE setDate NOTIFY changed)
    Q_PROPERTY(QVariant venueId READ venueId WRITE setVenueId NOTIFY changed)
    // Below 0: no song-count line.
    Q_PROPERTY(int songCount MEMBER m_songCount NOTIFY changed)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY changed)
    Q_PROPERTY(QString monthText READ monthText NOTIFY changed)
    Q_PROPERTY(QString dayText READ dayText NOTIFY changed)
    Q_PROPERTY(QString yearText READ yearText NOTIFY changed)
    Q_PROPERTY(QString relativeLabel READ relativeLabel NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString songCountText READ songCountText NOTIFY changed)
    Q_PROPERTY(QString venueLine READ venueLine NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
public:
    explicit SetEventScheduleState(QObject *parent = nullptr);
    ~SetEventScheduleState() override;

    QVariant date() const;
    void setDate(const QVariant &date);
    QVariant venueId() const;
    void setVenueId(const QVariant &venueId);
    bool hasDate() const { return m_date.has_value(); }
    QString monthText() const;
    QString dayText() const;
    QString yearText() const;
    QString relativeLabel() const;
    QString timeText() const;
    QString songCountText() const;
    QString venueLine() const;
    QString address() const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void follow();
    void reread();

    Subscription m_venueSubscription;
    std::optional<QDateTime> m_date;
    std::optional<qint64> m_venueId;
    std::optional<VenueResponse> m_venue;
    int m_songCount = -1;
};

} // namespace melodeck
