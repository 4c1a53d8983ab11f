/*
 * Checks how the account settings are loaded, changed, sent to the server and handed on to the
 * parts of the app that use them. A setter updates the state, writes the local preferences and
 * adds its key to a pending patch, which goes out once 700 ms have passed without another change.
 * Settings arriving from the server take the other way: they are brought into range, stored and
 * shown, but not sent back. Each test has its own SettingsFixture with a clock moved by hand, so
 * time passes only where a test advances it. Most patches are compared as exact JSON text, which
 * also rules out extra keys.
 */
#include "features/account/application/settings_consumers.h"
#include "features/account/application/settings_notifier.h"
#include "features/chords/chord_notation_provider.h"
#include "features/editor/inline_chord_autocomplete.h"
#include "features/song_recordings/ports/microphone_choice_port.h"
#include "features/viewer/account_display_defaults.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "settings_fixture.h"

#include <QDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The address has capitals while the scope below is all lower case. Tests sign in with the first
// and read the store under the second, so they also check that the spelling of the address does
// not split an account's settings.
const QString kEmail = u"Ana@Example.com"_s;
const QString kScope = u"ana@example.com"_s;

// Lets a data row name the field it checks. Styles and systems become their ids and the alignment
// a word, so everything fits into a QVariant. A misspelt name returns an invalid QVariant, which
// fails against the row's expected value.
QVariant fieldOf(const SettingsState &s, const QString &name)
{
    const QVariantMap fields{
        {u"notationStyle"_s, s.notationStyle.id()},
        {u"notationSystem"_s, s.notationSystem.id()},
        {u"showSongPreviewControls"_s, s.showSongPreviewControls},
        {u"songPreviewFontSize"_s, s.songPreviewFontSize},
        {u"songPreviewDiagramZoom"_s, s.songPreviewDiagramZoom},
        {u"songPreviewGuitarDifficulty"_s, s.songPreviewGuitarDifficulty},
        {u"songPreviewChordSizeLevel"_s, s.songPreviewChordSizeLevel},
        {u"songPreviewTextAlign"_s,
         s.songPreviewTextAlign == SongPreviewTextAlign::center ? u"center"_s : u"left"_s},
        {u"songPreviewDimLyrics"_s, s.songPreviewDimLyrics},
        {u"songPreviewColumns"_s, s.songPreviewColumns},
        {u"songPreviewChordColorIndex"_s, s.songPreviewChordColorIndex},
        {u"songPreviewChordColorIsWhite"_s, s.songPreviewChordColorIsWhite},
        {u"songPreviewChordOpacity"_s, s.songPreviewChordOpacity},
        {u"inlineChordAutocomplete"_s, s.inlineChordAutocomplete},
    };
    return fields.value(name);
}

// Writes a value under the type it has in the data row, because the type is part of some cases:
// 40.0 is stored as a double, 0 as an int and "huge" as text, even under a key where a number
// belongs.
void store(PreferencesStore &preferences, const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        preferences.setInt(key, value.toInt());
        break;
    case QMetaType::Double:
        preferences.setDouble(key, value.toDouble());
        break;
    case QMetaType::Bool:
        preferences.setBool(key, value.toBool());
        break;
    // Everything else ends up as text, including integer types other than int, so a row that means
    // a number has to use a plain int or double.
    default:
        preferences.setString(key, value.toString());
    }
}

// Lets a test write the server's reply as a braced list of key and value pairs, parsed by the same
// fromJson as the response type itself.
UserAppSettingsResponse remoteSettings(const nlohmann::ordered_json &json)
{
    return UserAppSettingsResponse::fromJson(json);
}

} // namespace

// The tests share no members; what one of them stores or sends stays in its own fixture. Checks
// that nothing was sent first move the clock well past the debounce, since an empty list before
// that would prove nothing.
class SettingsStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row stores some raw values, then names one field and what it must read. The rows cover
    // older keys, values out of range, values of the wrong type and fields derived from the
    // presence of others.
    void loadsTheCachedSettings_data()
    {
        QTest::addColumn<QVariantMap>("stored"); // device-scoped names of the account
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("no style") << QVariantMap{} << u"notationStyle"_s
                                  << QVariant(u"shorthand"_s);
        // The older key holds a number: 0 reads as "symbolic", while 5 in the next row ends at
        // "shorthand", the same as with nothing stored.
        QTest::newRow("legacy style 0") << QVariantMap{{u"notation_style"_s, 0}}
                                        << u"notationStyle"_s << QVariant(u"symbolic"_s);
        QTest::newRow("legacy style 5") << QVariantMap{{u"notation_style"_s, 5}}
                                        << u"notationStyle"_s << QVariant(u"shorthand"_s);
        // With both keys present the id wins: the number 0 alone would give "symbolic", yet "jazz"
        // is read.
        QTest::newRow("style id over legacy")
            << QVariantMap{{u"notation_style"_s, 0}, {u"notation_style_id"_s, u"jazz"_s}}
            << u"notationStyle"_s << QVariant(u"jazz"_s);
        // The older system key works the same way: 1 is "german", and 4 gives "standard".
        QTest::newRow("legacy system 1") << QVariantMap{{u"notation_system"_s, 1}}
                                         << u"notationSystem"_s << QVariant(u"german"_s);
        QTest::newRow("legacy system 4") << QVariantMap{{u"notation_system"_s, 4}}
                                         << u"notationSystem"_s << QVariant(u"standard"_s);
        // The following rows hold numbers out of range, which are moved to the nearest limit and
        // not replaced by the default: a size of 40 becomes 32, a zoom of 0.1 becomes 0.5, an
        // index of 12 becomes 9.
        QTest::newRow("font 40") << QVariantMap{{u"song_preview_font_size"_s, 40.0}}
                                 << u"songPreviewFontSize"_s << QVariant(32.0);
        QTest::newRow("zoom 0.1") << QVariantMap{{u"song_preview_diagram_zoom"_s, 0.1}}
                                  << u"songPreviewDiagramZoom"_s << QVariant(0.5);
        QTest::newRow("colour index 12") << QVariantMap{{u"song_preview_chord_color_index"_s, 12}}
                                         << u"songPreviewChordColorIndex"_s << QVariant(9);
        QTest::newRow("opacity 0.2") << QVariantMap{{u"song_preview_chord_opacity"_s, 0.2}}
                                     << u"songPreviewChordOpacity"_s << QVariant(0.35);
        // The alignment is stored as a number too; 3 is past the end and reads as centred.
        QTest::newRow("align 3") << QVariantMap{{u"song_preview_text_align"_s, 3}}
                                 << u"songPreviewTextAlign"_s << QVariant(u"center"_s);
        // Limits at the lower end count as well: difficulty 0 is raised to 1, as five columns are
        // cut to 2 in the next row.
        QTest::newRow("difficulty 0") << QVariantMap{{u"song_preview_guitar_difficulty"_s, 0}}
                                      << u"songPreviewGuitarDifficulty"_s << QVariant(1);
        QTest::newRow("columns 5") << QVariantMap{{u"song_preview_columns"_s, 5}}
                                   << u"songPreviewColumns"_s << QVariant(2);
        // The older flag has the opposite sense: lyrics not shown (false) becomes lyrics dimmed
        // (true).
        QTest::newRow("legacy hidden lyrics") << QVariantMap{{u"song_preview_show_lyrics"_s, false}}
                                              << u"songPreviewDimLyrics"_s << QVariant(true);
        QTest::newRow("no lyrics setting")
            << QVariantMap{} << u"songPreviewDimLyrics"_s << QVariant(false);
        // Both keys are stored and contradict each other. The older one alone would give true, so
        // false shows that the newer key decides.
        QTest::newRow("dim over legacy") << QVariantMap{{u"song_preview_show_lyrics"_s, false},
                                                        {u"song_preview_dim_lyrics"_s, false}}
                                         << u"songPreviewDimLyrics"_s << QVariant(false);
        // With no flag for white stored, the answer follows from the other keys: an index or a hue
        // means a colour was chosen, so the chords are not white; with neither of them they are.
        QTest::newRow("colour index 3, no white")
            << QVariantMap{{u"song_preview_chord_color_index"_s, 3}}
            << u"songPreviewChordColorIsWhite"_s << QVariant(false);
        QTest::newRow("hue stored, no white")
            << QVariantMap{{u"song_preview_chord_color_hue"_s, 120.0}}
            << u"songPreviewChordColorIsWhite"_s << QVariant(false);
        QTest::newRow("neither, white")
            << QVariantMap{} << u"songPreviewChordColorIsWhite"_s << QVariant(true);
        // A value of the wrong type is treated as missing, not converted: "huge" gives the default
        // size of 18.
        QTest::newRow("text where a number belongs")
            << QVariantMap{{u"song_preview_font_size"_s, u"huge"_s}} << u"songPreviewFontSize"_s
            << QVariant(18.0);
        // Converting the 0 would give false; the default true shows that the number was ignored.
        QTest::newRow("number where a flag belongs")
            << QVariantMap{{u"show_song_preview_controls"_s, 0}} << u"showSongPreviewControls"_s
            << QVariant(true);
        QTest::newRow("number where a style id belongs")
            << QVariantMap{{u"notation_style_id"_s, 3}} << u"notationStyle"_s
            << QVariant(u"shorthand"_s);
    }
    // The account signs in first, as the device keys are built from its scope, and the raw values
    // are written behind the notifier's back.
    void loadsTheCachedSettings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            store(*fixture.registry.preferences, fixture.deviceKey(it.key(), kScope), it.value());
        // Drops a notifier that may already have read the store, so the next access builds one
        // that loads the values just written.
        fixture.registry.container->invalidate(settingsNotifierProvider);
        QCOMPARE(fieldOf(fixture.settings().state(), field), expected);
    }

    // Each change starts the 700 ms anew. The changes come at 0, 300 and 600 ms, so the patch is
    // due at 1300 ms and not at 700.
    void styleChangesWithinTheDebounceSendOnePatchWithTheLast()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        auto &settings = fixture.settings();
        await(settings.setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        fixture.registry.clock.advance(300ms);
        await(settings.setNotationStyle(ChordNotationStyle(u"jazz"_s)));
        fixture.registry.clock.advance(300ms);
        await(settings.setNotationStyle(ChordNotationStyle(u"shorthand"_s)));
        // Stops at 1299 ms, one millisecond short, where nothing may have gone out; the single
        // millisecond further down completes the wait.
        fixture.registry.clock.advance(699ms);
        fixture.registry.settle();
        QCOMPARE(fixture.patches(), QStringList());
        fixture.registry.clock.advance(1ms);
        QVERIFY(fixture.service.waitForRequests(1));
        // Only the last of the three styles is sent; "symbolic" and "jazz" appear in no patch.
        QCOMPARE(fixture.patches(), QStringList{uR"({"notation_style":"shorthand"})"_s});
        // The store holds the same final style under its id key, scoped to this device and
        // account.
        QCOMPARE(fixture.registry.preferences->getString(
                     fixture.deviceKey(u"notation_style_id"_s, kScope)),
                 u"shorthand"_s);
    }

    // The pending patch is one object that collects keys, here in the order in which they were
    // changed.
    void twoKeysWithinTheDebounceShareOnePatch()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        auto &settings = fixture.settings();
        await(settings.setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        await(settings.setInlineChordAutocomplete(false));
        fixture.sendPending();
        QVERIFY(fixture.service.waitForRequests(1));
        QCOMPARE(
            fixture.patches(),
            QStringList{uR"({"notation_style":"symbolic","inline_chord_autocomplete":false})"_s});
        // This setting is kept under a key for the account alone, unlike the notation style, which
        // uses a device key.
        QCOMPARE(fixture.registry.preferences->getBool(
                     settingsAccountCacheKey(u"inline_chord_autocomplete"_s, kScope)),
                 false);
    }

    // A patch that fails is not lost: its keys return to the pending ones and go out with the next
    // change, where a newer value for the same key replaces the old one.
    void aFailedPatchRidesWithTheNextNewerValuesWinning()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        // The replies are used in order: the first PATCH fails with a 500, the second succeeds.
        fixture.service.onSequence(
            u"PATCH"_s, u"/user/me/app-settings"_s,
            {FakeReply::json(500, {{"code", "INTERNAL"}}),
             FakeReply::json(200, envelopeOf(nlohmann::ordered_json::object()))});
        auto &settings = fixture.settings();
        await(settings.setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        await(settings.setNotationSystem(MusicalNotationSystem(u"german"_s)));
        fixture.sendPending();
        // The failed keys wait for the next change.
        QTRY_COMPARE(QString::fromStdString(settings.pendingRemotePatch().dump()),
                     uR"({"notation_style":"symbolic","notation_system":"german"})"_s);
        // Counted again after five more seconds below; the number must stay at one, since a
        // failure starts no timer of its own.
        QCOMPARE(fixture.patches().size(), 1);
        // Nothing goes out on its own after the failure.
        fixture.registry.clock.advance(5s);
        fixture.registry.settle();
        QCOMPARE(fixture.patches().size(), 1);

        // Overwrites "symbolic", which is still waiting from the failed patch, while "german" is
        // left as it was. The second patch must therefore carry "jazz" with "german".
        await(settings.setNotationStyle(ChordNotationStyle(u"jazz"_s)));
        fixture.sendPending();
        QVERIFY(fixture.service.waitForRequests(2));
        QCOMPARE(fixture.patches().last(),
                 uR"({"notation_style":"jazz","notation_system":"german"})"_s);
        QCOMPARE(settings.state().notationStyle.id(), u"jazz"_s);
    }

    // The local change is due at 700 ms, and the server's settings arrive at 400 ms. They replace
    // the local style, and the pending patch has to go with it, or the server would be sent the
    // value it has just overruled.
    void remoteSettingsMidDebounceWinAndSendNothing()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        auto &settings = fixture.settings();
        await(settings.setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        fixture.registry.clock.advance(400ms);
        // Goes through the provider that other features use, while the results are read from the
        // notifier; this shows that both lead to the same settings.
        const auto applier = fixture.registry.container->read(remoteSettingsApplierProvider);
        await(applier->applyRemoteSettings(remoteSettings({{"notation_style", "jazz"},
                                                           {"song_preview_font_size", 40.0},
                                                           {"song_preview_text_align", 3},
                                                           {"song_preview_chord_opacity", 0.2},
                                                           {"song_preview_show_lyrics", false},
                                                           {"inline_chord_autocomplete", false}})));
        // Takes the clock to 2400 ms, far beyond the 700 ms at which the local change would have
        // been sent.
        fixture.registry.clock.advance(2s);
        fixture.registry.settle();
        QCOMPARE(fixture.patches(), QStringList());
        // Values from the server pass the same limits as cached ones: the size of 40 becomes 32,
        // the opacity of 0.2 becomes 0.35, and alignment 3 reads as centred.
        const SettingsState state = settings.state();
        QCOMPARE(state.notationStyle.id(), u"jazz"_s);
        QCOMPARE(state.songPreviewFontSize, 32.0);
        QCOMPARE(state.songPreviewTextAlign, SongPreviewTextAlign::center);
        QCOMPARE(state.songPreviewChordOpacity, 0.35);
        QCOMPARE(state.inlineChordAutocomplete, false);
        // The store gets the limited values, not the ones received: 32 for the size, and 1 for an
        // alignment that came in as 3.
        auto &preferences = *fixture.registry.preferences;
        QCOMPARE(preferences.getString(fixture.deviceKey(u"notation_style_id"_s, kScope)),
                 u"jazz"_s);
        QCOMPARE(preferences.getDouble(fixture.deviceKey(u"song_preview_font_size"_s, kScope)),
                 32.0);
        QCOMPARE(preferences.getInt(fixture.deviceKey(u"song_preview_text_align"_s, kScope)), 1);
        QCOMPARE(preferences.getBool(fixture.deviceKey(u"song_preview_show_lyrics"_s, kScope)),
                 true);
        QCOMPARE(
            preferences.getBool(settingsAccountCacheKey(u"inline_chord_autocomplete"_s, kScope)),
            false);
    }

    // While settings from the server are being applied, the change a listener makes in response is
    // shown and stored but not queued for sending. Otherwise applying settings could itself cause
    // a patch.
    void aSetterDuringAnApplySendsNothing()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        auto &settings = fixture.settings();
        bool changedOnce = false;
        // A watcher that reacts to the applied settings by changing one.
        const auto subscription = fixture.registry.container->listen(
            settingsNotifierProvider, [&](const auto &, const SettingsState &) {
                // The setter below changes the state and so calls this listener again. The flag
                // lets only the first call through; without it the listener would keep calling
                // itself.
                if (std::exchange(changedOnce, true))
                    return;
                await(settings.setNotationSystem(MusicalNotationSystem(u"german"_s)));
            });
        await(settings.applyRemoteSettings(remoteSettings({{"notation_style", "symbolic"}})));
        fixture.registry.clock.advance(2s);
        fixture.registry.settle();
        // Shows that the listener did run; otherwise the empty list of patches would prove
        // nothing.
        QVERIFY(changedOnce);
        QCOMPARE(fixture.patches(), QStringList());
        // The notation system is stored under the name "notation_profile_id", which differs from
        // the "notation_system" key used in the patch.
        QCOMPARE(fixture.registry.preferences->getString(
                     fixture.deviceKey(u"notation_profile_id"_s, kScope)),
                 u"german"_s);
        // The next change is sent as usual.
        await(settings.setInlineChordAutocomplete(false));
        fixture.sendPending();
        QVERIFY(fixture.service.waitForRequests(1));
        QCOMPARE(fixture.patches(), QStringList{uR"({"inline_chord_autocomplete":false})"_s});
    }

    // The write comes before the change of state, as seen from outside: when it fails, the caller
    // gets the error and the settings read as they did before.
    void aFailedWriteDuringAnApplyReachesTheCallerAndChangesNothing()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        auto &settings = fixture.settings();
        // A copy, not a reference, so it can be compared with the state after the failure.
        const SettingsState before = settings.state();
        // The store's file turns into a folder: every write fails.
        const QString path = fixture.registry.preferences->path();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        // The outcome is caught as a value here, because the error itself is what the next line
        // examines.
        const auto applied =
            settle(settings.applyRemoteSettings(remoteSettings({{"notation_style", "jazz"}})));
        QVERIFY(applied.errorAs<PreferencesError>().has_value());
        QCOMPARE(settings.state(), before);
        // With the folder gone the store can write its file again, and the next change can
        // succeed.
        QVERIFY(QDir(path).removeRecursively());
        // Sending is held back during an apply. This change going out shows that the hold is
        // lifted even when the apply ends in an error.
        await(settings.setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        fixture.sendPending();
        QVERIFY(fixture.service.waitForRequests(1));
        QCOMPARE(fixture.patches(), QStringList{uR"({"notation_style":"symbolic"})"_s});
    }

    // The sign-out comes at 300 ms, before the patch is due. The five seconds after it would have
    // covered the remaining 400 ms many times over.
    void aChangePendingAtSignOutIsNeverSent()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        await(fixture.settings().setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        fixture.registry.clock.advance(300ms);
        fixture.signOut();
        fixture.registry.clock.advance(5s);
        fixture.registry.settle();
        QCOMPARE(fixture.patches(), QStringList());
    }

    // Two kinds of settings meet here. Style and font size belong to a scope, either an account or
    // "signed-out", and change with the user. The unified scope switch and the microphone use
    // plain keys and stay the same across a sign-out.
    void signedOutSettingsComeFromTheSignedOutScopeAndPlainKeysStay()
    {
        SettingsFixture fixture;
        auto &preferences = *fixture.registry.preferences;
        preferences.setString(fixture.deviceKey(u"notation_style_id"_s, u"signed-out"_s),
                              u"symbolic"_s);
        preferences.setDouble(fixture.deviceKey(u"song_preview_font_size"_s, u"signed-out"_s),
                              14.0);
        fixture.signIn(kEmail);
        // A pointer, so it can be aimed at the notifier again after the sign-out; a reference
        // could not be, and the old notifier may be gone by then.
        auto *settings = &fixture.settings();
        // The default, not the "symbolic" stored above: an account does not inherit what was set
        // while signed out.
        QCOMPARE(settings->state().notationStyle.id(), u"shorthand"_s);
        await(settings->setNotationStyle(ChordNotationStyle(u"jazz"_s)));
        await(settings->setUseUnifiedWorkspaceScope(true));
        await(settings->setMicrophoneInputDevice(u"usb-1"_s, u"USB mic"_s));

        fixture.signOut();
        settings = &fixture.settings();
        QCOMPARE(settings->accountEmail(), std::nullopt);
        // Back in the signed-out scope both values stored at the start return, and the account's
        // "jazz" does not leak into it.
        QCOMPARE(settings->state().notationStyle.id(), u"symbolic"_s);
        QCOMPARE(settings->state().songPreviewFontSize, 14.0);
        QCOMPARE(settings->state().useUnifiedWorkspaceScope, true);
        QCOMPARE(settings->state().selectedMicrophoneInputDeviceLabel, u"USB mic"_s);

        // The account's own style waited in its scope and is there again after the second sign-in.
        fixture.signIn(kEmail);
        QCOMPARE(fixture.settings().state().notationStyle.id(), u"jazz"_s);
    }

    void theMicrophoneIdServesAsItsLabelAndNoIdRemovesBoth()
    {
        SettingsFixture fixture;
        auto &settings = fixture.settings();
        auto &preferences = *fixture.registry.preferences;
        // Without a label the id takes its place, so there is some text to show for the device.
        await(settings.setMicrophoneInputDevice(u"hw:1"_s, std::nullopt));
        QCOMPARE(settings.state().selectedMicrophoneInputDeviceLabel, u"hw:1"_s);
        QCOMPARE(preferences.getString(u"microphone_input_device_label"_s), u"hw:1"_s);
        // Without an id a label has nothing to describe, so the one given is dropped and both keys
        // are removed from the store, not left as empty strings.
        await(settings.setMicrophoneInputDevice(std::nullopt, u"ignored"_s));
        QCOMPARE(settings.state().selectedMicrophoneInputDeviceId, std::nullopt);
        QCOMPARE(settings.state().selectedMicrophoneInputDeviceLabel, std::nullopt);
        QVERIFY(!preferences.containsKey(u"microphone_input_device_id"_s));
        QVERIFY(!preferences.containsKey(u"microphone_input_device_label"_s));
        // The microphone is a matter of this device: neither change leaves anything to send.
        fixture.sendPending();
        QCOMPARE(fixture.patches(), QStringList());
    }

    // The recordings feature sees the microphone through its own provider. The test goes both
    // ways: a choice made there shows up in the settings, and clearing it in the settings empties
    // the choice.
    void theRecordingsMicrophoneChoiceFollowsTheSettings()
    {
        SettingsFixture fixture;
        auto &choice = fixture.registry.container->notifier(microphoneChoiceProvider);
        await(choice.setMicrophoneInputDevice(u"usb-2"_s, u"Desk"_s));
        QCOMPARE(fixture.settings().state().selectedMicrophoneInputDeviceId, u"usb-2"_s);
        QCOMPARE(choice.state(), (MicrophoneChoice{u"usb-2"_s, u"Desk"_s}));
        await(fixture.settings().setMicrophoneInputDevice(std::nullopt, std::nullopt));
        QCOMPARE(choice.state(), MicrophoneChoice{});
    }

    // Switching to one common scope has to start from some organisation. It takes the first area
    // scope that is stored and writes it to all four keys, unless a common scope exists already.
    void unifiedScopeTakesTheFirstAreaScope_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("sets only") << QVariantMap{{u"sets_scope_organization_id"_s, 7}}
                                   << QVariantMap{{u"workspace_scope_organization_id"_s, 7},
                                                  {u"songs_scope_organization_id"_s, 7},
                                                  {u"songbooks_scope_organization_id"_s, 7},
                                                  {u"sets_scope_organization_id"_s, 7}};
        // The -1 counts as a stored value, not as a missing one: it wins over the 7 of the sets
        // and even overwrites it.
        QTest::newRow("songs before sets")
            << QVariantMap{{u"songs_scope_organization_id"_s, -1},
                           {u"sets_scope_organization_id"_s, 7}}
            << QVariantMap{{u"workspace_scope_organization_id"_s, -1},
                           {u"songs_scope_organization_id"_s, -1},
                           {u"songbooks_scope_organization_id"_s, -1},
                           {u"sets_scope_organization_id"_s, -1}};
        // An existing common scope is kept and nothing is copied, so the sets keep their 7 beside
        // the common 3.
        QTest::newRow("unified already stored")
            << QVariantMap{{u"workspace_scope_organization_id"_s, 3},
                           {u"sets_scope_organization_id"_s, 7}}
            << QVariantMap{{u"workspace_scope_organization_id"_s, 3},
                           {u"sets_scope_organization_id"_s, 7}};
        // With nothing to take over no scope key is written, not even a -1.
        QTest::newRow("nothing stored") << QVariantMap{} << QVariantMap{};
    }
    void unifiedScopeTakesTheFirstAreaScope()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, expected);
        SettingsFixture fixture;
        auto &preferences = *fixture.registry.preferences;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            preferences.setInt(it.key(), it.value().toInt());
        // Nobody is signed in here; the scope keys are plain ones and need no account.
        await(fixture.settings().setUseUnifiedWorkspaceScope(true));
        QCOMPARE(fixture.settings().state().useUnifiedWorkspaceScope, true);
        QVariantMap scopes;
        for (const char *key : {"workspace_scope_organization_id", "songs_scope_organization_id",
                                "songbooks_scope_organization_id", "sets_scope_organization_id"}) {
            // Only keys that exist enter the map, so a key that was not written differs from one
            // that holds -1.
            if (const auto id = preferences.getInt(QString::fromLatin1(key)))
                scopes.insert(QString::fromLatin1(key), int(*id));
        }
        QCOMPARE(scopes, expected);
        QCOMPARE(preferences.getBool(u"use_unified_workspace_scope"_s), true);
    }

    // Displays that watch the notation should be rebuilt when the notation changes, not after
    // every change to the settings. The counter in the provider's build function makes rebuilds
    // visible.
    void chordDisplaysFollowOnlyTheNotationPair()
    {
        SettingsFixture fixture;
        int builds = 0;
        const Provider<QString> display{u"display"_s, [&builds](Ref &ref) {
                                            ++builds;
                                            return ref.watch(chordNotationProvider).style.id();
                                        }};
        auto &container = *fixture.registry.container;
        // The listener keeps the display active, so a change it depends on leads to a new build.
        const auto subscription = container.listen(display, [](const auto &, const auto &) {});
        QCOMPARE(container.read(display), u"shorthand"_s);
        QCOMPARE(builds, 1);
        // Two changes that have nothing to do with the notation; the count must still be 1
        // afterwards.
        await(fixture.settings().setInlineChordAutocomplete(false));
        await(fixture.settings().setUseUnifiedWorkspaceScope(true));
        fixture.registry.settle();
        QCOMPARE(builds, 1);
        await(fixture.settings().setNotationStyle(ChordNotationStyle(u"symbolic"_s)));
        fixture.registry.settle();
        QCOMPARE(container.read(display), u"symbolic"_s);
        // Exactly one more build for the style change, even though the value was also read again.
        QCOMPARE(builds, 2);
        QCOMPARE(container.read(chordNotationProvider).system.id(), u"standard"_s);
    }

    // The editor's switch keeps no value of its own: it reads from the settings and writes to
    // them, so both sides must agree after a change on either one.
    void theEditorsSuggestionSwitchFollowsTheSettings()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        // The editor's own key of earlier versions is not read any more.
        fixture.registry.preferences->setBool(u"inline_chord_autocomplete"_s, false);
        auto &container = *fixture.registry.container;
        auto &editorSwitch = container.notifier(inlineChordAutocompleteProvider);
        // True in spite of the false stored above: that plain key is not the account's key, which
        // is the one being read.
        QCOMPARE(editorSwitch.enabled(), true);
        // A change made in the editor takes the whole way: settings, provider value and finally a
        // patch to the server.
        editorSwitch.setInlineChordAutocomplete(false);
        QCOMPARE(fixture.settings().state().inlineChordAutocomplete, false);
        QCOMPARE(container.read(inlineChordAutocompleteProvider), false);
        fixture.sendPending();
        QVERIFY(fixture.service.waitForRequests(1));
        QCOMPARE(fixture.patches(), QStringList{uR"({"inline_chord_autocomplete":false})"_s});
        await(fixture.settings().setInlineChordAutocomplete(true));
        QCOMPARE(container.read(inlineChordAutocompleteProvider), true);
    }

    // The viewer receives its defaults in the same type as a server response, filled from the
    // current settings. Three values are applied and must come out again unchanged, since all of
    // them are within their limits.
    void theViewerDefaultsComeFromTheSettings()
    {
        SettingsFixture fixture;
        fixture.signIn(kEmail);
        await(fixture.settings().applyRemoteSettings(
            remoteSettings({{"song_preview_font_size", 24.0},
                            {"song_preview_columns", 2},
                            {"song_preview_chord_color_is_white", false}})));
        const UserAppSettingsResponse defaults =
            fixture.registry.container->read(accountDisplayDefaultsProvider);
        QCOMPARE(defaults.songPreviewFontSize(), 24.0);
        QCOMPARE(defaults.songPreviewColumns(), 2);
        QCOMPARE(defaults.songPreviewChordColorIsWhite(), false);
        // Not part of the applied settings, so this is the value that holds when nothing has
        // dimmed the lyrics.
        QCOMPARE(defaults.songPreviewShowLyrics(), true);
    }
};

// No test here opens a window, so an application object without GUI support is enough.
QTEST_GUILESS_MAIN(SettingsStateTest)
#include "test_settings_state.moc"
