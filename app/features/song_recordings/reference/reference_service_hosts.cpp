/*
 * Supplies the fixed host names that link classification compares against and builds player
 * addresses from.
 */
#include "features/song_recordings/reference/reference_service_hosts.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const ReferenceServiceHosts &ReferenceServiceHosts::standard()
{
    // Built on the first call, and the language makes that initialisation thread-safe, so callers
    // need no start-up order. Later calls return a reference to the same constant object.
    static const ReferenceServiceHosts hosts{
        .youtubeShort = u"youtu.be"_s,
        .youtube = u"youtube.com"_s,
        .youtubeNoCookie = u"youtube-nocookie.com"_s,
        .youtubeEmbedHost = u"www.youtube-nocookie.com"_s,
        .spotifyOpen = u"open.spotify.com"_s,
        .soundCloud = u"soundcloud.com"_s,
        .soundCloudPlayer = u"w.soundcloud.com"_s,
        .appleMusic = u"music.apple.com"_s,
        .appleMusicEmbed = u"embed.music.apple.com"_s,
        .deezer = u"deezer.com"_s,
        .deezerEmbed = u"widget.deezer.com"_s,
        .vimeo = u"vimeo.com"_s,
        .vimeoPlayer = u"player.vimeo.com"_s,
        .tidal = u"tidal.com"_s,
        .bandcamp = u"bandcamp.com"_s,
    };
    return hosts;
}

} // namespace melodeck
