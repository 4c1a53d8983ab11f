/*
 * Wraps the settings endpoints of a set list, an organisation and a venue, and the list of
 * background templates. Read, patch and reset use one set list path and differ by HTTP method;
 * their replies, like the organisation's, run through settingsOf, so callers get the same kind of
 * record from each. The venue call is the exception and returns nothing. No settings are cached
 * here, and failures pass to the caller.
 */
#include "features/presentation_media/data/presentation_settings_repository.h"

#include "core/api_client.h"
#include "core/api_client_provider.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString settingsPath(qint64 setlistId)
{
    return u"/setlist/%1/presentation-settings"_s.arg(setlistId);
}

// Unwraps the envelope and parses the record in one step. The parser can change the content: for
// the source "default" it turns note_enabled off, whichever request the reply belongs to.
PresentationSettingsResponse settingsOf(const nlohmann::ordered_json &reply)
{
    return StandardResponse<PresentationSettingsResponse>::fromJson(
               reply, &PresentationSettingsResponse::fromJson)
        .content();
}

QList<PresentationBackgroundTemplateResponse> templatesOf(const nlohmann::ordered_json &content)
{
    // The check comes before the loop because iterating a JSON object would visit its values and
    // take them for templates.
    if (!content.is_array())
        throw RecordFormatError("The background templates must be a list");
    QList<PresentationBackgroundTemplateResponse> templates;
    for (const nlohmann::ordered_json &element : content)
        templates.append(PresentationBackgroundTemplateResponse::fromJson(element));
    return templates;
}

} // namespace

PresentationSettingsRepository::PresentationSettingsRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<PresentationSettingsResponse> PresentationSettingsRepository::get(qint64 setlistId)
{
    auto sent = m_client->get(settingsPath(setlistId));
    const ApiResponse reply = co_await sent;
    co_return settingsOf(reply.data);
}

QCoro::Task<PresentationSettingsResponse>
PresentationSettingsRepository::patch(qint64 setlistId, PresentationSettingsMap changes)
{
    // The map is this coroutine's own parameter, so it can be moved into the request without
    // touching a map the caller keeps.
    auto sent = m_client->patch(settingsPath(setlistId), std::move(changes));
    const ApiResponse reply = co_await sent;
    co_return settingsOf(reply.data);
}

QCoro::Task<PresentationSettingsResponse> PresentationSettingsRepository::reset(qint64 setlistId)
{
    auto sent = m_client->deleteRequest(settingsPath(setlistId));
    const ApiResponse reply = co_await sent;
    co_return settingsOf(reply.data);
}

QCoro::Task<PresentationSettingsResponse>
PresentationSettingsRepository::saveOrganization(qint64 organizationId,
                                                 PresentationSettingsMap settings)
{
    // The map goes out as the whole body, with no filtering of keys here.
    auto sent = m_client->put(u"/organization/%1/presentation-settings"_s.arg(organizationId),
                              std::move(settings));
    const ApiResponse reply = co_await sent;
    co_return settingsOf(reply.data);
}

QCoro::Task<void> PresentationSettingsRepository::saveVenueAspectRatio(qint64 venueId,
                                                                       QString aspectRatioId)
{
    auto sent = m_client->put(
        u"/venue/%1/presentation-aspect-ratio"_s.arg(venueId),
        nlohmann::ordered_json{{"presentation_aspect_ratio", aspectRatioId.toStdString()}});
    // The reply's body is dropped, yet the await is needed: it holds the task until the request is
    // done and passes on its failure.
    co_await sent;
}

PresentationRepository::PresentationRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<QList<PresentationBackgroundTemplateResponse>>
PresentationRepository::listBackgroundTemplates()
{
    auto sent = m_client->get(u"/presentation/background-templates"_s);
    const ApiResponse reply = co_await sent;
    co_return StandardResponse<QList<PresentationBackgroundTemplateResponse>>::fromJson(
        reply.data, &templatesOf)
        .content();
}

const Provider<std::shared_ptr<PresentationSettingsRepository>>
    presentationSettingsRepositoryProvider{
        u"presentationSettingsRepositoryProvider"_s, [](Ref &ref) {
            return std::make_shared<PresentationSettingsRepository>(ref.watch(apiClientProvider));
        }};

const Provider<std::shared_ptr<PresentationRepository>> presentationRepositoryProvider{
    u"presentationRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<PresentationRepository>(ref.watch(apiClientProvider));
    }};

} // namespace melodeck
