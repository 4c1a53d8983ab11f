#include "../library/library_fixture.h"

#include "features/library/all_songs_notifier.h"
#include "features/library/song_change_events.h"
#include "features/songs/add_song_dialog_state.h"
#include "features/songs/recently_deleted_screen_state.h"
#include "features/songs/songs_screen_state.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/shell_navigator.h"
#include "theme/app_fonts.h"
#include "theme/theme_holders.h"

#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Melodeck_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_CorePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_SongsPlugin)

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Keeps what the screens push (the viewer), and gives back a page object.
class RecordingNavigator : public ShellNavigator
{
public:
    QObject *push(const QUrl &, const QVariantMap &properties) override
    {
        pushed.append(properties);
        pages.push_back(std::make_unique<QObject>());
        return pages.back().get();
    }
    void popToFirst() override {}

    QList<QVariantMap> pushed;
    std::vector<std::unique_ptr<QObject>> pages;
};

struct LibrarySong
{
    qint64 id;
    QString title;
    std::optional<qint64> organizationId = {};
    QStringList tags = {};
};

Json libraryJson(const LibrarySong &song)
{
    Json json = songJson(song.id, song.title, u"2026-01-01T10:00:00Z"_s, song.organizationId);
    Json tags = Json::array();
    for (const QString &tag : song.tags)
        tags.push_back(tag.toStdString());
    json["tags"] = tags;
    json["original_key"] = "F#";
    json["tone_range_high"] = "G4";
    return json;
}

// The fake clock starts on 2026-01-01 12:00; song 2's restore window closed before that.
Json deletedJson(qint64 id, const char *title, const char *expires)
{
    return Json{{"id", id},
                {"title", title},
                {"artist", "Traditional"},
                {"user_id", 7},
                {"recordings_count", id == 1 ? 2 : 0},
                {"created_at", "2025-12-01T00:00:00Z"},
                {"updated_at", "2025-12-01T00:00:00Z"},
                {"deleted_at", "2025-12-30T12:00:00Z"},
                {"restore_expires_at", expires}};
}

QStringList visibleTexts(QQuickItem *root, const QString &objectName)
{
    QStringList texts;
    visitItems(root, [&](QQuickItem *item) {
        if (item->objectName() == objectName && item->isVisible() && item->height() > 0)
            texts.append(item->property("text").toString());
    });
    return texts;
}

} // namespace

// The library screens against the fake service, offscreen.
class TestSongsScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        registerAppFonts();
        registerThemeHolders();
        installQmlWarningCollector();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        qmlWarnings().clear();
        m_navigator = std::make_shared<RecordingNavigator>();
        m_fixture = std::make_unique<LibraryFixture>(
            std::vector<Override>{shellNavigatorProvider.overrideWithValue(
                std::static_pointer_cast<ShellNavigator>(m_navigator))});
        m_songs = {{1, u"Abide"_s, std::nullopt, {u" Live"_s, u"live"_s, u"Acoustic"_s}},
                   {2, u"7 Days"_s, 4},
                   {3, u"Amen"_s, 99},
                   {4, u"Be Still"_s}};
        auto songs = &m_songs;
        m_fixture->service.on(u"GET"_s, u"/song"_s, [songs](const RecordedRequest &request) {
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            const QString tags = request.query.queryItemValue(u"tags"_s);
            Json items = Json::array();
            if (page == 1 && tags.isEmpty()) {
                for (const LibrarySong &song : *songs)
                    items.push_back(libraryJson(song));
            }
            return FakeReply::json(200, pageOf(items, page, 20, qint64(items.size())));
        });
        m_fixture->service.on(u"GET"_s, u"/user/me"_s,
                              FakeReply::json(200, envelope(Json{{"id", 7},
                                                                 {"email", "ann@example.com"},
                                                                 {"first_name", "Ann"},
                                                                 {"last_name", "Lee"},
                                                                 {"language_code", "en"}})));
        m_fixture->service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200,
                            envelope(Json::array({Json{{"id", 4},
                                                       {"name", "Choir"},
                                                       {"owner_id", 7},
                                                       {"organization_type", "BAND"},
                                                       {"created_at", "2024-01-01T00:00:00Z"},
                                                       {"updated_at", "2024-01-02T00:00:00Z"}}}))));
        m_fixture->service.on(u"GET"_s, u"/organization/4/members"_s,
                              FakeReply::json(200, envelope(Json::array())));
    }
    void cleanup()
    {
        if (m_view && scene())
            setNavigator(u"null"_s);
        m_view.reset();
        // Replies still on their way land before the service and its clock go.
        if (m_fixture)
            m_fixture->settleFor(300);
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
        m_fixture.reset();
    }

    void workspaceRowsWithChapters()
    {
        library().applyFilters(false, false, AllSongsSearchSortField::title, SongSortOrder::asc);
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        QCOMPARE(visibleTexts(scene(), u"chapterLabel"_s),
                 (QStringList{u"A"_s, u"#"_s, u"A"_s, u"B"_s}));
        // Personal, a known organisation, and one the user's list lacks.
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowOrganization"_s),
                     (QStringList{u"Personal"_s, u"Choir"_s, u"Organisation"_s, u"Personal"_s}));
        QCOMPARE(visibleTexts(findItem(scene(), u"songWorkspaceRow"_s), u"workspaceRowTag"_s),
                 (QStringList{u"Acoustic"_s, u"Live"_s}));
        QTest::qWait(200);
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_rows.png"_s);
    }

    void selectionShowsTheBar()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        state()->longPressRow(0);
        QTRY_VERIFY(state()->isSelectionMode());
        QCOMPARE(state()->selectedCount(), 1);
        state()->tapRow(3);
        QCOMPARE(state()->selectedCount(), 2);
        QQuickItem *bar = findItem(scene(), u"songsSelectionBar"_s);
        QTRY_COMPARE(bar->y() + bar->height(), scene()->height() - 24);
        QTest::qWait(350);
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_selection.png"_s);
    }

    void tagFilterWithoutMatchesShowsTheStarter()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        state()->setTagFilters({u"nothing"_s});
        QTRY_COMPARE(state()->listMode(), u"starter"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"songsStarterPanel"_s));
        QVERIFY(!findVisibleItem(scene(), u"songsNoResults"_s));
        QTest::qWait(200);
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_starter.png"_s);
    }

    // Asked for by the home screen and not among the loaded songs: fetched, opened alone.
    void requestedSongOpensWithItsOwnContext()
    {
        m_fixture->service.on(u"GET"_s, u"/song/99"_s,
                              FakeReply::json(200, envelope(libraryJson({99, u"Far away"_s}))));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        scene()->setProperty("pendingSongId", 99);
        scene()->setProperty("externalSelectionSignal", 1);
        QTRY_COMPARE(m_navigator->pushed.size(), 1);
        QCOMPARE(m_navigator->pushed.first().value(u"songId"_s).toLongLong(), 99);
        QCOMPARE(m_navigator->pushed.first().value(u"contextSongIds"_s).toList(), QVariantList{99});
    }

    void vanishedOrganizationResetsTheScope()
    {
        PreferencesStore *store = m_fixture->container().read(sharedPreferencesProvider);
        await(writeWorkspaceScopePreference(*store, QString::fromLatin1(WorkspaceScopeKeys::songs),
                                            5));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        // The stored scope applies after the first frame, then goes: 5 is not accessible.
        QTRY_VERIFY(m_fixture->service.count(u"GET"_s, u"/organization"_s) > 0);
        QTRY_COMPARE(library().state().filterOrganizationId, std::optional<qint64>());
        QTRY_COMPARE(
            readWorkspaceScopePreference(*store, QString::fromLatin1(WorkspaceScopeKeys::songs)),
            std::optional<qint64>());
    }

    void selectAllProgress_data()
    {
        QTest::addColumn<int>("answerAfterMs");
        QTest::addColumn<bool>("spinner");
        QTest::newRow("0.9 s") << 900 << false;
        QTest::newRow("1.2 s") << 1200 << true;
    }
    void selectAllProgress()
    {
        QFETCH(int, answerAfterMs);
        QFETCH(bool, spinner);
        m_fixture->service.on(
            u"GET"_s, u"/song/ids"_s,
            FakeReply::json(200, pageOf(Json::array({Json{{"id", 1}}, Json{{"id", 4}}}), 1, 2, 2))
                .after(400ms));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        state()->toggleSelectionMode();
        auto shown = std::make_shared<bool>(false);
        SongsScreenState *screenState = state();
        connect(screenState, &SongsScreenState::changed, this,
                [shown, screenState] { *shown = *shown || screenState->showSelectAllProgress(); });
        state()->toggleSelectAll();
        // The service takes this long on the screen's clock before its answer arrives.
        m_fixture->registry.clock.advance(std::chrono::milliseconds(answerAfterMs));
        QTRY_VERIFY(!state()->isSelectingAll());
        QCOMPARE(*shown, spinner);
        QCOMPARE(state()->showSelectAllProgress(), false);
        QCOMPARE(state()->isAllSelected(), true);
    }

    void recentlyDeletedRestores_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("rowBack");
        QTest::newRow("restore window closed")
            << 410 << QByteArray("SONG_RESTORE_EXPIRED") << false;
        QTest::newRow("service failing") << 500 << QByteArray() << true;
    }
    // A song that cannot come back leaves every recently deleted list; any other failure
    // brings its row back.
    void recentlyDeletedRestores()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        QFETCH(bool, rowBack);
        auto gone = std::make_shared<bool>(false);
        m_fixture->service.on(
            u"GET"_s, u"/song/recently-deleted"_s, [gone](const RecordedRequest &request) {
                Json items = Json::array();
                if (!*gone)
                    items.push_back(deletedJson(1, "Abide", "2026-01-20T00:00:00Z"));
                items.push_back(deletedJson(2, "Be Still", "2025-12-31T00:00:00Z"));
                const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
                return FakeReply::json(200, pageOf(items, page, 30, qint64(items.size())));
            });
        const Json error = code.isEmpty() ? Json{{"detail", "boom"}}
                                          : Json{{"code", code.toStdString()}, {"detail", "gone"}};
        m_fixture->service.on(u"POST"_s, u"/song/1/revive"_s,
                              [gone, status, error, rowBack](const RecordedRequest &) {
                                  *gone = !rowBack;
                                  return FakeReply::json(status, error);
                              });
        show(u"RecentlyDeletedSongsScreen"_s, {1280, 800});
        auto *deleted = qobject_cast<RecentlyDeletedScreenState *>(
            scene()->property("screenState").value<QObject *>());
        QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s),
                     (QStringList{u"Abide"_s, u"Be Still"_s}));
        QSignalSpy removed(&m_fixture->container().notifier(recentlyDeletedSongRemovedProvider),
                           &SongIdEventNotifier::stateChanged);
        deleted->restore(1);
        QTRY_COMPARE(m_fixture->service.count(u"POST"_s, u"/song/1/revive"_s), 1);
        if (rowBack) {
            QTRY_COMPARE(qobject_cast<QAbstractItemModel *>(deleted->rows())->rowCount(), 2);
            QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s),
                         (QStringList{u"Abide"_s, u"Be Still"_s}));
            QCOMPARE(removed.size(), 0);
        } else {
            QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s), QStringList{u"Be Still"_s});
            QCOMPARE(removed.size(), 1);
        }
    }

    void recentlyDeletedForms_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<QString>("form");
        QTest::newRow("workspace 1280") << 1280 << true << u"deletedTileWide"_s;
        QTest::newRow("workspace, tile 759") << 759 + 48 << true << u"deletedTileCompact"_s;
        QTest::newRow("workspace, tile 760") << 760 + 48 << true << u"deletedTileWide"_s;
        QTest::newRow("compact 412") << 412 << false << u"deletedTileCompact"_s;
    }
    void recentlyDeletedForms()
    {
        QFETCH(int, width);
        QFETCH(bool, workspace);
        QFETCH(QString, form);
        m_fixture->service.on(
            u"GET"_s, u"/song/recently-deleted"_s,
            FakeReply::json(
                200, pageOf(Json::array({deletedJson(1, "Abide", "2026-01-20T00:00:00Z"),
                                         deletedJson(2, "Be Still", "2025-12-31T00:00:00Z")}),
                            1, 30, 2)));
        show(u"RecentlyDeletedSongsScreen"_s, {width, 760}, {{u"workspaceLayout"_s, workspace}});
        QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s).size(), 2);
        QTRY_VERIFY(findVisibleItem(scene(), form));
        // The expired song shows it, in the warning colour, with a dead restore button.
        QTest::qWait(300);
        saveScreenshot(m_view->grabWindow(), u"songs_recently_deleted_%1_%2.png"_s
                                                 .arg(workspace ? u"workspace"_s : u"compact"_s)
                                                 .arg(width));
    }

    void addSongDialogStartsPersonalWithoutOrganisations()
    {
        AddSongDialogState state;
        state.setOrganizations({});
        state.setInitialOrganizationId({});
        QCOMPARE(state.hasTarget(), true);
        QCOMPARE(state.personalTarget(), true);
        QCOMPARE(state.targetLabel(), u"Personal"_s);
        QCOMPARE(state.canTakePhotos(), false);
        QCOMPARE(state.resultFor(u"text"_s).toMap().value(u"organizationId"_s), QVariant());
        state.setOrganizations({QVariantMap{{u"id"_s, 4}, {u"name"_s, u"Choir"_s}}});
        QCOMPARE(state.hasTarget(), false);
        QCOMPARE(state.resultFor(u"text"_s), QVariant());
        state.chooseTarget(4);
        QCOMPARE(state.targetLabel(), u"Choir"_s);
        QCOMPARE(state.resultFor(u"text"_s).toMap().value(u"organizationId"_s).toLongLong(), 4);
    }

    void addSongDialogScreen()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        QTRY_VERIFY(state()->canAddSong());
        // The dialogs go on the navigator the root view hands over.
        setNavigator(u"screen"_s);
        QQmlExpression(QQmlEngine::contextForObject(scene()), scene(), u"screen.addSong()"_s)
            .evaluate();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"addSongDialog"_s));
        // Editable organisations and no scope: no target, every tile disabled.
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"addSongTarget"_s)
                     ->property("label")
                     .toString(),
                 u"Select"_s);
        for (const QString &tile : {u"addSongManual"_s, u"addSongText"_s, u"addSongCamera"_s})
            QCOMPARE(findVisibleItem(m_view->contentItem(), tile)->property("tileEnabled").toBool(),
                     false);
        QTest::qWait(400);
        saveScreenshot(m_view->grabWindow(), u"songs_add_song_dialog.png"_s);
    }

    void compactScreenAtPhoneWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("412") << 412;
        QTest::newRow("599") << 599;
    }
    void compactScreenAtPhoneWidths()
    {
        QFETCH(int, width);
        show(u"SongsScreen"_s, {width, 860});
        QTRY_COMPARE(visibleTexts(scene(), u"songTileTitle"_s).size(), 4);
        QTest::qWait(200);
        saveScreenshot(m_view->grabWindow(), u"songs_compact_%1.png"_s.arg(width));
    }

private:
    void show(const QString &screen, QSize size, const QVariantMap &properties = {})
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(u"qrc:/"_s);
        setContainerForEngine(*m_view->engine(), m_fixture->container());
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setInitialProperties(properties);
        m_view->setSource(QUrl(u"qrc:/Melodeck/Songs/%1.qml"_s.arg(screen)));
        QVERIFY2(m_view->status() == QQuickView::Ready,
                 qPrintable(m_view->errors().isEmpty() ? QString()
                                                       : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    QQuickItem *scene() const { return m_view->rootObject(); }
    // Hands the screen to the dialogs as the root view does (or takes it back with null).
    void setNavigator(const QString &item)
    {
        QQmlExpression expression(QQmlEngine::contextForObject(scene()), scene(),
                                  u"NavigatorKey.navigator = "_s + item);
        expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    }
    SongsScreenState *state() const
    {
        return qobject_cast<SongsScreenState *>(
            scene()->property("screenState").value<QObject *>());
    }
    AllSongsNotifier &library()
    {
        return m_fixture->container().notifier(allSongsNotifierProvider);
    }

    std::shared_ptr<RecordingNavigator> m_navigator;
    std::unique_ptr<LibraryFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    QList<LibrarySong> m_songs;
};

QTEST_MAIN(TestSongsScreens)
#include "test_songs_screens.moc"
