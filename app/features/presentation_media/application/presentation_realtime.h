#pragma once

#include "features/presentation_media/application/presentation_setlist_key.h"
#include "registry/family.h"
#include "registry/provider.h"

#include <QObject>

#include <memory>

namespace melodeck {

// While watched, keeps a set list's live summary, detail and song texts current from the
// set-list socket for its presentation, holding one subscription exactly while the set list
// has a live session. It changes no presentation state itself.
class PresentationLiveObserver;
extern const Family<qint64, Provider<std::shared_ptr<PresentationLiveObserver>>>
    lyricsPresentationLiveObserverProvider;

// While watched, reloads the set list's presentation settings and (for an organisation's set
// list) its slideshow when another user changed them, and both after a reconnection.
class PresentationSettingsRealtime;
extern const Family<PresentationSetlistKey, Provider<std::shared_ptr<PresentationSettingsRealtime>>>
    presentationSettingsRealtimeProvider;

} // namespace melodeck
