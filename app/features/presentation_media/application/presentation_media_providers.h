#pragma once

#include "features/presentation_media/platform/presentation_document_import.h"
#include "models/api/media_response.h"
#include "models/api/presentation_background_template_response.h"
#include "models/api/setlist_media_item_response.h"
#include "organizations/domain/organization_access_policy.h"
#include "registry/async_notifier.h"
#include "registry/family.h"
#include "registry/provider.h"

#include <QList>

#include <functional>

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

// Puts an uploaded or processed item into the organisation's library list: in place when the
// list is held, else nothing is read (the list loads it when it is first shown).
void putIntoOrganizationMedia(ProviderContainer &container, qint64 organizationId,
                              const MediaResponse &media);

// The signed-in user's rights in the organisation; none while they cannot be read.
QCoro::Task<OrganizationAccessPolicy> presentationOrganizationAccess(ProviderContainer &container,
                                                                     qint64 organizationId);

// Turns a picked file into its pages (bytes, extension, file name); a PDF becomes one PNG per
// page. The upload controllers reach the importer through this provider.
using PresentationDocumentImporter =
    std::function<QCoro::Task<QList<PresentationImportedDocumentPage>>(
        QByteArray, std::optional<QString>, QString)>;
extern const Provider<PresentationDocumentImporter> presentationMediaDocumentImporterProvider;

} // namespace melodeck
