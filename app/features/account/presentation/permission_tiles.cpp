/*
 * Turns the push and microphone permission statuses into what their tiles draw: translation keys,
 * a colour, an alert border and a glyph name. A typed look is chosen first, and the map functions
 * then flatten it for QML, resolving the tone to a colour on the way. Titles and descriptions
 * leave as keys, whereas the microphone's input label leaves as finished text. No state is kept,
 * so a caller has to ask again after a status or language change.
 */
#include "features/account/presentation/permission_tiles.h"

#include "localization/translator.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The keys of one row of the push table: "notification_preferences.os_status_<name>_...".
PermissionTileLook pushLook(const QString &name, PermissionTone tone, bool alert)
{
    // The name serves as key part and glyph alike: "quiet" gives
    // "notification_preferences.os_status_quiet_title", the matching "_desc" key and the glyph
    // "quiet". Renaming one therefore touches the translations and the QML glyphs too.
    const QString stem = u"notification_preferences.os_status_"_s + name;
    return {stem + u"_title"_s, stem + u"_desc"_s, tone, alert, name};
}

PermissionTileLook microphoneLook(const QString &name, bool enabled)
{
    // Unlike the push look, the glyph follows `enabled` and not the name: "blocked" and
    // "restricted" differ in their texts alone.
    const QString stem = u"permission_preferences.microphone_"_s + name;
    return {stem + u"_title"_s, stem + u"_desc"_s,
            enabled ? PermissionTone::normal : PermissionTone::alert, !enabled,
            enabled ? u"microphone"_s : u"microphone_off"_s};
}

QVariantMap lookMap(const PermissionTileLook &look)
{
    return {{u"titleKey"_s, look.titleKey},
            {u"descriptionKey"_s, look.descriptionKey},
            {u"color"_s, permissionToneColor(look.tone)},
            {u"alertBorder"_s, look.alertBorder},
            {u"glyph"_s, look.glyph}};
}

} // namespace

PermissionTileLook pushPermissionTile(const AsyncValue<PushPermissionState> &status)
{
    // A held value wins over the loading and error flags, so a reload that still carries `enabled`
    // keeps the enabled tile instead of flashing "checking".
    if (!status.hasValue()) {
        if (status.isLoading())
            return pushLook(u"checking"_s, PermissionTone::neutral, false);
        if (status.hasError())
            return pushLook(u"unknown"_s, PermissionTone::alert, true);
        // Neither value, loading nor error: the same texts as a failure, but without the alarm.
        return pushLook(u"unknown"_s, PermissionTone::neutral, false);
    }
    switch (status.value()) {
    case PushPermissionState::enabled:
        return pushLook(u"enabled"_s, PermissionTone::normal, false);
    case PushPermissionState::quiet:
        return pushLook(u"quiet"_s, PermissionTone::quiet, false);
    case PushPermissionState::disabled:
        return pushLook(u"disabled"_s, PermissionTone::alert, true);
    case PushPermissionState::notDetermined:
        return pushLook(u"not_determined"_s, PermissionTone::alert, true);
    case PushPermissionState::unsupported:
        return pushLook(u"unsupported"_s, PermissionTone::neutral, false);
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return pushLook(u"unknown"_s, PermissionTone::neutral, false);
}

MicrophoneTileLook microphonePermissionTile(const AsyncValue<MicrophonePermissionStatus> &status)
{
    // Starts with no action and no source row, so each case below sets only what differs.
    MicrophoneTileLook tile;
    if (!status.hasValue()) {
        tile.look = microphoneLook(status.isLoading() ? u"checking"_s : u"unknown"_s, false);
        return tile;
    }
    const MicrophonePermissionStatus &value = status.value();
    switch (value.state) {
    case MicrophonePermissionState::enabled:
        tile.look = microphoneLook(u"enabled"_s, true);
        tile.showsSource = true;
        tile.sourceLabel = value.effectiveSelectedDeviceLabelIsTranslationKey()
                               ? Tr::t(value.effectiveSelectedDeviceLabel())
                               : value.effectiveSelectedDeviceLabel();
        break;
    case MicrophonePermissionState::disabled:
    case MicrophonePermissionState::notDetermined:
        // A permission never asked for reads as "disabled", since both states can still be
        // answered by a request.
        tile.look = microphoneLook(u"disabled"_s, false);
        tile.action = MicrophoneTileAction::requestPermission;
        break;
    case MicrophonePermissionState::permanentlyDenied:
        // From here on the tile leads to the system settings instead of a request.
        tile.look = microphoneLook(u"blocked"_s, false);
        tile.action = MicrophoneTileAction::openSettings;
        break;
    case MicrophonePermissionState::restricted:
        tile.look = microphoneLook(u"restricted"_s, false);
        tile.action = MicrophoneTileAction::openSettings;
        break;
    }
    return tile;
}

QColor permissionToneColor(PermissionTone tone)
{
    switch (tone) {
    case PermissionTone::normal:
        // QColor takes this as 0xAARRGGBB and ignores the alpha byte; 0xFFFFB649 below is red 255,
        // green 182, blue 73.
        return QColor(0xFFF0F0FFu);
    case PermissionTone::quiet:
        return QColor(0xFFFFB649u);
    case PermissionTone::alert:
        return QColor(0xFFFF5555u);
    case PermissionTone::neutral:
        break;
    }
    return QColor(0xFF8585A5u);
}

QVariantMap pushPermissionTileMap(const AsyncValue<PushPermissionState> &status)
{
    return lookMap(pushPermissionTile(status));
}

QVariantMap microphonePermissionTileMap(const AsyncValue<MicrophonePermissionStatus> &status)
{
    const MicrophoneTileLook tile = microphonePermissionTile(status);
    QVariantMap map = lookMap(tile.look);
    // No action becomes an empty string, so the key is present in every map.
    map.insert(u"action"_s, tile.action == MicrophoneTileAction::requestPermission ? u"enable"_s
                            : tile.action == MicrophoneTileAction::openSettings    ? u"settings"_s
                                                                                   : QString());
    map.insert(u"showsSource"_s, tile.showsSource);
    map.insert(u"sourceLabel"_s, tile.sourceLabel);
    return map;
}

} // namespace melodeck
