#pragma once

#include <QString>

namespace melodeck {

// The streaming services' hosts that a reference link is classified by, and the hosts of
// their embeddable players. One table, so a service that moves is changed in one place.
struct ReferenceServiceHosts
{
    QString youtubeShort;
    QString youtube;
    QString youtubeNoCookie;
    QString youtubeEmbedHost;
    QString spotifyOpen;
    QString soundCloud;
    QString soundCloudPlayer;
    QString appleMusic;
    QString appleMusicEmbed;
    QString deezer;
    QString deezerEmbed;
    QString vimeo;
    QString vimeoPlayer;
    QString tidal;
    QString bandcamp;

    static const ReferenceServiceHosts &standard();
};

} // namespace melodeck
