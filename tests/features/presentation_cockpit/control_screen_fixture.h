/*
 * Builds a control screen for set list 5 with its service replies, windows, displays, dialogs and
 * pages all under the test's control. ControlFixture puts its bases together in order: OutputFakes
 * makes the fakes, PresentationFixture builds on their overrides, and ScriptedDialogs answers
 * dialogs. The constructor registers the replies and creates the screen state, but loading begins
 * when a test calls start(). Several replies are made from `detail`, `library` and `backgrounds`
 * at the time of the request, so a test can change those members to change what the screen loads.
 */
#pragma once

#include "../presentation_media/presentation_fixture.h"
#include "chord_test_catalog.h"
#include "components/app_toast_notifier.h"
#include "fake_displays.h"
#include "fake_multi_window.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/output/presentation_output_preferences.h"
#include "features/lyrics_presentation/presentation_random.h"
#include "features/presentation_cockpit/workspace/lyrics_presentation_control_screen_state.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "platform_providers.h"
#include "scripted_dialogs.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace melodeck::test {

using namespace Qt::StringLiterals;

// The id and the area each fill two fields, so a test cannot tell from the result which of the two
// a piece of code has read.
inline DisplayInfo screen(const QString &id, QRect area)
{
    return DisplayInfo{id, area, 1.0, false, id, area};
}

// The screens stand side by side without gaps: A covers x 0 to 1920, B starts at 1920 and is 1280
// wide, so C starts at 3200. They do not overlap, so a window's position settles its display.
inline const DisplayInfo kMain = screen(u"A"_s, {0, 0, 1920, 1080});
inline const DisplayInfo kProjector = screen(u"B"_s, {1920, 0, 1280, 720});
inline const DisplayInfo kSideScreen = screen(u"C"_s, {3200, 0, 1280, 720});

// The window facility, the displays and the media cache's folder, made before the registry
// that uses them.
struct OutputFakes
{
    // The onCreate callback keeps a pointer to this object, so the object must stay at one address
    // for as long as windows can be made.
    explicit OutputFakes(QList<DisplayInfo> screens)
        : windows(std::make_shared<FakeMultiWindow>()),
          displays(std::make_shared<FakeDisplays>(std::move(screens)))
    {
        windows->nextId = 40;
        // Any call to any window is answered with true. The lambda is a coroutine and captures
        // nothing, so its frame does not depend on the lambda object staying alive.
        windows->answer = [](qint64, QString, QVariant) -> QCoro::Task<QVariant> {
            co_return true;
        };
        // Every window reports ready as soon as it is made.
        windows->onCreate = [this](qint64 id) {
            // QCoro starts a task when it is called, so the ready message is delivered without
            // awaiting it. The second id is the message's argument.
            auto ready = windows->deliver(id, u"presentationOutputReady"_s, id);
            Q_UNUSED(ready);
        };
    }
    // Used as the argument for PresentationFixture's constructor, so it must need nothing beyond
    // this struct's own members.
    std::vector<Override> overrides() const
    {
        std::vector<Override> list{
            chordRenderingProvider.overrideWithValue(ChordRendering(assetParser()))};
        // The casts give the override the interface type of the provider. The object behind it
        // stays the same, so a test sees through `windows` and `displays` what the code under test
        // did to them.
        list.push_back(
            multiWindowProvider.overrideWithValue(std::static_pointer_cast<MultiWindow>(windows)));
        list.push_back(
            displaysProvider.overrideWithValue(std::static_pointer_cast<Displays>(displays)));
        list.push_back(presentationMediaCacheFolderProvider.overrideWithValue(mediaFolder.path()));
        // The control window sits on display A.
        list.push_back(presentationControlWindowBoundsProvider.overrideWithValue(
            std::function<PresentationControlWindowBounds()>([] {
                // This rectangle ends at x 900, well inside display A, which leaves display B free
                // for the output.
                return PresentationControlWindowBounds{QRectF(100, 100, 800, 600), 1};
            })));
        return list;
    }

    std::shared_ptr<FakeMultiWindow> windows;
    std::shared_ptr<FakeDisplays> displays;
    // QTemporaryDir deletes its folder when destroyed. As a member of ControlFixture's first base
    // it goes after PresentationFixture, so the path given out in overrides() stays valid until
    // then.
    QTemporaryDir mediaFolder;
};

// A song text of `lines` short lyric lines in one verse.
inline QString verse(int lines, const QString &word = QStringLiteral("line"))
{
    QStringList text{QStringLiteral("[Verse]")};
    for (int i = 1; i <= lines; ++i)
        text.append(QStringLiteral("[C]%1 %2").arg(word).arg(i));
    return text.join(u'\n');
}

// An entry of set list 5 as the service sends it, with its song's title and text.
inline Json songEntry(qint64 id, qint64 songId, const char *title, const QString &content)
{
    // The third argument follows from the id: entry 1 passes 0 and entry 2 passes 1. Ids should
    // therefore run from 1 without gaps when a list is put together.
    Json entry = entryJson(id, songId, id - 1);
    entry["song"]["title"] = title;
    entry["song"]["content"] = content.toStdString();
    return entry;
}

inline Json twoSongs(const QString &firstText)
{
    return Json::array({songEntry(1, 10, "Amazing Grace", firstText),
                        songEntry(2, 11, "Be Thou My Vision", verse(3))});
}

inline QList<SetlistSongResponse> entriesOf(const Json &songs)
{
    // Goes through the same fromJson() as a service reply and keeps the order of the array.
    QList<SetlistSongResponse> entries;
    for (const Json &song : songs)
        entries.append(SetlistSongResponse::fromJson(song));
    return entries;
}

// Set list 5 of organisation 3 (or personal) on its control screen, signed in against the fake
// service. Dialogs are answered from `answers` in turn (none left: dismissed), pages are
// recorded.
struct ControlFixture : OutputFakes, PresentationFixture, ScriptedDialogs
{
    // Bases are built in the order of the struct's declaration, not of this list. OutputFakes has
    // to stay first there, since its overrides() is called to build the second base.
    explicit ControlFixture(bool organization = true,
                            QList<DisplayInfo> screens = {kMain, kProjector})
        : OutputFakes(std::move(screens)), PresentationFixture(OutputFakes::overrides())
    {
        // Done before the entries and replies below are made. A personal set list has no
        // organisation key in its JSON, and the screen state gets nullopt to match.
        if (!organization)
            detail.erase("organization_id");
        // Reads `detail` for each request, so a later change shows in the next reply. The media
        // and template lists below are fixed when registered.
        service.on(u"GET"_s, u"/setlist/5"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(detail));
        });
        service.on(u"GET"_s, u"/setlist/5/media"_s, FakeReply::json(200, envelope(Json::array())));
        service.on(u"GET"_s, u"/presentation/background-templates"_s,
                   FakeReply::json(200, envelope(Json::array())));
        // The signed-in user owns organisation 3, whose library and backgrounds follow
        // `library` and `backgrounds`.
        service.on(u"GET"_s, u"/organization"_s,
                   FakeReply::json(200, envelope(Json::array({choirJson(3)}))));
        service.on(u"GET"_s, u"/organization/3/members"_s,
                   FakeReply::json(200, envelope(Json::array())));
        service.on(u"GET"_s, u"/organization/3/media"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(library));
        });
        service.on(u"GET"_s, u"/organization/3/background-images"_s,
                   [this](const RecordedRequest &) {
                       return FakeReply::json(200, envelope(backgrounds));
                   });
        container().notifier(appToastProvider).attachHost();
        // The entries come from the same JSON the service sends, so the screen and the service
        // agree at the start.
        screenState = std::make_unique<LyricsPresentationControlScreenState>(
            5, organization ? std::optional<qint64>(3) : std::nullopt, u"Sunday"_s,
            entriesOf(detail["songs"]));
        screenState->setDialogPresenter([this](QUrl url, QVariantMap properties) {
            return present(std::move(url), std::move(properties));
        });
        // Keeps the page's file name and drops its properties. The coroutine never suspends, so
        // the page counts as opened and closed at once.
        screenState->setPagePresenter([this](QUrl url, QVariantMap) -> QCoro::Task<> {
            pages.append(url.fileName());
            co_return;
        });
    }

    // Call once the test has set up its replies. QVERIFY leaves just this function on failure, and
    // the test that called it would run on.
    void start()
    {
        screenState->attach(container());
        QVERIFY(waitUntil([&] { return settingsController().loaded(); }));
        settle();
    }
    PresentationSettingsController &settingsController()
    {
        // The key 5 must equal the set list id passed to the screen state; another key would reach
        // another controller.
        return container().notifier(presentationSettingsControllerProvider(5));
    }
    void setAutomatic()
    {
        container().notifier(presentationOutputPreferencesProvider).setAutomatic(true);
    }
    void openOutput()
    {
        screenState->toggleOutput();
        // Waits for both conditions, since the output may be open while still busy. The window's
        // ready message comes from onCreate.
        QVERIFY(
            waitUntil([&] { return screenState->isOutputOpen() && !screenState->isOutputBusy(); }));
    }
    QString toast() { return container().notifier(appToastProvider).message(); }
    std::optional<qint64> window()
    {
        return container().read(lyricsPresentationOutputWindowServiceProvider)->currentWindowId();
    }

    // Changing this after construction alters the next reply for /setlist/5 but not the entries
    // the screen state already holds.
    Json detail = detailJson(5, twoSongs(verse(20, u"grace"_s)), 3);
    // A library item whose files the fake service serves.
    Json mediaItem(qint64 id, const char *kind = "image")
    {
        // Registers the file with the service and returns the JSON; the caller still has to add it
        // to `library` or another list for the screen to see it.
        Json media = PresentationFixture::mediaJson(id, kind);
        // Every media file is one small picture.
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(QColor(0x6C, 0x63, 0xFF));
        QByteArray png;
        QBuffer buffer(&png);
        // QImage::save() writes to a device that is open, so the buffer is opened first.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        service.on(u"GET"_s, u"/files/%1"_s.arg(id), FakeReply::text(200, png, "image/png"));
        const std::string url =
            service.baseUrl().toString().toStdString() + "/files/" + std::to_string(id);
        media["public_url"] = url;
        // Compares text; `kind == "video"` on its own would compare two pointers. A video gets the
        // same picture as its thumbnail.
        if (QByteArray(kind) == "video")
            media["thumbnail_url"] = url;
        return media;
    }

    Json library = Json::array();
    Json backgrounds = Json::array();
    QStringList pages;
    // Declared last, so it is destroyed first, while the lists its callbacks use and the container
    // in the base still exist.
    std::unique_ptr<LyricsPresentationControlScreenState> screenState;
};

} // namespace melodeck::test
