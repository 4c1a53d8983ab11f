/*
 * Maps each song operation to one HTTP request and turns the JSON answer into typed records.
 * Requests that carry song text are built by one helper that adds the chord schema header; the
 * others use the client's shorthand calls. Single records are unwrapped from the standard envelope
 * and pages from the paginated one. Nothing is cached or caught here, so client errors and format
 * errors alike reach whoever awaits the task.
 */
#include "features/library/song_repository.h"

#include "core/api_client_provider.h"
#include "models/api/record_format_error.h"
#include "models/api/standard_response.h"
#include "models/api/utf8_text.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

constexpr Milliseconds kBulkCopyReceiveTimeout{120'000};
// The service answers only once every copy is made.
constexpr Milliseconds kBulkCopyDeadline{300'000};

// The JSON library expects its strings in UTF-8, which is what toStdString() produces.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// An absent text becomes an explicit null. The putText helpers below differ: they leave the key
// out altogether.
Json nullableText(const std::optional<QString> &text)
{
    return text ? Json(utf8(*text)) : Json(nullptr);
}

Json textList(const QStringList &texts)
{
    // Created as an array on purpose: a default JSON value is null, so an empty list would be sent
    // as null instead of [].
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(utf8(text));
    return list;
}

template <typename T> T contentOf(const ApiResponse &response)
{
    return StandardResponse<T>::fromJson(response.data, &T::fromJson).content();
}

// Takes the query by value and adds paging at its end. Page numbers are passed on unchanged; the
// recently opened list, for one, asks for page 1 as its first.
QList<QPair<QString, QString>> withPage(QList<QPair<QString, QString>> query,
                                        const PageRequest &page)
{
    query.append({u"page"_s, QString::number(page.page())});
    query.append({u"page_size"_s, QString::number(page.pageSize())});
    return query;
}

// Used for creating, updating and reinterpreting songs, so that each of these tells the service
// which chord schema the client works with.
ApiRequest songTextRequest(QString method, QString path, Json body)
{
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.headers.set(QString::fromLatin1(SongRepository::chordSchemaHeader),
                        QString::fromLatin1(SongRepository::chordSchemaVersion));
    request.body = std::move(body);
    return request;
}

Json createBody(const SongCreateFields &fields)
{
    Json body{{"title", utf8(fields.title)}, {"content", utf8(fields.content)}};
    // Only an absent value is skipped. A text that is present but empty is sent as "".
    const auto putText = [&body](const char *key, const std::optional<QString> &value) {
        if (value)
            body[key] = utf8(*value);
    };
    putText("alternative_title", fields.alternativeTitle);
    // The field called author in the code is named artist on the wire, both here and in updates.
    putText("artist", fields.author);
    if (fields.tempoBpm)
        body["tempo_bpm"] = *fields.tempoBpm;
    putText("time_signature", fields.timeSignature);
    putText("description", fields.description);
    putText("note", fields.note);
    putText("original_key", fields.originalKey);
    putText("tone_range_low", fields.toneRangeLow);
    putText("tone_range_high", fields.toneRangeHigh);
    putText("audio_url", fields.audioUrl);
    body["is_favorite"] = false;
    if (fields.organizationId)
        body["organization_id"] = *fields.organizationId;
    // An empty tag list is left out on creation, whereas an update sends it.
    if (!fields.tags.isEmpty())
        body["tags"] = textList(fields.tags);
    return body;
}

// Builds a partial change: a key that is missing from the body means the caller did not touch that
// field. Starting from an explicit object makes an update without any fields {} rather than null.
Json updateBody(const SongUpdateFields &fields)
{
    Json body = Json::object();
    const auto putText = [&body](const char *key, const std::optional<QString> &value) {
        if (value)
            body[key] = utf8(*value);
    };
    // Names the song version the edit started from. When it is unset the key is left out, so the
    // body carries no version to compare.
    if (fields.baseSongVersion)
        body["base_song_version"] = *fields.baseSongVersion;
    putText("title", fields.title);
    putText("content", fields.content);
    putText("alternative_title", fields.alternativeTitle);
    putText("artist", fields.author);
    if (fields.tempoBpm)
        body["tempo_bpm"] = *fields.tempoBpm;
    putText("time_signature", fields.timeSignature);
    putText("description", fields.description);
    // Three cases: a note that is present is sent whether or not the flag is set, an absent note
    // with the flag is sent as null, and an absent note without the flag leaves the key out.
    if (fields.includeNote || fields.note)
        body["note"] = nullableText(fields.note);
    putText("original_key", fields.originalKey);
    // The optional separates two meanings: no list leaves the tags out, while an empty list is
    // sent as [].
    if (fields.tags)
        body["tags"] = textList(*fields.tags);
    // Both ends of the range travel together under one flag. With a low of "A2" and no high, the
    // body holds "A2" and null; without the flag neither key is sent, whatever the values are.
    if (fields.includeToneRangeMetadata) {
        body["tone_range_low"] = nullableText(fields.toneRangeLow);
        body["tone_range_high"] = nullableText(fields.toneRangeHigh);
    }
    // Here the flag alone decides: unlike the note, a URL set without it is not sent.
    if (fields.includeAudioMetadata)
        body["audio_url"] = nullableText(fields.audioUrl);
    return body;
}

QList<SongNotationSegment> segmentsOf(const Json &content)
{
    // Needed because the JSON library also iterates other values: an object would yield its
    // members and null would pass for an empty list.
    if (!content.is_array())
        throw RecordFormatError("Notation segments must be a list");
    QList<SongNotationSegment> segments;
    segments.reserve(static_cast<qsizetype>(content.size()));
    for (const Json &element : content) {
        SongNotationSegment segment = SongNotationSegment::fromJson(element);
        // The source transcription is optional in the record itself but required here, and a
        // single segment without it fails the whole list.
        if (!segment.rawText())
            throw RecordFormatError("Missing notation source transcription");
        segments.append(std::move(segment));
    }
    return segments;
}

QList<SongResponse> songsOf(const Json &content)
{
    if (!content.is_array())
        throw RecordFormatError("Copied songs must be a list");
    QList<SongResponse> songs;
    songs.reserve(static_cast<qsizetype>(content.size()));
    // Not lenient: one record that cannot be parsed raises and discards the songs read before it.
    for (const Json &element : content)
        songs.append(SongResponse::fromJson(element));
    return songs;
}

} // namespace

// As in the other methods, the client is reached through this object, so the repository must
// outlive the returned task. Callers hold it by shared pointer across the await.
QCoro::Task<SongResponse> SongRepository::getSong(qint64 songId)
{
    co_return contentOf<SongResponse>(co_await m_client->get(u"/song/%1"_s.arg(songId)));
}

QCoro::Task<PaginatedResponse<SongResponse>> SongRepository::listSongsPage(PageRequest page,
                                                                           SongListFilter filter)
{
    const ApiResponse response =
        co_await m_client->get(u"/song"_s, withPage(songListQueryParameters(filter), page));
    co_return PaginatedResponse<SongResponse>::fromJson(response.data, &SongResponse::fromJson);
}

// Sends the same filter as the paged list but no paging parameters, although the answer still
// comes in the paginated envelope.
QCoro::Task<PaginatedResponse<SongIdItem>> SongRepository::listSongIds(SongListFilter filter)
{
    const ApiResponse response =
        co_await m_client->get(u"/song/ids"_s, songListQueryParameters(filter));
    co_return PaginatedResponse<SongIdItem>::fromJson(response.data, &SongIdItem::fromJson);
}

QCoro::Task<SongResponse> SongRepository::createSong(SongCreateFields fields)
{
    co_return contentOf<SongResponse>(
        co_await m_client->send(songTextRequest(u"POST"_s, u"/song"_s, createBody(fields))));
}

QCoro::Task<SongResponse> SongRepository::updateSong(qint64 songId, SongUpdateFields fields)
{
    co_return contentOf<SongResponse>(co_await m_client->send(
        songTextRequest(u"PUT"_s, u"/song/%1"_s.arg(songId), updateBody(fields))));
}

QCoro::Task<void> SongRepository::deleteSong(qint64 songId)
{
    // The answer's body is not read, so completing without an exception is the only sign of
    // success.
    co_await m_client->deleteRequest(u"/song/%1"_s.arg(songId));
}

QCoro::Task<SongResponse> SongRepository::reviveSong(qint64 songId)
{
    co_return contentOf<SongResponse>(co_await m_client->post(u"/song/%1/revive"_s.arg(songId)));
}

QCoro::Task<void> SongRepository::markSongOpened(qint64 songId)
{
    co_await m_client->post(u"/song/%1/opened"_s.arg(songId));
}

QCoro::Task<QStringList> SongRepository::suggestSongTags(QString query,
                                                         std::optional<qint64> organizationId)
{
    QList<QPair<QString, QString>> parameters;
    const QString trimmed = query.trimmed();
    // A blank query is left out rather than sent empty, so the request then asks for suggestions
    // without a search text.
    if (!trimmed.isEmpty())
        parameters.append({u"query"_s, trimmed});
    if (organizationId)
        parameters.append({u"organization_id"_s, QString::number(*organizationId)});
    parameters.append({u"limit"_s, u"20"_s});
    const ApiResponse response =
        co_await m_client->get(u"/song/tags/suggest"_s, std::move(parameters));
    co_return StandardResponse<QStringList>::fromJson(response.data, [](const Json &content) {
        if (!content.is_array())
            throw RecordFormatError("Tag suggestions must be a list");
        QStringList tags;
        for (const Json &element : content) {
            // Entries that are not texts are skipped, while an answer that is not a list at all
            // raises. From ["calm", 3, null] only "calm" remains.
            if (element.is_string())
                tags.append(utf8Text(element.get_ref<const std::string &>()));
        }
        return tags;
    }).content();
}

QCoro::Task<PaginatedResponse<RecentlyDeletedSongResponse>>
SongRepository::listRecentlyDeletedSongs(PageRequest page, ApiSongScope scope,
                                         std::optional<qint64> organizationId)
{
    QList<QPair<QString, QString>> query{{u"scope"_s, wireForm(scope)}};
    if (organizationId)
        query.append({u"organization_id"_s, QString::number(*organizationId)});
    // The parameters end up in the order scope, organization_id if given, page, page_size.
    const ApiResponse response =
        co_await m_client->get(u"/song/recently-deleted"_s, withPage(std::move(query), page));
    co_return PaginatedResponse<RecentlyDeletedSongResponse>::fromJson(
        response.data, &RecentlyDeletedSongResponse::fromJson);
}

QCoro::Task<SongSettingsResponse> SongRepository::getSongSettings(qint64 songId)
{
    co_return contentOf<SongSettingsResponse>(
        co_await m_client->get(u"/song/%1/settings"_s.arg(songId)));
}

// The changes are sent exactly as the caller built them, so leaving out a key or setting it to
// null is the caller's decision.
QCoro::Task<SongSettingsResponse> SongRepository::patchSongSettings(qint64 songId,
                                                                    nlohmann::ordered_json changes)
{
    co_return contentOf<SongSettingsResponse>(
        co_await m_client->patch(u"/song/%1/settings"_s.arg(songId), std::move(changes)));
}

QCoro::Task<SongSettingsResponse> SongRepository::deleteSongSettings(qint64 songId)
{
    // Unlike deleting a song, this delete answers with a settings record, which is parsed and
    // handed back.
    co_return contentOf<SongSettingsResponse>(
        co_await m_client->deleteRequest(u"/song/%1/settings"_s.arg(songId)));
}

QCoro::Task<SongSettingsResponse> SongRepository::getSetlistSongSettings(qint64 setlistId,
                                                                         qint64 songId)
{
    // Each arg() fills the lowest remaining placeholder, so the set list id must come first: set
    // list 7 and song 42 give /setlist/7/songs/42/settings.
    co_return contentOf<SongSettingsResponse>(
        co_await m_client->get(u"/setlist/%1/songs/%2/settings"_s.arg(setlistId).arg(songId)));
}

// The changes come first here, while patchSongSettings takes them last. Both ids have the same
// type, so swapping them compiles and addresses another record.
QCoro::Task<SongSettingsResponse>
SongRepository::patchSetlistSongSettings(nlohmann::ordered_json changes, qint64 setlistId,
                                         qint64 songId)
{
    co_return contentOf<SongSettingsResponse>(co_await m_client->patch(
        u"/setlist/%1/songs/%2/settings"_s.arg(setlistId).arg(songId), std::move(changes)));
}

QCoro::Task<SongSettingsResponse> SongRepository::deleteSetlistSongSettings(qint64 setlistId,
                                                                            qint64 songId)
{
    co_return contentOf<SongSettingsResponse>(co_await m_client->deleteRequest(
        u"/setlist/%1/songs/%2/settings"_s.arg(setlistId).arg(songId)));
}

QCoro::Task<QList<SongNotationSegment>> SongRepository::getSongNotationSegments(qint64 songId)
{
    const ApiResponse response =
        co_await m_client->get(u"/song/%1/notation-segments"_s.arg(songId));
    // segmentsOf checks the unwrapped content, so a malformed segment raises here instead of
    // reaching the caller as a partial list.
    co_return StandardResponse<QList<SongNotationSegment>>::fromJson(response.data, &segmentsOf)
        .content();
}

QCoro::Task<SongResponse> SongRepository::reinterpretSongNotationSegment(qint64 songId,
                                                                         qint64 segmentIndex,
                                                                         qint64 baseSongVersion,
                                                                         QString profileId)
{
    // The version goes in the body next to the profile, while the song and the segment are
    // addressed by the path: song 5 and segment 2 give /song/5/notation-segments/2/reinterpret.
    // The answer is the whole song, not just the segment.
    Json body{{"profile_id", utf8(profileId)}, {"base_song_version", baseSongVersion}};
    co_return contentOf<SongResponse>(co_await m_client->send(songTextRequest(
        u"POST"_s, u"/song/%1/notation-segments/%2/reinterpret"_s.arg(songId).arg(segmentIndex),
        std::move(body))));
}

QCoro::Task<BulkSongCopyPreviewResponse>
SongRepository::previewBulkCopySongs(QList<qint64> sourceSongIds, SongCopyTarget target)
{
    // An explicit array, so that an empty selection is sent as []. The ids keep the caller's
    // order.
    Json ids = Json::array();
    for (const qint64 id : sourceSongIds)
        ids.push_back(id);
    Json body{{"source_song_ids", std::move(ids)}, {"target", target.toJson()}};
    co_return contentOf<BulkSongCopyPreviewResponse>(
        co_await m_client->post(u"/song/copy/bulk/preview"_s, std::move(body)));
}

QCoro::Task<QList<SongResponse>>
SongRepository::commitBulkCopySongs(QList<BulkSongCopyResolutionInput> resolutions,
                                    SongCopyTarget target)
{
    Json songs = Json::array();
    for (const BulkSongCopyResolutionInput &resolution : resolutions)
        songs.push_back(resolution.toJson());
    // Built by hand because this request needs time limits of its own, which the shorthand calls
    // in this class do not set. The receive timeout is 120 s and the overall deadline 300 s.
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/song/copy/bulk"_s;
    request.body = Json{{"target", target.toJson()}, {"songs", std::move(songs)}};
    request.receiveTimeout = kBulkCopyReceiveTimeout;
    request.deadline = kBulkCopyDeadline;
    const ApiResponse response = co_await m_client->send(std::move(request));
    co_return StandardResponse<QList<SongResponse>>::fromJson(response.data, &songsOf).content();
}

// The repository is built on the watched client, so it follows a replaced client. Code that
// already holds the earlier repository keeps using that one until it lets go.
const Provider<std::shared_ptr<SongRepository>> songRepositoryProvider{
    u"songRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<SongRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
