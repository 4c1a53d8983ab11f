#pragma once

#include "features/library/song_write_fields.h"
#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

class ProviderContainer;

// The song editor's song calls that the viewer uses. Until the editor area overrides
// songNotifierProvider, they go straight to the song repository.
class SongNotifierPort
{
public:
    virtual ~SongNotifierPort() = default;

    // GET "/song/" id; fails with the request's error.
    virtual QCoro::Task<SongResponse> getSongById(ProviderContainer &container, qint64 songId);
    // PUT "/song/" id with the given fields only; the saved song.
    virtual QCoro::Task<SongResponse> updateSong(ProviderContainer &container, qint64 songId,
                                                 SongUpdateFields fields);
};

extern const Provider<std::shared_ptr<SongNotifierPort>> songNotifierProvider;

} // namespace melodeck
