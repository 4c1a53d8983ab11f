/*
 * Adapts the one settings holder to the narrower interfaces that chords, editor, recordings and
 * theme code expect. Values flow outwards through listeners that copy a part of SettingsState into
 * a small notifier; changes flow back through the settings holder's setters and return by the same
 * listeners. The notifiers therefore keep no setting of their own, and the settings holder stays
 * the single source.
 */
#include "features/account/application/settings_consumers.h"

#include "features/account/application/settings_notifier.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

ChordNotation notationOf(const SettingsState &settings)
{
    return {settings.notationStyle, settings.notationSystem};
}

MicrophoneChoice microphoneOf(const SettingsState &settings)
{
    return {settings.selectedMicrophoneInputDeviceId, settings.selectedMicrophoneInputDeviceLabel};
}

class SettingsRemoteApplier final : public RemoteSettingsApplier
{
public:
    // Held as a QPointer because the applier is handed out as a shared pointer and can outlive the
    // container.
    explicit SettingsRemoteApplier(ProviderContainer &container) : m_container(&container) {}

    QCoro::Task<> applyRemoteSettings(UserAppSettingsResponse settings) override
    {
        // Once the registry is gone, the settings that arrive are dropped without an error.
        if (!m_container)
            co_return;
        auto apply = m_container->notifier(settingsNotifierProvider)
                         .applyRemoteSettings(std::move(settings));
        co_await std::move(apply);
    }

private:
    QPointer<ProviderContainer> m_container;
};

} // namespace

// The first value is read once and later ones arrive through the listener, so this holder stays in
// place and only its state changes when a setting does.
ChordNotationHolder::ChordNotationHolder(Ref &ref)
    : Notifier<ChordNotation>(ref, notationOf(ref.read(settingsNotifierProvider)))
{
    ref.listen(settingsNotifierProvider,
               [this](const auto &, const SettingsState &next) { setState(notationOf(next)); });
}

const NotifierProvider<ChordNotationHolder> settingsChordNotationProvider{
    u"settingsChordNotationProvider"_s};

SettingsInlineChordAutocomplete::SettingsInlineChordAutocomplete(Ref &ref)
    : InlineChordAutocompleteNotifier(ref,
                                      ref.read(settingsNotifierProvider).inlineChordAutocomplete)
{
    ref.listen(settingsNotifierProvider, [this](const auto &, const SettingsState &next) {
        setState(next.inlineChordAutocomplete);
    });
}

SettingsMicrophoneChoice::SettingsMicrophoneChoice(Ref &ref)
    : MicrophoneChoiceNotifier(ref, microphoneOf(ref.read(settingsNotifierProvider)))
{
    // Uses follow() where the other holders call setState(), so changes from the settings take the
    // base notifier's own path.
    ref.listen(settingsNotifierProvider,
               [this](const auto &, const SettingsState &next) { follow(microphoneOf(next)); });
}

// Does not touch this notifier's state: the new choice comes back through the listener once the
// settings have stored it. Awaiting the setter passes a failed write on to the caller.
QCoro::Task<> SettingsMicrophoneChoice::setMicrophoneInputDevice(std::optional<QString> id,
                                                                 std::optional<QString> label)
{
    auto stored = ref()
                      .notifier(settingsNotifierProvider)
                      .setMicrophoneInputDevice(std::move(id), std::move(label));
    co_await stored;
}

// Goes through the screen-facing call, which logs a failed write, because this interface returns
// nothing that could carry the error.
void SettingsInlineChordAutocomplete::setInlineChordAutocomplete(bool enabled)
{
    ref().notifier(settingsNotifierProvider).changeInlineChordAutocomplete(enabled);
}

std::shared_ptr<RemoteSettingsApplier> settingsRemoteApplier(ProviderContainer &container)
{
    return std::make_shared<SettingsRemoteApplier>(container);
}

// Packs the settings into the same record type the service sends, so the viewer reads its defaults
// in one format whichever side they come from. A display setting added to SettingsState reaches
// the viewer only if it is copied here as well.
UserAppSettingsResponse accountDisplayDefaultsOf(const SettingsState &settings)
{
    UserAppSettingsResponse::Fields fields;
    fields.notationStyle = settings.notationStyle.id();
    fields.notationSystem = settings.notationSystem.id();
    fields.showSongPreviewControls = settings.showSongPreviewControls;
    fields.songPreviewFontSize = settings.songPreviewFontSize;
    fields.songPreviewDiagramZoom = settings.songPreviewDiagramZoom;
    fields.songPreviewGuitarDifficulty = settings.songPreviewGuitarDifficulty;
    fields.songPreviewChordSizeLevel = settings.songPreviewChordSizeLevel;
    // The record holds the alignment as a number: center becomes 1 and every other value 0.
    fields.songPreviewTextAlign =
        settings.songPreviewTextAlign == SongPreviewTextAlign::center ? 1 : 0;
    fields.songPreviewUppercaseLyrics = settings.songPreviewUppercaseLyrics;
    fields.songPreviewDimLyrics = settings.songPreviewDimLyrics;
    // Unlike its neighbours this is a method call, so the value is asked of the state and not read
    // from a field.
    fields.songPreviewShowLyrics = settings.songPreviewShowLyrics();
    fields.songPreviewShowChords = settings.songPreviewShowChords;
    fields.songPreviewColumns = settings.songPreviewColumns;
    fields.songPreviewChordColorIndex = settings.songPreviewChordColorIndex;
    fields.songPreviewChordColorHue = settings.songPreviewChordColorHue;
    fields.songPreviewChordColorIsWhite = settings.songPreviewChordColorIsWhite;
    fields.songPreviewChordOpacity = settings.songPreviewChordOpacity;
    fields.inlineChordAutocomplete = settings.inlineChordAutocomplete;
    return UserAppSettingsResponse(std::move(fields));
}

} // namespace melodeck
