#pragma once

#include "features/account/ports/device_notifications_port.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "registry/async_value.h"

#include <QString>
#include <QVariantMap>

namespace melodeck {

// The colour family of a permission tile: its icon, the icon box at 15 % and, when the tile
// alerts, its border at 28 %.
enum class PermissionTone { normal, quiet, alert, neutral };

// What a permission tile says about a status that may still be loading or may have failed.
struct PermissionTileLook
{
    QString titleKey;
    QString descriptionKey;
    PermissionTone tone = PermissionTone::neutral;
    bool alertBorder = false;
    // Which of the tile's glyphs it shows ("checking", "unknown", "enabled", ...).
    QString glyph;

    bool operator==(const PermissionTileLook &) const = default;
};

enum class MicrophoneTileAction { none, requestPermission, openSettings };

struct MicrophoneTileLook
{
    PermissionTileLook look;
    MicrophoneTileAction action = MicrophoneTileAction::none;
    // The input row shows (access granted) with this label, already translated.
    bool showsSource = false;
    QString sourceLabel;
};

PermissionTileLook pushPermissionTile(const AsyncValue<PushPermissionState> &status);
MicrophoneTileLook microphonePermissionTile(const AsyncValue<MicrophonePermissionStatus> &status);

// The tone's colour as the tiles draw it.
QColor permissionToneColor(PermissionTone tone);
// For QML: titleKey, descriptionKey, color, alertBorder, glyph (and for the microphone
// action "", "enable" or "settings", showsSource, sourceLabel).
QVariantMap pushPermissionTileMap(const AsyncValue<PushPermissionState> &status);
QVariantMap microphonePermissionTileMap(const AsyncValue<MicrophonePermissionStatus> &status);

} // namespace melodeck
