#pragma once

#include "models/api/setlist_detail_response.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

namespace melodeck {

// One set list with its songs, by id: loaded once through the repository's shared request
// and kept until invalidated or refreshed. Signed out, it fails with "Not authenticated".
class SetlistDetailNotifier : public AsyncNotifier<SetlistDetailResponse>
{
    Q_OBJECT
public:
    SetlistDetailNotifier(Ref &ref, qint64 setlistId) : AsyncNotifier(ref), m_setlistId(setlistId)
    {
    }

protected:
    QCoro::Task<SetlistDetailResponse> build() override;

private:
    qint64 m_setlistId;
};

extern const NotifierFamily<qint64, SetlistDetailNotifier> setlistDetailApiProvider;

// Invalidates the set list's detail and waits for the reload; throws its failure.
QCoro::Task<SetlistDetailResponse> reloadSetlistDetail(ProviderContainer &container,
                                                       qint64 setlistId);

} // namespace melodeck
