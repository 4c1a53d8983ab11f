/*
 * Holds the form behind a dialog that creates a set list or edits one. Setters and pickers write
 * plain members and three segmented entries and then emit `changed`, which the constructor chains
 * to `canSaveChanged`. Once attached, the state follows the organisations provider and, for an
 * organisation owner, the venues of that organisation. The owner is spread over a personal flag,
 * an organisation id and a chosen flag, which must stay in step. `save` takes over typed text,
 * copies the fields and passes them to a static coroutine that reaches the dialog again through a
 * guarded pointer.
 */
#include "features/setlists/screens/form/create_edit_setlist_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/api_image.h"
#include "core/date_formatting.h"
#include "core/qml_ids.h"
#include "core/state_error.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/screens/form/segmented_entry.h"
#include "features/setlists/screens/setlist_variants.h"
#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_venues.h"
#include "organizations/application/workspace_scope_chip.h"
#include "organizations/screens/organization_initials.h"
#include "organizations/screens/profile_refresh.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// types() offers the choices in this order.
constexpr SetlistType kTypes[] = {SetlistType::performance,   SetlistType::rehearsal,
                                  SetlistType::studioSession, SetlistType::recording,
                                  SetlistType::workshop,      SetlistType::practice};

QVariantMap organizationOption(const OrganizationResponse &organization, bool ticked)
{
    // The URL is dereferenced only when hasApiImage accepts it; otherwise the option carries an
    // empty string.
    const bool image = hasApiImage(organization.imageUrl());
    return {{u"value"_s, organization.id()},
            {u"label"_s, organization.name()},
            // The owner selector draws the initial of `name`.
            {u"name"_s, organization.name()},
            {u"personal"_s, false},
            {u"imageUrl"_s, image ? organization.imageUrl()->trimmed() : QString()},
            {u"initial"_s, OrganizationInitials::initial(organization.name())},
            {u"ticked"_s, ticked}};
}

} // namespace

// The entries are child objects of this state, so the raw pointers stay valid for its whole life
// and need no delete.
CreateEditSetlistDialogState::CreateEditSetlistDialogState(QObject *parent)
    : ScreenState(parent), m_date(new SegmentedEntry(SegmentedEntry::Date, this)),
      m_time(new SegmentedEntry(SegmentedEntry::Time, this)),
      m_reminder(new SegmentedEntry(SegmentedEntry::Reminder, this))
{
    // Matches m_reminderEnabled, which starts as false; setSetlist and setReminderEnabled change
    // both together.
    m_reminder->setEnabled(false);
    for (SegmentedEntry *entry : {m_date, m_time, m_reminder})
        connect(entry, &SegmentedEntry::committed, this, &CreateEditSetlistDialogState::changed);
    // Saving depends on title and owner too, so each `changed` also asks for canSave again.
    connect(this, &CreateEditSetlistDialogState::changed, this,
            &CreateEditSetlistDialogState::canSaveChanged);
    // canSave looks at the date as shown, which moves with typing before `committed` comes.
    // Without this connection and the next, the save button would lag behind the text.
    connect(m_date, &SegmentedEntry::textChanged, this,
            &CreateEditSetlistDialogState::canSaveChanged);
    connect(m_date, &SegmentedEntry::stateChanged, this,
            &CreateEditSetlistDialogState::canSaveChanged);
}

CreateEditSetlistDialogState::~CreateEditSetlistDialogState() = default;

QVariant CreateEditSetlistDialogState::setlist() const
{
    return m_setlist ? QVariant::fromValue(*m_setlist) : QVariant();
}

void CreateEditSetlistDialogState::setSetlist(const QVariant &setlist)
{
    // A value that yields no set list clears m_setlist, so isEditing turns false, but leaves the
    // form fields as they were.
    m_setlist = setlistDetailFromVariant(setlist);
    if (m_setlist) {
        m_title = m_setlist->title();
        if (const auto &date = m_setlist->performanceDate()) {
            // Day and hour are taken in local time, the same zone in which fields() puts them
            // together again.
            const QDateTime local = date->toLocalTime();
            m_date->setDate(local.date());
            // Seconds are dropped. A date that hasTimeOfDay turns down leaves the time unset, and
            // fields() writes an unset time as 0:00.
            m_time->setTime(hasTimeOfDay(local)
                                ? std::optional(QTime(local.time().hour(), local.time().minute()))
                                : std::nullopt);
        }
        m_venueId = m_setlist->venueId();
        m_reminderEnabled = m_setlist->reminderMinutesBefore().has_value();
        // Without a stored reminder the entry is preset to 60 minutes but stays disabled, so
        // turning the reminder on starts from one hour.
        m_reminder->setMinutes(int(m_setlist->reminderMinutesBefore().value_or(60)));
        m_reminder->setEnabled(m_reminderEnabled);
        m_ownerOrganizationId = m_setlist->organizationId();
        m_isPersonalOwner = !m_setlist->organizationId();
        // Marks the owner as settled, which keeps onOrganizations from scheduling the personal
        // default.
        m_ownerChosen = true;
        m_type = m_setlist->setType();
    }
    Q_EMIT changed();
}

QVariant CreateEditSetlistDialogState::initialOrganizationId() const
{
    return m_initialOrganizationId ? QVariant(*m_initialOrganizationId) : QVariant();
}

void CreateEditSetlistDialogState::setInitialOrganizationId(const QVariant &id)
{
    m_initialOrganizationId = idFromVariant(id);
    // A set list brings its own owner, whichever property is set first: this test covers a set
    // list that is already there, and setSetlist overwrites the owner when it comes later.
    if (!isEditing() && m_initialOrganizationId) {
        m_isPersonalOwner = *m_initialOrganizationId == kPersonal;
        m_ownerOrganizationId = m_isPersonalOwner ? std::nullopt : m_initialOrganizationId;
        m_ownerChosen = true;
    }
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::attached()
{
    // The entry keeps the callback below, so it holds a guarded pointer and falls back to the
    // system date once the container is gone.
    const QPointer<ProviderContainer> container = registry();
    m_date->setToday([container] {
        return container ? container->clock().now().toLocalTime().date() : QDate::currentDate();
    });
    keep(
        registry()->subscribe(editableSetlistOrganizationsProvider, [this] { onOrganizations(); }));
    // Neither setSetlist nor setInitialOrganizationId subscribes to venues, so an owner set by
    // them before attachment is followed from here.
    followVenues();
    // Looks at a list that is already loaded now, rather than at its next change.
    onOrganizations();
    // Rights given elsewhere since the last look (an invitation accepted, set-list editing
    // granted) reach the owner choice while the dialog is open.
    if (!isEditing()) {
        auto refreshing = refreshOrganizationAccess(*registry());
        static_cast<void>(refreshing);
    }
}

// Empty both before attachment and while the provider has no value, so onOrganizations can tell a
// list not yet loaded from one that is loaded and has no entries.
std::optional<QList<OrganizationResponse>> CreateEditSetlistDialogState::organizations() const
{
    if (!registry())
        return std::nullopt;
    return registry()->read(editableSetlistOrganizationsProvider).valueOrNull();
}

void CreateEditSetlistDialogState::onOrganizations()
{
    const std::optional<QList<OrganizationResponse>> list = organizations();
    // The personal default applies only while nobody has settled the owner. A list still loading
    // does not trigger it, and m_personalScheduled is never reset, so it is scheduled at most
    // once.
    const bool noOwner = !m_ownerChosen && !m_isPersonalOwner && !m_ownerOrganizationId;
    if (list && list->isEmpty() && noOwner && !m_personalScheduled && registry()) {
        // Nowhere else to save: personal, once the frame that shows the list is done.
        m_personalScheduled = true;
        const QPointer<CreateEditSetlistDialogState> self(this);
        // By the time this runs the dialog may be destroyed or dismissed, or the user may have
        // picked an owner, so each condition is tested again before the default is written.
        registry()->scheduler().afterFrame([self] {
            if (!self || !self->m_open || self->m_ownerChosen || self->m_isPersonalOwner ||
                self->m_ownerOrganizationId)
                return;
            self->m_isPersonalOwner = true;
            self->m_ownerChosen = true;
            Q_EMIT self->changed();
        });
    }
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::followVenues()
{
    // The former owner's subscription goes first in every case, so a switch to personal ends with
    // none.
    m_venueSubscription.clear();
    if (registry() && m_ownerOrganizationId && !m_isPersonalOwner) {
        m_venueSubscription.push_back(registry()->subscribe(
            venuesByOrgApiProvider(*m_ownerOrganizationId), [this] { Q_EMIT changed(); }));
    }
}

void CreateEditSetlistDialogState::setTitle(const QString &title)
{
    // An unchanged title emits nothing, which spares the bindings a pointless round.
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::setReminderEnabled(bool enabled)
{
    if (enabled == m_reminderEnabled)
        return;
    // The minutes stay for when it is turned on again.
    m_reminderEnabled = enabled;
    // The entry only mirrors the flag. fields() goes by the flag, so the minutes kept in a
    // disabled entry are not written.
    m_reminder->setEnabled(enabled);
    Q_EMIT changed();
}

int CreateEditSetlistDialogState::reminderMinutes() const
{
    return m_reminder->minutes();
}

QString CreateEditSetlistDialogState::chosenType() const
{
    return wireForm(m_type);
}

// Labels are translated on each read; languageSwitched emits `changed`, so they are read again in
// the new language.
QVariantList CreateEditSetlistDialogState::types() const
{
    QVariantList list;
    for (const SetlistType type : kTypes)
        list.append(QVariantMap{{u"value"_s, wireForm(type)}, {u"label"_s, Tr::t(labelKey(type))}});
    return list;
}

QVariant CreateEditSetlistDialogState::chosenVenueId() const
{
    return m_venueId ? QVariant(*m_venueId) : QVariant();
}

QString CreateEditSetlistDialogState::venuesState() const
{
    if (!registry() || !m_ownerOrganizationId || m_isPersonalOwner)
        return u"none"_s;
    const AsyncValue<QList<VenueResponse>> venues =
        registry()->read(venuesByOrgApiProvider(*m_ownerOrganizationId));
    // The error is tested before the value, so a failure wins over venues that may still be held.
    if (venues.hasError())
        return u"failed"_s;
    if (!venues.valueOrNull())
        return u"loading"_s;
    return venues.valueOrNull()->isEmpty() ? u"empty"_s : u"loaded"_s;
}

QVariantList CreateEditSetlistDialogState::venues() const
{
    QVariantList list;
    if (venuesState() != "loaded"_L1)
        return list;
    for (const VenueResponse &venue :
         *registry()->read(venuesByOrgApiProvider(*m_ownerOrganizationId)).valueOrNull()) {
        // With no venue chosen the empty optional equals no id, so no row is marked as selected.
        list.append(QVariantMap{{u"id"_s, venue.id()},
                                {u"name"_s, venue.name()},
                                {u"selected"_s, m_venueId == venue.id()}});
    }
    return list;
}

bool CreateEditSetlistDialogState::organizationsLoading() const
{
    // Before attachment this reports loading while organizationsFailed reports false, so the owner
    // choice does not start out as an empty or failed list.
    return !registry() ||
           scopeOrganizationsLoading(registry()->read(editableSetlistOrganizationsProvider));
}

bool CreateEditSetlistDialogState::organizationsFailed() const
{
    return registry() &&
           scopeOrganizationsFailed(registry()->read(editableSetlistOrganizationsProvider));
}

QVariantList CreateEditSetlistDialogState::ownerOptions() const
{
    // Personal comes first and does not depend on the organisations, so it can be chosen while
    // they load or after they failed.
    QVariantList options{QVariantMap{{u"value"_s, kPersonal},
                                     {u"label"_s, Tr::t(u"common.personal"_s)},
                                     {u"personal"_s, true},
                                     {u"ticked"_s, m_isPersonalOwner}}};
    for (const OrganizationResponse &organization :
         organizations().value_or(QList<OrganizationResponse>())) {
        options.append(organizationOption(
            organization, !m_isPersonalOwner && m_ownerOrganizationId == organization.id()));
    }
    return options;
}

QString CreateEditSetlistDialogState::ownerLabel() const
{
    const QList<OrganizationResponse> list =
        organizations().value_or(QList<OrganizationResponse>());
    // An unloaded list counts as empty here: with no owner chosen the label reads "personal" until
    // at least one organisation is known, then "select".
    if (!m_ownerChosen)
        return Tr::t(list.isEmpty() ? u"common.personal"_s : u"common.select"_s);
    if (m_ownerOrganizationId && !m_isPersonalOwner) {
        // An owner that is not in the list, for example while it still loads, shows the "select"
        // text although its id stays set.
        const OrganizationResponse *organization = findOrganization(list, *m_ownerOrganizationId);
        return organization ? organization->name() : Tr::t(u"common.select"_s);
    }
    return Tr::t(u"common.personal"_s);
}

QVariant CreateEditSetlistDialogState::selectedOrganization() const
{
    if (!m_ownerOrganizationId || m_isPersonalOwner)
        return {};
    const QList<OrganizationResponse> list =
        organizations().value_or(QList<OrganizationResponse>());
    const OrganizationResponse *organization = findOrganization(list, *m_ownerOrganizationId);
    return organization ? QVariant(organizationOption(*organization, true)) : QVariant();
}

bool CreateEditSetlistDialogState::canSave() const
{
    // Uses dateShown rather than date, so a day that is typed but not committed counts. A title of
    // blanks alone does not. Time, venue and reminder are optional.
    return !m_title.trimmed().isEmpty() && m_date->dateShown().has_value() &&
           (m_isPersonalOwner || m_ownerOrganizationId.has_value());
}

QDate CreateEditSetlistDialogState::pickerDate() const
{
    if (m_date->date())
        return *m_date->date();
    return registry() ? registry()->clock().now().toLocalTime().date() : QDate::currentDate();
}

int CreateEditSetlistDialogState::pickerHour() const
{
    // Hour and minute fall back to the same default time, so the two picker getters agree when no
    // time is set.
    return m_time->time().value_or(SegmentedEntry::defaultTime()).hour();
}

int CreateEditSetlistDialogState::pickerMinute() const
{
    return m_time->time().value_or(SegmentedEntry::defaultTime()).minute();
}

void CreateEditSetlistDialogState::chooseType(const QString &wireValue)
{
    // Expects the wire form that types() puts under `value`, not the translated label.
    m_type = setlistTypeFromJson(wireValue);
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::tapVenue(qint64 venueId)
{
    // A second tap on the chosen venue clears it: with 12 chosen, tapping 12 leaves none and
    // tapping 15 chooses 15.
    m_venueId = m_venueId == venueId ? std::nullopt : std::optional(venueId);
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::pickOwner(const QVariant &value)
{
    // A value that holds no id changes neither the owner nor the venue.
    const std::optional<qint64> id = idFromVariant(value);
    if (!id)
        return;
    // The flag and the id exclude each other: -1 sets the flag and clears the id, while 7 clears
    // the flag and stores 7.
    m_isPersonalOwner = *id == kPersonal;
    m_ownerOrganizationId = m_isPersonalOwner ? std::nullopt : id;
    m_ownerChosen = true;
    // Also when the same owner is chosen again: venues belong to one owner.
    m_venueId.reset();
    // Must follow the owner assignment, because the subscription is made for the new id.
    followVenues();
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::pickDate(const QDate &date)
{
    // An invalid date is ignored, so the day chosen before stays.
    if (!date.isValid())
        return;
    m_date->setDate(date);
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::pickTime(int hour, int minute)
{
    m_time->setTime(QTime(hour, minute));
    Q_EMIT changed();
}

void CreateEditSetlistDialogState::pickReminderMinutes(int minutes)
{
    m_reminder->setMinutes(minutes);
    Q_EMIT changed();
}

// Reads the values the entries hold, not text still being typed, which is why save() calls
// takeTyped on them first.
SetlistWriteFields CreateEditSetlistDialogState::fields() const
{
    SetlistWriteFields fields;
    fields.title = m_title.trimmed();
    // Without a day the date stays unset and a chosen time is left out, as it has no day to belong
    // to.
    if (m_date->date())
        fields.performanceDate =
            QDateTime(*m_date->date(), m_time->time().value_or(QTime(0, 0)), Qt::LocalTime);
    if (m_reminderEnabled)
        fields.reminderMinutesBefore = m_reminder->minutes();
    fields.setType = m_type;
    fields.venueId = m_venueId;
    return fields;
}

void CreateEditSetlistDialogState::save()
{
    // While a save runs, further calls return here, so a double tap sends one request.
    if (m_isSaving || !registry() || m_title.trimmed().isEmpty() ||
        (!m_isPersonalOwner && !m_ownerOrganizationId))
        return;
    // What is typed into a field still being edited is saved as it is shown.
    for (SegmentedEntry *entry : {m_date, m_time, m_reminder})
        entry->takeTyped();
    // Set before runSave is called, because a QCoro task starts running at once and clears the
    // flag itself when it ends.
    m_isSaving = true;
    Q_EMIT changed();
    // An update never moves a set list to another owner.
    runSave(this, registry(), m_setlist ? std::optional(m_setlist->id()) : std::nullopt,
            m_isPersonalOwner ? std::nullopt : m_ownerOrganizationId, fields());
}

// Static, with every input passed by value, because the dialog can be destroyed while the request
// runs. No `this` is held across the co_await; the dialog is reached only through its QPointer,
// tested after the wait.
QCoro::Task<void> CreateEditSetlistDialogState::runSave(
    QPointer<CreateEditSetlistDialogState> dialog, QPointer<ProviderContainer> container,
    std::optional<qint64> setlistId, std::optional<qint64> organizationId,
    SetlistWriteFields fields)
{
    std::exception_ptr failure;
    try {
        // save() has just checked the container and nothing has suspended yet, so it is used
        // directly here. After the wait it is tested again.
        SetlistsNotifier &setlists = container->notifier(setlistsApiProvider);
        if (setlistId) {
            auto update = setlists.updateSetlist(*setlistId, std::move(fields));
            co_await update;
        } else {
            auto create = setlists.createSetlist(organizationId, std::move(fields));
            co_await create;
        }
    } catch (...) {
        // Carried out of the handler, since success and failure share the test below for whether
        // the dialog is still open.
        failure = std::current_exception();
    }
    // A dialog dismissed or destroyed in the meantime gets no signal, and a failure then shows no
    // toast.
    const bool shown = dialog && dialog->m_open;
    if (shown && !failure) {
        // Only `saved` is emitted, not `changed`, so bindings to isSaving are not told to leave
        // the busy look while the dialog closes.
        dialog->m_isSaving = false;
        Q_EMIT dialog->saved();
        co_return;
    }
    if (shown && container) {
        QString message;
        try {
            // `failure` is set here, because the successful case has returned above. Throwing it
            // again sorts it by type: a StateError shows its own text, everything else goes
            // through buildApiErrorMessage.
            std::rethrow_exception(failure);
        } catch (const StateError &error) {
            message = QString::fromUtf8(error.what());
        } catch (...) {
            message =
                buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup());
        }
        container->notifier(appToastProvider).showErrorToast(message);
    }
    if (shown) {
        // The fields keep their content after a failure, so the user can save again.
        dialog->m_isSaving = false;
        Q_EMIT dialog->changed();
    }
}

} // namespace melodeck
