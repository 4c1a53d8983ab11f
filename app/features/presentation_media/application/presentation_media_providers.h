#pragma once

#include "models/api/media_response.h"
#include "models/api/presentation_background_template_response.h"
#include "models/api/setlist_media_item_response.h"
#include "registry/async_notifier.h"
#include "registry/family.h"
#include "registry/provider.h"

#include <QList>

namespace melodeck {

// The saved slideshow of one set list (empty while nobody is signed in); invalidated after
// every save, by a forced reload and when the set list is deleted.
extern const Family<qint64, FutureProvider<QList<SetlistMediaItemResponse>>> setlistMediaProvider;

// The service's background templates (empty while nobody is signed in).
extern const FutureProvider<QList<PresentationBackgroundTemplateResponse>>
    presentationBackgroundTemplatesProvider;

// One organisation's media library, kept for the application's life and rebuilt when the
// sign-in changes.
class OrganizationMediaNotifier : public AsyncNotifier<QList<MediaResponse>>
{
    Q_OBJECT
public:
    OrganizationMediaNotifier(Ref &ref, qint64 organizationId);

    // Replaces the item of the same id in place, or appends it; reloads while the list has
    // no value yet.
    void upsert(const MediaResponse &media);

protected:
    QCoro::Task<QList<MediaResponse>> build() override;

private:
    qint64 m_organizationId;
};

extern const NotifierFamily<qint64, OrganizationMediaNotifier> organizationMediaProvider;

} // namespace melodeck
