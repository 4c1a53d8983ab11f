#pragma once

#include <QString>

namespace melodeck {

// Which groups and tiles a settings page shows: the whole settings screen, or one section
// of the account workspace ("all", "appearance", "language", "notation", "notifications",
// "preferences"; anything else reads as "all").
struct SettingsSections
{
    bool permissions = true;
    bool languageTile = true;
    bool accentTile = true;
    bool switchTiles = true;
    bool notationTiles = true;

    bool general() const { return languageTile || accentTile; }
    bool songsAndChords() const { return switchTiles || notationTiles; }
    // The workspace puts the permissions first: a 24 px gap follows a group only when a
    // later one is shown.
    bool gapAfterPermissions() const { return permissions && (general() || songsAndChords()); }
    bool gapAfterGeneral() const { return general() && songsAndChords(); }

    static SettingsSections of(const QString &section);
    bool operator==(const SettingsSections &) const = default;
};

// The permission statuses are re-read on a return to the foreground only for these.
bool settingsSectionShowsPermissions(const QString &section);

} // namespace melodeck
