/*
 * Holds the form of a dialog that creates or edits a venue. setVenue fills the fields and decides
 * by the id which of the two it is. save takes a trimmed snapshot of the input, so typing during
 * the request does not change what is sent, and runSave passes it to the repository, invalidates
 * the venue lists and ends in saveEnded. A failure shows a toast and leaves the fields filled for
 * another try.
 */
#include "add_edit_venue_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "features/auth/application/app_text_lookup.h"
#include "organizations/application/organization_venues.h"
#include "organizations/data/venue_repository.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AddEditVenueDialogState::AddEditVenueDialogState(QObject *parent) : ScreenState(parent) {}

void AddEditVenueDialogState::attached() {}

void AddEditVenueDialogState::setVenue(const QVariant &venue)
{
    m_venue = venue;
    const QVariantMap map = venue.toMap();
    bool ok = false;
    const qint64 id = map.value(u"id"_s).toLongLong(&ok);
    // An id that is missing, not a number or 0 means a new venue, and the fields then start empty
    // even if the map holds a name.
    m_venueId = ok && id > 0 ? std::optional(id) : std::nullopt;
    m_name = m_venueId ? map.value(u"name"_s).toString() : QString();
    m_address = m_venueId ? map.value(u"address"_s).toString() : QString();
    Q_EMIT changed();
}

void AddEditVenueDialogState::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void AddEditVenueDialogState::setAddress(const QString &address)
{
    if (address == m_address)
        return;
    m_address = address;
    Q_EMIT changed();
}

bool AddEditVenueDialogState::canConfirm() const
{
    return !m_name.trimmed().isEmpty();
}

void AddEditVenueDialogState::save()
{
    const QString name = m_name.trimmed();
    bool ok = false;
    // An organisation id that does not convert stops the save, for an edit too, since runSave
    // needs it to invalidate that organisation's list.
    const qint64 organizationId = m_organizationId.toLongLong(&ok);
    if (name.isEmpty() || m_isSaving || !registry() || !ok)
        return;
    const QString address = m_address.trimmed();
    m_isSaving = true;
    Q_EMIT changed();
    // A blank address is passed on as no value, not as an empty string.
    Save request{organizationId, m_venueId, name,
                 address.isEmpty() ? std::nullopt : std::optional(address)};
    runSave(QPointer(this), aliveGuard(), registry(), std::move(request));
}

QCoro::Task<void> AddEditVenueDialogState::runSave(QPointer<AddEditVenueDialogState> self,
                                                   ScreenState::AliveGuard alive,
                                                   QPointer<ProviderContainer> container, Save save)
{
    std::exception_ptr failure;
    try {
        const auto repository = container->read(venueRepositoryProvider);
        if (save.venueId) {
            auto updating = repository->updateVenue(*save.venueId, save.address, save.name);
            co_await updating;
        } else {
            auto creating = repository->createVenue(save.address, save.name, save.organizationId);
            co_await creating;
        }
        // The organisation's list, and the list of every organisation's venues that a set's
        // schedule finds its venue in.
        if (container) {
            container->invalidate(venuesByOrgApiProvider(save.organizationId));
            container->invalidate(venuesApiProvider);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && container)
        container->notifier(appToastProvider).showErrorToast(apiFailureMessage(failure));
    // The dialog may have gone during the request; the lists are refreshed and the toast is shown
    // regardless.
    if (alive && self)
        self->saveEnded(!failure);
}

void AddEditVenueDialogState::saveEnded(bool ok)
{
    // Cleared and announced before saved goes out, so a handler of saved finds the dialog no
    // longer busy.
    m_isSaving = false;
    Q_EMIT changed();
    if (ok)
        Q_EMIT saved();
}

} // namespace melodeck
