#pragma once

#include "features/presentation_media/data/presentation_settings_response.h"
#include "models/api/presentation_background_template_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

class ApiClient;

// A set list's presentation settings, its organisation's defaults and its venue's aspect
// ratio on the service.
class PresentationSettingsRepository
{
public:
    explicit PresentationSettingsRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<PresentationSettingsResponse> get(qint64 setlistId);
    // Only the changed keys.
    QCoro::Task<PresentationSettingsResponse> patch(qint64 setlistId,
                                                    PresentationSettingsMap changes);
    // The set list's own settings go; the reply holds what is in force now.
    QCoro::Task<PresentationSettingsResponse> reset(qint64 setlistId);
    QCoro::Task<PresentationSettingsResponse> saveOrganization(qint64 organizationId,
                                                               PresentationSettingsMap settings);
    QCoro::Task<void> saveVenueAspectRatio(qint64 venueId, QString aspectRatioId);

private:
    std::shared_ptr<ApiClient> m_client;
};

// The service's presentation resources beside the settings.
class PresentationRepository
{
public:
    explicit PresentationRepository(std::shared_ptr<ApiClient> client);
    QCoro::Task<QList<PresentationBackgroundTemplateResponse>> listBackgroundTemplates();

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<PresentationSettingsRepository>>
    presentationSettingsRepositoryProvider;
extern const Provider<std::shared_ptr<PresentationRepository>> presentationRepositoryProvider;

} // namespace melodeck
