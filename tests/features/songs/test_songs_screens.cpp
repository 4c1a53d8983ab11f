#include "../library/library_fixture.h"

#include "features/library/all_songs_notifier.h"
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
#include <QQuickItem>
#include <QQuickView>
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
        m_view.reset();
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
        bool shown = false;
        connect(state(), &SongsScreenState::changed, this,
                [&] { shown = shown || state()->showSelectAllProgress(); });
        state()->toggleSelectAll();
        // The service takes this long on the screen's clock before its answer arrives.
        m_fixture->registry.clock.advance(std::chrono::milliseconds(answerAfterMs));
        QTRY_VERIFY(!state()->isSelectingAll());
        QCOMPARE(shown, spinner);
        QCOMPARE(state()->showSelectAllProgress(), false);
        QCOMPARE(state()->isAllSelected(), true);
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
    void show(const QString &screen, QSize size)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(u"qrc:/"_s);
        setContainerForEngine(*m_view->engine(), m_fixture->container());
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(QUrl(u"qrc:/Melodeck/Songs/%1.qml"_s.arg(screen)));
        QVERIFY2(m_view->status() == QQuickView::Ready,
                 qPrintable(m_view->errors().isEmpty() ? QString()
                                                       : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    QQuickItem *scene() const { return m_view->rootObject(); }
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
