#pragma once

#include "models/api/background_image_response.h"
#include "models/api/venue_response.h"
#include "registry/family.h"

#include <QList>

#include <optional>

namespace melodeck {

// The venues of one organisation; empty when signed out. Kept for the whole run and
// reloaded by invalidating it.
extern const Family<qint64, FutureProvider<QList<VenueResponse>>> venuesByOrgApiProvider;

// The venues of every accessible organisation, sorted by lower-cased name; one failing
// organisation fails the whole list. Empty when signed out or without organisations.
class VenuesNotifier : public AsyncNotifier<QList<VenueResponse>>
{
    Q_OBJECT
public:
    explicit VenuesNotifier(Ref &ref) : AsyncNotifier(ref) {}

protected:
    QCoro::Task<QList<VenueResponse>> build() override;
};

// One venue of that list by id; none when it is in no accessible organisation or signed out.
class VenueNotifier : public AsyncNotifier<std::optional<VenueResponse>>
{
    Q_OBJECT
public:
    VenueNotifier(Ref &ref, qint64 venueId) : AsyncNotifier(ref), m_venueId(venueId) {}

protected:
    QCoro::Task<std::optional<VenueResponse>> build() override;

private:
    qint64 m_venueId;
};

extern const NotifierProvider<VenuesNotifier> venuesApiProvider;
extern const NotifierFamily<qint64, VenueNotifier> venueApiProvider;

// Venues merged by id in the order met (a later copy replaces the earlier in place), then
// sorted by lower-cased name.
QList<VenueResponse> mergeVenueLists(const QList<QList<VenueResponse>> &lists);
// The presentation background images of one organisation; empty when signed out.
extern const Family<qint64, FutureProvider<QList<BackgroundImageResponse>>>
    organizationBackgroundImagesProvider;

} // namespace melodeck
