#pragma once

#include "components/screen_state.h"
#include "features/setlists/data/setlist_write_fields.h"
#include "features/setlists/screens/form/segmented_entry.h"
#include "models/api/organization_response.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/venue_response.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

// The form that creates a set list or changes its own fields: title, day and time, reminder,
// type and venue, and for a new one its owner (personal or an organisation where the user may
// edit set lists). It saves through the set-list collection; `saved` closes the dialog.
class CreateEditSetlistDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant setlist READ setlist WRITE setSetlist NOTIFY changed)
    Q_PROPERTY(QVariant initialOrganizationId READ initialOrganizationId WRITE
                   setInitialOrganizationId NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(SegmentedEntry *dateEntry READ dateEntry CONSTANT)
    Q_PROPERTY(SegmentedEntry *timeEntry READ timeEntry CONSTANT)
    Q_PROPERTY(SegmentedEntry *reminderEntry READ reminderEntry CONSTANT)
    Q_PROPERTY(bool reminderEnabled READ reminderEnabled WRITE setReminderEnabled NOTIFY changed)
    Q_PROPERTY(int reminderMinutes READ reminderMinutes NOTIFY changed)
    Q_PROPERTY(QString chosenType READ chosenType NOTIFY changed)
    Q_PROPERTY(QVariantList types READ types NOTIFY changed)
    Q_PROPERTY(QVariant chosenVenueId READ chosenVenueId NOTIFY changed)
    // "none" (no organisation chosen), "loading", "failed", "empty" or "loaded".
    Q_PROPERTY(QString venuesState READ venuesState NOTIFY changed)
    Q_PROPERTY(QVariantList venues READ venues NOTIFY changed)
    Q_PROPERTY(bool organizationsLoading READ organizationsLoading NOTIFY changed)
    Q_PROPERTY(bool organizationsFailed READ organizationsFailed NOTIFY changed)
    Q_PROPERTY(QVariantList ownerOptions READ ownerOptions NOTIFY changed)
    Q_PROPERTY(QString ownerLabel READ ownerLabel NOTIFY changed)
    Q_PROPERTY(bool ownerChosen READ ownerChosen NOTIFY changed)
    Q_PROPERTY(bool isPersonalOwner READ isPersonalOwner NOTIFY changed)
    Q_PROPERTY(QVariant selectedOrganization READ selectedOrganization NOTIFY changed)
    // Also while a date is typed: a complete, valid one enables saving before it is committed.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QDate pickerDate READ pickerDate NOTIFY changed)
    Q_PROPERTY(int pickerHour READ pickerHour NOTIFY changed)
    Q_PROPERTY(int pickerMinute READ pickerMinute NOTIFY changed)
public:
    // The owner picker's value for "personal".
    static constexpr int kPersonal = -1;

    explicit CreateEditSetlistDialogState(QObject *parent = nullptr);
    ~CreateEditSetlistDialogState() override;

    QVariant setlist() const;
    void setSetlist(const QVariant &setlist);
    QVariant initialOrganizationId() const;
    void setInitialOrganizationId(const QVariant &id);
    bool isEditing() const { return m_setlist.has_value(); }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    SegmentedEntry *dateEntry() const { return m_date; }
    SegmentedEntry *timeEntry() const { return m_time; }
    SegmentedEntry *reminderEntry() const { return m_reminder; }
    bool reminderEnabled() const { return m_reminderEnabled; }
    void setReminderEnabled(bool enabled);
    int reminderMinutes() const;
    QString chosenType() const;
    QVariantList types() const;
    QVariant chosenVenueId() const;
    QString venuesState() const;
    QVariantList venues() const;
    bool organizationsLoading() const;
    bool organizationsFailed() const;
    QVariantList ownerOptions() const;
    QString ownerLabel() const;
    bool ownerChosen() const { return m_ownerChosen; }
    bool isPersonalOwner() const { return m_isPersonalOwner; }
    QVariant selectedOrganization() const;
    bool canSave() const;
    bool isSaving() const { return m_isSaving; }
    // Where the pickers start: the chosen day (else today) and the chosen time (else 17:00).
    QDate pickerDate() const;
    int pickerHour() const;
    int pickerMinute() const;

    Q_INVOKABLE void chooseType(const QString &wireValue);
    Q_INVOKABLE void tapVenue(qint64 venueId);
    // kPersonal or an organisation id; the chosen venue goes.
    Q_INVOKABLE void pickOwner(const QVariant &value);
    Q_INVOKABLE void pickDate(const QDate &date);
    Q_INVOKABLE void pickTime(int hour, int minute);
    Q_INVOKABLE void pickReminderMinutes(int minutes);
    Q_INVOKABLE void save();
    // The dialog went: a save still running no longer touches it.
    Q_INVOKABLE void dismiss() { m_open = false; }

    SetlistWriteFields fields() const;
    std::optional<qint64> ownerOrganizationId() const { return m_ownerOrganizationId; }

Q_SIGNALS:
    void changed();
    void canSaveChanged();
    void saved();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    static QCoro::Task<void> runSave(QPointer<CreateEditSetlistDialogState> dialog,
                                     QPointer<ProviderContainer> container,
                                     std::optional<qint64> setlistId,
                                     std::optional<qint64> organizationId,
                                     SetlistWriteFields fields);
    void onOrganizations();
    void followVenues();
    std::optional<QList<OrganizationResponse>> organizations() const;

    std::vector<Subscription> m_venueSubscription;
    std::optional<SetlistDetailResponse> m_setlist;
    std::optional<qint64> m_initialOrganizationId;
    QString m_title;
    SegmentedEntry *m_date;
    SegmentedEntry *m_time;
    SegmentedEntry *m_reminder;
    bool m_reminderEnabled = false;
    SetlistType m_type = SetlistType::performance;
    std::optional<qint64> m_venueId;
    std::optional<qint64> m_ownerOrganizationId;
    bool m_isPersonalOwner = false;
    bool m_ownerChosen = false;
    bool m_isSaving = false;
    bool m_open = true;
    bool m_personalScheduled = false;
};

} // namespace melodeck
