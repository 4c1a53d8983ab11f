#pragma once

#include "../chords/asset_catalog_notifier.h"
#include "../library/library_fixture.h"

#include "components/app_toast_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/editor/create_edit_song_screen_state.h"

#include <memory>

namespace melodeck::test {

// A correctable notation segment as the service sends it, over `rawText` from UTF-16 offset
// `start` to `end`.
inline Json notationSegmentJson(qint64 index, const char *mode, qint64 start, qint64 end,
                                const char *rawText)
{
    return Json{{"segment_index", index},
                {"source", {{"source_index", index}, {"source_kind", "import"}}},
                {"evidence", Json::array()},
                {"conversions", Json::array()},
                {"mode", mode},
                {"unresolved_count", std::string(mode) == "unresolved" ? 1 : 0},
                {"suggested_profile_id", "german"},
                {"correctable", true},
                {"range_utf16", {start, end}},
                {"raw_text", rawText}};
}

inline std::vector<Override> editorOverrides(const QString &profile, std::vector<Override> more)
{
    more.push_back(chordCatalogProvider.overrideWith(
        [](Ref &ref) { return std::make_unique<AssetCatalogNotifier>(ref); }));
    more.push_back(chordNotationProvider.overrideWithValue(ChordNotation{
        ChordNotationStyle(QStringLiteral("shorthand")), MusicalNotationSystem(profile)}));
    return more;
}

// A signed-in registry on the fake service with the shipped catalogue and the user's
// notation profile, and the editor states it opens.
struct EditorFixture : LibraryFixture
{
    explicit EditorFixture(const QString &profile = QStringLiteral("standard"),
                           std::vector<Override> overrides = {})
        : LibraryFixture(editorOverrides(profile, std::move(overrides)))
    {
        // Toasts show only while a view hosts them.
        container().notifier(appToastProvider).attachHost();
        QVERIFY(
            waitUntil([this] { return container().read(catalogChordParserProvider).hasValue(); }));
    }

    std::unique_ptr<CreateEditSongMobileScreenState>
    open(std::optional<Json> song = std::nullopt, std::optional<qint64> songbookId = std::nullopt,
         std::optional<qint64> organizationId = std::nullopt)
    {
        auto state = std::make_unique<CreateEditSongMobileScreenState>();
        state->setRequest(song ? std::optional<SongResponse>(SongResponse::fromJson(*song))
                               : std::nullopt,
                          songbookId, organizationId);
        state->attach(container());
        return state;
    }

    QString toast() { return container().notifier(appToastProvider).message(); }

    // Types `text` at the caret as the field would report it.
    static void type(CreateEditSongMobileScreenState &state, const QString &text)
    {
        ChordHighlightController *field = state.contentController();
        for (const QChar c : text) {
            const int at = field->selectionEnd();
            QString next = field->text();
            next.insert(at, c);
            field->edit(next, at + 1, at + 1, QString());
        }
    }
    static void placeCaret(CreateEditSongMobileScreenState &state, int position)
    {
        ChordHighlightController *field = state.contentController();
        field->select(field->text(), position, position);
    }
    static void setLyrics(CreateEditSongMobileScreenState &state, const QString &text, int caret)
    {
        state.contentController()->setValue(ChordEditValue::caret(text, caret));
    }
};

// A song as the service sends it, with the given text and fields on top.
inline Json editorSong(qint64 id, const QString &content, Json fields = Json::object())
{
    Json song = songJson(id, QStringLiteral("Song"));
    song["content"] = content.toStdString();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        song[it.key()] = it.value();
    return song;
}

} // namespace melodeck::test
