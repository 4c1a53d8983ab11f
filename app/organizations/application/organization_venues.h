#pragma once

#include "models/api/background_image_response.h"
#include "models/api/venue_response.h"
#include "registry/family.h"

#include <QList>

namespace melodeck {

// The venues of one organisation; empty when signed out. Kept for the whole run and
// reloaded by invalidating it.
extern const Family<qint64, FutureProvider<QList<VenueResponse>>> venuesByOrgApiProvider;
// The presentation background images of one organisation; empty when signed out.
extern const Family<qint64, FutureProvider<QList<BackgroundImageResponse>>>
    organizationBackgroundImagesProvider;

} // namespace melodeck
