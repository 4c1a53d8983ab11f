#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace melodeck {

enum class SongReferencePlaybackKind { directAudio, embeddedWeb };

enum class SongReferenceProvider {
    directAudio,
    youtube,
    spotify,
    soundCloud,
    appleMusic,
    deezer,
    vimeo,
    tidal,
    bandcamp,
    web,
};

// A song's reference link classified: an audio file plays in the viewer, every other link
// opens outside with `sourceUri` (`playbackUri` is what an in-app player would load).
struct SongReferenceMedia
{
    QUrl sourceUri;
    QUrl playbackUri;
    SongReferencePlaybackKind playbackKind = SongReferencePlaybackKind::embeddedWeb;
    SongReferenceProvider provider = SongReferenceProvider::web;

    // None for a blank text, a link without a host and any scheme but http and https; a text
    // without "://" gets "https://" in front. `webOrigin` is the product's public web origin
    // that video embeds name as their referrer.
    static std::optional<SongReferenceMedia> tryParse(const QString &link,
                                                      const QString &webOrigin = {});

    bool isDirectAudio() const { return playbackKind == SongReferencePlaybackKind::directAudio; }
    // The file's name for direct audio, the service's name, or the host for a web page.
    QString sourceLabel() const;
    // The embedded player's height for the provider, and with the player's header and gap.
    int embeddedViewportHeight() const;
    int embeddedContentHeight() const { return embeddedViewportHeight() + 48; }

    bool operator==(const SongReferenceMedia &) const = default;
};

// The host in lower case with one leading "www." removed.
QString normalizedReferenceHost(const QUrl &uri);
// "https://" and the configured WEB_LINK_HOST; empty without one.
QString referenceWebOrigin(const QString &webLinkHost);

} // namespace melodeck
