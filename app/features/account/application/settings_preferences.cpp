/*
 * Moves the settings between a key-value store, the service's response and one SettingsState
 * value. load builds a state from the store, withRemoteSettings lays a response over an existing
 * state, and writeRemote puts a state back into the store. The first two clamp numbers with the
 * same helpers and bounds, while writeRemote stores what it is given unclamped. Keys are rebuilt
 * on each call from the device id and account email held by the object, except for the
 * microphone's, which are used bare.
 */
#include "features/account/application/settings_preferences.h"

#include "core/settings_cache_keys.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/preferences_store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// These strings are the names under which values are already stored, so changing one makes load
// miss the old value and fall back to a default.
const QString kNotationStyleId = u"notation_style_id"_s;
// Holds an integer where its successor holds an id. load reads it only when the id is absent, and
// nothing here writes it.
const QString kLegacyNotationStyle = u"notation_style"_s;
const QString kNotationProfileId = u"notation_profile_id"_s;
const QString kLegacyNotationSystem = u"notation_system"_s;
const QString kShowControls = u"show_song_preview_controls"_s;
const QString kFontSize = u"song_preview_font_size"_s;
const QString kDiagramZoom = u"song_preview_diagram_zoom"_s;
const QString kGuitarDifficulty = u"song_preview_guitar_difficulty"_s;
const QString kChordSizeLevel = u"song_preview_chord_size_level"_s;
const QString kTextAlign = u"song_preview_text_align"_s;
const QString kUppercaseLyrics = u"song_preview_uppercase_lyrics"_s;
const QString kDimLyrics = u"song_preview_dim_lyrics"_s;
// Read only as the fallback for a missing dim flag: false there means the lyrics load as dimmed.
const QString kShowLyrics = u"song_preview_show_lyrics"_s;
const QString kShowChords = u"song_preview_show_chords"_s;
const QString kColumns = u"song_preview_columns"_s;
const QString kChordColorIndex = u"song_preview_chord_color_index"_s;
const QString kChordColorHue = u"song_preview_chord_color_hue"_s;
const QString kChordColorIsWhite = u"song_preview_chord_color_is_white"_s;
const QString kChordOpacity = u"song_preview_chord_opacity"_s;
const QString kInlineChordAutocomplete = u"inline_chord_autocomplete"_s;
// Passed to the store without deviceKey or accountKey, so the choice is the same for every account
// on the installation.
const QString kMicrophoneId = u"microphone_input_device_id"_s;
const QString kMicrophoneLabel = u"microphone_input_device_label"_s;

// Clamps while the value is still 64 bits wide, then narrows. With bounds 1 to 3, 4294967297 gives
// 3; narrowing first would wrap it to 1 and let it pass as a valid choice. low must not exceed
// high.
int clampInt(qint64 value, int low, int high)
{
    return int(std::clamp<qint64>(value, low, high));
}

// Values below the range count as left and values above it as center: -2 becomes 0 and gives left,
// 7 becomes 1 and gives center. writeRemote stores the same 0 and 1.
SongPreviewTextAlign textAlignOf(qint64 stored)
{
    return std::clamp<qint64>(stored, 0, 1) == 1 ? SongPreviewTextAlign::center
                                                 : SongPreviewTextAlign::left;
}

} // namespace

// Keeps only a pointer to the store, which must therefore outlive this object. The device id and
// email are fixed from here on, so another account needs another instance.
SettingsPreferences::SettingsPreferences(PreferencesStore &store, QString deviceId,
                                         std::optional<QString> accountEmail)
    : m_store(&store), m_deviceId(std::move(deviceId)), m_accountEmail(std::move(accountEmail))
{
}

QString SettingsPreferences::deviceKey(const QString &name) const
{
    return settingsDeviceCacheKey(name, m_deviceId, m_accountEmail);
}

// Leaves the device id out, unlike deviceKey, so the value follows the account alone.
QString SettingsPreferences::accountKey() const
{
    return settingsAccountCacheKey(kInlineChordAutocomplete, m_accountEmail);
}

SettingsState SettingsPreferences::load() const
{
    using namespace SettingsBounds;
    const PreferencesStore &store = *m_store;
    // These readers wrap the device key and return an empty optional for a missing value, which
    // lets each setting below choose its own default or an older key.
    const auto text = [&](const QString &name) { return store.getString(deviceKey(name)); };
    const auto integer = [&](const QString &name) { return store.getInt(deviceKey(name)); };
    const auto real = [&](const QString &name) { return store.getDouble(deviceKey(name)); };
    const auto flag = [&](const QString &name) { return store.getBool(deviceKey(name)); };

    SettingsState state;
    // A stored id wins over the older integer, where 0 means symbolic and any other number
    // shorthand. With neither stored, the style keeps the default it got when state was
    // constructed.
    if (const auto id = text(kNotationStyleId))
        state.notationStyle = ChordNotationStyle(*id);
    else if (const auto legacy = integer(kLegacyNotationStyle))
        state.notationStyle = ChordNotationStyle(*legacy == 0 ? u"symbolic"_s : u"shorthand"_s);
    // Same precedence as the style, but here 1 is the special case: 1 gives german, while 0 or 5
    // gives standard.
    if (const auto id = text(kNotationProfileId))
        state.notationSystem = MusicalNotationSystem(*id);
    else if (const auto legacy = integer(kLegacyNotationSystem))
        state.notationSystem = MusicalNotationSystem(*legacy == 1 ? u"german"_s : u"standard"_s);

    state.showSongPreviewControls = flag(kShowControls).value_or(true);
    state.songPreviewUppercaseLyrics = flag(kUppercaseLyrics).value_or(false);
    state.songPreviewShowChords = flag(kShowChords).value_or(true);
    // Must use the same key as writeInlineChordAutocomplete and writeRemote, or a change would not
    // survive the next load.
    state.inlineChordAutocomplete = store.getBool(accountKey()).value_or(true);

    // The default applies only when nothing is stored; a stored number out of range moves to the
    // nearest bound, so 40 loads as 32 and 5 as 12.
    state.songPreviewFontSize =
        std::clamp(real(kFontSize).value_or(18.0), minFontSize, maxFontSize);
    state.songPreviewDiagramZoom =
        std::clamp(real(kDiagramZoom).value_or(1.0), minDiagramZoom, maxDiagramZoom);
    state.songPreviewGuitarDifficulty =
        clampInt(integer(kGuitarDifficulty).value_or(1), minGuitarDifficulty, maxGuitarDifficulty);
    state.songPreviewChordSizeLevel =
        clampInt(integer(kChordSizeLevel).value_or(1), minChordSizeLevel, maxChordSizeLevel);
    state.songPreviewColumns = clampInt(integer(kColumns).value_or(1), minColumns, maxColumns);
    // Clamped before the white fallback further down compares it with 0, so a stored -3 counts as
    // index 0 there.
    state.songPreviewChordColorIndex =
        clampInt(integer(kChordColorIndex).value_or(0), minChordColorIndex, maxChordColorIndex);
    // Kept as an optional because the white fallback needs to know whether a hue was stored at
    // all, which value_or would hide. With no white flag, no hue and index 0 the colour is white;
    // a stored hue of 120, or even the default 255, makes it not white.
    const std::optional<double> hue = real(kChordColorHue);
    state.songPreviewChordColorHue =
        std::clamp(hue.value_or(255.0), minChordColorHue, maxChordColorHue);
    state.songPreviewChordOpacity =
        std::clamp(real(kChordOpacity).value_or(1.0), minChordOpacity, maxChordOpacity);
    state.songPreviewTextAlign = textAlignOf(integer(kTextAlign).value_or(0));

    // Lyrics hidden under the old setting come back dimmed.
    state.songPreviewDimLyrics = flag(kDimLyrics).value_or(!flag(kShowLyrics).value_or(true));
    // A chord colour chosen before the white switch existed keeps its colour.
    state.songPreviewChordColorIsWhite =
        flag(kChordColorIsWhite)
            .value_or(!hue.has_value() && state.songPreviewChordColorIndex == 0);

    state.useUnifiedWorkspaceScope = useUnifiedWorkspaceScope(store);
    // No default is filled in: an empty id means that no input was chosen.
    state.selectedMicrophoneInputDeviceId = store.getString(kMicrophoneId);
    state.selectedMicrophoneInputDeviceLabel = store.getString(kMicrophoneLabel);
    return state;
}

// Writes key by key, so an exception partway leaves the earlier keys with new values and the later
// ones with their old values. The workspace scope and the microphone are not touched.
void SettingsPreferences::writeRemote(const SettingsState &applied) const
{
    PreferencesStore &store = *m_store;
    // Once the id is stored, load no longer consults the older integer key.
    store.setString(deviceKey(kNotationStyleId), applied.notationStyle.id());
    store.setString(deviceKey(kNotationProfileId), applied.notationSystem.id());
    store.setBool(deviceKey(kShowControls), applied.showSongPreviewControls);
    store.setDouble(deviceKey(kFontSize), applied.songPreviewFontSize);
    store.setDouble(deviceKey(kDiagramZoom), applied.songPreviewDiagramZoom);
    store.setInt(deviceKey(kGuitarDifficulty), applied.songPreviewGuitarDifficulty);
    store.setInt(deviceKey(kChordSizeLevel), applied.songPreviewChordSizeLevel);
    // The numbers must match textAlignOf, which turns them back into the enum.
    store.setInt(deviceKey(kTextAlign),
                 applied.songPreviewTextAlign == SongPreviewTextAlign::center ? 1 : 0);
    store.setBool(deviceKey(kUppercaseLyrics), applied.songPreviewUppercaseLyrics);
    store.setBool(deviceKey(kDimLyrics), applied.songPreviewDimLyrics);
    // load prefers the dim flag written just above. Should that key ever be missing, this true
    // makes the fallback give undimmed lyrics.
    store.setBool(deviceKey(kShowLyrics), true);
    store.setBool(deviceKey(kShowChords), applied.songPreviewShowChords);
    store.setInt(deviceKey(kColumns), applied.songPreviewColumns);
    store.setInt(deviceKey(kChordColorIndex), applied.songPreviewChordColorIndex);
    store.setDouble(deviceKey(kChordColorHue), applied.songPreviewChordColorHue);
    store.setBool(deviceKey(kChordColorIsWhite), applied.songPreviewChordColorIsWhite);
    store.setDouble(deviceKey(kChordOpacity), applied.songPreviewChordOpacity);
    store.setBool(accountKey(), applied.inlineChordAutocomplete);
}

void SettingsPreferences::writeNotationStyle(const ChordNotationStyle &style) const
{
    m_store->setString(deviceKey(kNotationStyleId), style.id());
}

void SettingsPreferences::writeNotationSystem(const MusicalNotationSystem &system) const
{
    m_store->setString(deviceKey(kNotationProfileId), system.id());
}

// Touches the account key only, so the device-keyed display defaults stay as they are.
void SettingsPreferences::writeInlineChordAutocomplete(bool enabled) const
{
    m_store->setBool(accountKey(), enabled);
}

void SettingsPreferences::writeMicrophoneInputDevice(const QString &id, const QString &label) const
{
    m_store->setString(kMicrophoneId, id);
    m_store->setString(kMicrophoneLabel, label);
}

// Removes the id and the label together, since load reads them independently and a leftover label
// would describe an input that is no longer chosen.
void SettingsPreferences::removeMicrophoneInputDevice() const
{
    m_store->remove(kMicrophoneId);
    m_store->remove(kMicrophoneLabel);
}

// Works on its own copy and stores nothing; keeping the result across restarts takes a separate
// writeRemote call. Fields not assigned here pass through from current.
SettingsState withRemoteSettings(SettingsState current, const UserAppSettingsResponse &remote)
{
    using namespace SettingsBounds;
    current.notationStyle = ChordNotationStyle(remote.notationStyle());
    current.notationSystem = MusicalNotationSystem(remote.notationSystem());
    current.showSongPreviewControls = remote.showSongPreviewControls();
    current.songPreviewFontSize =
        std::clamp(remote.songPreviewFontSize(), minFontSize, maxFontSize);
    current.songPreviewDiagramZoom =
        std::clamp(remote.songPreviewDiagramZoom(), minDiagramZoom, maxDiagramZoom);
    current.songPreviewGuitarDifficulty =
        clampInt(remote.songPreviewGuitarDifficulty(), minGuitarDifficulty, maxGuitarDifficulty);
    current.songPreviewChordSizeLevel =
        clampInt(remote.songPreviewChordSizeLevel(), minChordSizeLevel, maxChordSizeLevel);
    // Shares the stored-number mapping with load, so the service and the cache must agree on 0 for
    // left and 1 for center.
    current.songPreviewTextAlign = textAlignOf(remote.songPreviewTextAlign());
    current.songPreviewUppercaseLyrics = remote.songPreviewUppercaseLyrics();
    current.songPreviewDimLyrics = remote.songPreviewDimLyrics();
    current.songPreviewShowChords = remote.songPreviewShowChords();
    // A response with 0 columns gives 1, and one with 5 gives 2.
    current.songPreviewColumns = clampInt(remote.songPreviewColumns(), minColumns, maxColumns);
    current.songPreviewChordColorIndex =
        clampInt(remote.songPreviewChordColorIndex(), minChordColorIndex, maxChordColorIndex);
    current.songPreviewChordColorHue =
        std::clamp(remote.songPreviewChordColorHue(), minChordColorHue, maxChordColorHue);
    // Taken as sent; the derivation from hue and index in load serves only caches without the
    // flag.
    current.songPreviewChordColorIsWhite = remote.songPreviewChordColorIsWhite();
    current.songPreviewChordOpacity =
        std::clamp(remote.songPreviewChordOpacity(), minChordOpacity, maxChordOpacity);
    current.inlineChordAutocomplete = remote.inlineChordAutocomplete();
    return current;
}

} // namespace melodeck
