/*
 * Turns pasted link text into a classified reference with a playback address. tryParse() first
 * validates the text as an http or https address, then tests the path for an audio extension, then
 * tries the services in a fixed order, and falls back to a plain web page. The service helpers
 * return nothing when a link does not fit, which lets the chain go on. Host comparisons expect the
 * output of normalizedReferenceHost(), and the label and height are derived later from the stored
 * provider alone or with the source address.
 */
#include "features/song_recordings/reference/song_reference_media.h"

#include "features/song_recordings/reference/reference_service_hosts.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Compared with a lower-cased extension without its dot, so entries must be written the same way.
const QStringList kAudioExtensions{u"aac"_s, u"flac"_s, u"m4a"_s, u"mp3"_s, u"oga"_s,
                                   u"ogg"_s, u"opus"_s, u"wav"_s, u"webm"_s};
// The first path segment must equal one of these exactly, case included, before a Spotify or
// Deezer player address is built.
const QStringList kMediaKinds{u"track"_s,  u"album"_s,   u"playlist"_s,
                              u"artist"_s, u"episode"_s, u"show"_s};

bool isHexDigit(char c)
{
    // Setting bit 0x20 folds ASCII capitals: 'F' (0x46) becomes 'f' (0x66). The digit test uses
    // the unfolded character, because folding would also turn the control byte 0x10 into '0'.
    const char lower = char(c | 0x20);
    return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'f');
}

// The text percent-decoded once more; nothing when a "%" starts no escape or the bytes are no
// UTF-8, so that a name is never shown with replacement characters.
std::optional<QString> percentDecodedStrictly(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '%')
            continue;
        // Both digits must be present: "50%" and "%2" end too early, and "%zz" has no hex digits.
        if (i + 2 >= bytes.size() || !isHexDigit(bytes[i + 1]) || !isHexDigit(bytes[i + 2]))
            return std::nullopt;
        // Together with the loop's own step this passes the whole escape, so "%2525" is read as
        // "%25" followed by the plain text "25".
        i += 2;
    }
    // Stateless decoding reports a multi-byte sequence cut off at the end as an error instead of
    // holding it back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArray::fromPercentEncoding(bytes));
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

QStringList pathSegments(const QUrl &uri)
{
    // Empty parts are dropped, so "/track//5/" gives "track" and "5", and a bare "/" gives an
    // empty list. Callers must check the size before taking a segment.
    return uri.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
}

bool isHostOrSubdomain(const QString &host, const QString &domain)
{
    // The added dot keeps a host that merely ends in the same letters out: "m.deezer.com" matches
    // "deezer.com", "notdeezer.com" does not.
    return host == domain || host.endsWith(u'.' + domain);
}

bool isSafeEmbedId(const QString &id)
{
    // The "+" also refuses an empty id, which is how a missing one is caught. "\z" is used because
    // "$" would accept a trailing newline.
    static const QRegularExpression safe(u"^[A-Za-z0-9_-]+\\z"_s);
    return safe.match(id).hasMatch();
}

QUrl httpsUrl(const QString &host, const QString &path, const QUrlQuery &query = {})
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(host);
    // setPath() takes decoded text by default, so a "?" inside a segment is encoded and cannot
    // begin a query.
    url.setPath(path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

// Looks for a video id in the short host's first segment, then in "v", then after "embed",
// "shorts" or "live". A short link with path "/abc" and "list=PL1" becomes "/embed/abc" with the
// list kept as a parameter.
std::optional<QUrl> youtubeEmbed(const QUrl &uri, const QString &host, const QString &origin)
{
    const auto &hosts = ReferenceServiceHosts::standard();
    const bool onShortHost = host == hosts.youtubeShort;
    if (!onShortHost && !isHostOrSubdomain(host, hosts.youtube) &&
        !isHostOrSubdomain(host, hosts.youtubeNoCookie))
        return std::nullopt;
    const QStringList segments = pathSegments(uri);
    const QUrlQuery query(uri);
    QString id;
    if (onShortHost && !segments.isEmpty())
        id = segments.first();
    else if (query.hasQueryItem(u"v"_s))
        id = query.queryItemValue(u"v"_s, QUrl::FullyDecoded);
    else if (segments.size() >= 2 &&
             QStringList{u"embed"_s, u"shorts"_s, u"live"_s}.contains(segments.first()))
        id = segments.at(1);
    // An absent "list" comes back as an empty string, which isSafeEmbedId() refuses, so no
    // separate presence test is needed.
    const QString list = query.queryItemValue(u"list"_s, QUrl::FullyDecoded);
    const bool usableId = isSafeEmbedId(id);
    const bool usableList = isSafeEmbedId(list);
    QUrlQuery embed;
    if (usableId) {
        embed.addQueryItem(u"playsinline"_s, u"1"_s);
        embed.addQueryItem(u"rel"_s, u"0"_s);
        embed.addQueryItem(u"origin"_s, origin);
        embed.addQueryItem(u"widget_referrer"_s, origin);
        if (usableList)
            embed.addQueryItem(u"list"_s, list);
        return httpsUrl(hosts.youtubeEmbedHost, u"/embed/"_s + id, embed);
    }
    // With no usable video id a playlist can still play through the "videoseries" path. With
    // neither, the link is left to the later checks in tryParse().
    if (!usableList)
        return std::nullopt;
    embed.addQueryItem(u"list"_s, list);
    embed.addQueryItem(u"playsinline"_s, u"1"_s);
    embed.addQueryItem(u"rel"_s, u"0"_s);
    embed.addQueryItem(u"origin"_s, origin);
    embed.addQueryItem(u"widget_referrer"_s, origin);
    return httpsUrl(hosts.youtubeEmbedHost, u"/embed/videoseries"_s, embed);
}

std::optional<QUrl> spotifyEmbed(const QUrl &uri, const QString &host)
{
    if (host != ReferenceServiceHosts::standard().spotifyOpen)
        return std::nullopt;
    QStringList segments = pathSegments(uri);
    // A language prefix is skipped: "/intl-de/track/abc" is treated as "/track/abc" and becomes
    // "/embed/track/abc".
    if (!segments.isEmpty() && segments.first().startsWith(u"intl-"_s))
        segments.removeFirst();
    // A link that already points to the player is kept as it is, query included.
    if (!segments.isEmpty() && segments.first() == u"embed"_s)
        return uri;
    // Only the kind and the id are carried over; further segments and the query are dropped. The
    // two-argument arg() fills both places in one pass, so a "%2" inside the first segment is not
    // replaced.
    if (segments.size() >= 2 && kMediaKinds.contains(segments.first()))
        return httpsUrl(host, u"/embed/%1/%2"_s.arg(segments.at(0), segments.at(1)));
    return std::nullopt;
}

QUrl soundCloudEmbed(const QUrl &uri)
{
    QUrlQuery query;
    // The whole source address becomes one parameter value. QUrlQuery expects encoded items, so an
    // unencoded "&" in the address would split off as a parameter of the player.
    query.addQueryItem(u"url"_s, QString::fromUtf8(QUrl::toPercentEncoding(uri.toString())));
    query.addQueryItem(u"auto_play"_s, u"false"_s);
    query.addQueryItem(u"hide_related"_s, u"true"_s);
    query.addQueryItem(u"show_comments"_s, u"false"_s);
    query.addQueryItem(u"show_user"_s, u"true"_s);
    query.addQueryItem(u"show_reposts"_s, u"false"_s);
    query.addQueryItem(u"visual"_s, u"false"_s);
    return httpsUrl(ReferenceServiceHosts::standard().soundCloudPlayer, u"/player/"_s, query);
}

std::optional<QUrl> deezerEmbed(const QUrl &uri)
{
    QStringList segments = pathSegments(uri);
    // A two-character first segment is taken as a language: "/de/track/123" becomes
    // "/widget/dark/track/123". No entry of kMediaKinds is that short, so no kind is lost.
    if (!segments.isEmpty() && segments.first().size() == 2)
        segments.removeFirst();
    if (segments.size() >= 2 && kMediaKinds.contains(segments.first()))
        return httpsUrl(ReferenceServiceHosts::standard().deezerEmbed,
                        u"/widget/dark/%1/%2"_s.arg(segments.at(0), segments.at(1)));
    return std::nullopt;
}

std::optional<QUrl> vimeoEmbed(const QUrl &uri)
{
    static const QRegularExpression digits(u"^\\d+\\z"_s);
    const QStringList segments = pathSegments(uri);
    // Searched from the end, so the last all-digit segment wins: "/showcase/11/video/22" gives 22,
    // and "/123/abc" gives 123.
    for (auto it = segments.crbegin(); it != segments.crend(); ++it)
        if (digits.match(*it).hasMatch())
            return httpsUrl(ReferenceServiceHosts::standard().vimeoPlayer, u"/video/"_s + *it);
    return std::nullopt;
}

SongReferenceMedia embedded(const QUrl &source, QUrl playback, SongReferenceProvider provider)
{
    return {source, std::move(playback), SongReferencePlaybackKind::embeddedWeb, provider};
}

std::optional<QUrl> parseHttpUri(const QString &link)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString text = trimmed.contains(u"://"_s) ? trimmed : u"https://"_s + trimmed;
    // Strict mode refuses a malformed address instead of repairing it.
    const QUrl uri(text, QUrl::StrictMode);
    if (!uri.isValid() || uri.host().isEmpty())
        return std::nullopt;
    const QString scheme = uri.scheme().toLower();
    if (scheme != u"http"_s && scheme != u"https"_s)
        return std::nullopt;
    return uri;
}

bool isDirectAudioUri(const QUrl &uri)
{
    // Only the path's last segment counts: "/a/Song.MP3?x=1" is audio, while an extension that
    // appears only in the query is not.
    const QStringList segments = pathSegments(uri);
    if (segments.isEmpty())
        return false;
    const QString last = segments.last().toLower();
    const qsizetype dot = last.lastIndexOf(u'.');
    // No dot, or nothing after the last one, means there is no extension to look up.
    if (dot < 0 || dot == last.size() - 1)
        return false;
    return kAudioExtensions.contains(last.mid(dot + 1));
}

} // namespace

QString normalizedReferenceHost(const QUrl &uri)
{
    QString host = uri.host().toLower();
    if (host.startsWith(u"www."_s))
        host = host.mid(4);
    return host;
}

QString referenceWebOrigin(const QString &webLinkHost)
{
    const QString host = webLinkHost.trimmed();
    return host.isEmpty() ? QString() : u"https://"_s + host;
}

std::optional<SongReferenceMedia> SongReferenceMedia::tryParse(const QString &link,
                                                               const QString &webOrigin)
{
    const std::optional<QUrl> parsed = parseHttpUri(link);
    if (!parsed)
        return std::nullopt;
    const QUrl &uri = *parsed;
    // Tested before any service, so an audio file on a service's own host is still classified as
    // direct audio.
    if (isDirectAudioUri(uri))
        return SongReferenceMedia{uri, uri, SongReferencePlaybackKind::directAudio,
                                  SongReferenceProvider::directAudio};
    const auto &hosts = ReferenceServiceHosts::standard();
    const QString host = normalizedReferenceHost(uri);
    if (auto embed = youtubeEmbed(uri, host, webOrigin))
        return embedded(uri, *embed, SongReferenceProvider::youtube);
    if (auto embed = spotifyEmbed(uri, host))
        return embedded(uri, *embed, SongReferenceProvider::spotify);
    if (isHostOrSubdomain(host, hosts.soundCloud))
        return embedded(uri, soundCloudEmbed(uri), SongReferenceProvider::soundCloud);
    if (host == hosts.appleMusic || host == hosts.appleMusicEmbed) {
        QUrl embed = uri;
        // Only the host is exchanged; path and query reach the player unchanged.
        embed.setHost(hosts.appleMusicEmbed);
        return embedded(uri, embed, SongReferenceProvider::appleMusic);
    }
    // A Deezer or Vimeo page without a recognised id falls through to the web case at the end,
    // with the source itself as playback address.
    if (isHostOrSubdomain(host, hosts.deezer))
        if (auto embed = deezerEmbed(uri))
            return embedded(uri, *embed, SongReferenceProvider::deezer);
    if (isHostOrSubdomain(host, hosts.vimeo))
        if (auto embed = vimeoEmbed(uri))
            return embedded(uri, *embed, SongReferenceProvider::vimeo);
    if (isHostOrSubdomain(host, hosts.tidal))
        return embedded(uri, uri, SongReferenceProvider::tidal);
    if (isHostOrSubdomain(host, hosts.bandcamp))
        return embedded(uri, uri, SongReferenceProvider::bandcamp);
    return embedded(uri, uri, SongReferenceProvider::web);
}

QString SongReferenceMedia::sourceLabel() const
{
    switch (provider) {
    case SongReferenceProvider::directAudio: {
        // The path decoding turns "My%2520Song.mp3" into "My%20Song.mp3", and the second, strict
        // decoding gives "My Song.mp3". When that fails, as for "100%.mp3", the once-decoded name
        // is shown. A trailing slash leaves an empty name, and the host is used.
        const QStringList segments = sourceUri.path(QUrl::FullyDecoded).split(u'/');
        const QString last = segments.isEmpty() ? QString() : segments.last();
        // A name the parser decoded may still hold escapes of its own.
        const QString decoded = percentDecodedStrictly(last).value_or(last).trimmed();
        return decoded.isEmpty() ? normalizedReferenceHost(sourceUri) : decoded;
    }
    case SongReferenceProvider::youtube:
        return u"YouTube"_s;
    case SongReferenceProvider::spotify:
        return u"Spotify"_s;
    case SongReferenceProvider::soundCloud:
        return u"SoundCloud"_s;
    case SongReferenceProvider::appleMusic:
        return u"Apple Music"_s;
    case SongReferenceProvider::deezer:
        return u"Deezer"_s;
    case SongReferenceProvider::vimeo:
        return u"Vimeo"_s;
    case SongReferenceProvider::tidal:
        return u"TIDAL"_s;
    case SongReferenceProvider::bandcamp:
        return u"Bandcamp"_s;
    case SongReferenceProvider::web:
        break;
    }
    return normalizedReferenceHost(sourceUri);
}

int SongReferenceMedia::embeddedViewportHeight() const
{
    switch (provider) {
    case SongReferenceProvider::youtube:
    case SongReferenceProvider::vimeo:
        return 216;
    case SongReferenceProvider::spotify:
        return 152;
    case SongReferenceProvider::soundCloud:
        return 166;
    case SongReferenceProvider::appleMusic:
    case SongReferenceProvider::deezer:
        return 175;
    // Covers direct audio, TIDAL, Bandcamp and plain web pages; embeddedContentHeight() then gives
    // 308.
    default:
        return 260;
    }
}

} // namespace melodeck
