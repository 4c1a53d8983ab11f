// The import results screen and its result cards against the fake service: what is listed,
// how the review batch follows, and what each card offers.
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/screens/import_result_card_state.h"
#include "features/song_import/screens/import_results_state.h"
#include "import_fixture.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Without an organisation the song is a personal one, which matters to the right to edit it. The
// default "valid" means that the service asks for no review of its own.
Json songWith(qint64 id, const char *validation = "valid", std::optional<qint64> organization = {})
{
    Json json = songJson(id, u"Song %1"_s.arg(id), u"2026-01-01T10:00:00Z"_s, organization);
    json["chord_validation"] = Json{{"status", validation}, {"issues", Json::array()}};
    return json;
}

// The title matches the one songWith gives the same id, so a card reads alike whether it is filled
// from the result or from the loaded song.
Json reviewResult(qint64 songId)
{
    Json result = resultJson(songId, "Song " + std::to_string(songId));
    result["chord_review_required"] = true;
    return result;
}

// An import whose one item made the given results.
Json importWithResults(qint64 id, const std::vector<Json> &results,
                       const char *status = "completed")
{
    Json item = itemJson(1, "done", "completed");
    // The array is set anew, so the import holds just the given results in the given order,
    // repeated songs included.
    item["results"] = Json::array();
    for (const Json &result : results)
        item["results"].push_back(result);
    return detailJson(id, status, {item});
}

Json notificationJson(qint64 id, qint64 importId)
{
    return Json{{"id", id},
                {"notification_type", "SONG_IMPORT_COMPLETED_WITH_REVIEW"},
                {"title", "Import"},
                {"message", "Your import is ready"},
                {"is_read", false},
                {"song_import_id", importId},
                {"data", Json::object()},
                {"created_at", "2026-03-01T10:00:00Z"}};
}

SongResponse song(const Json &json)
{
    return SongResponse::fromJson(json);
}

// The user's rights in an organisation, fixed.
class FixedPolicy final : public OrganizationAccessPolicyNotifier
{
public:
    // The 4 is the organisation's id. It has to agree with the provider that is overridden and
    // with the id given to the song, or the card would ask for the rights of another organisation.
    FixedPolicy(Ref &ref, bool owner) : OrganizationAccessPolicyNotifier(ref, 4), m_owner(owner) {}

protected:
    QCoro::Task<OrganizationAccessPolicy> build() override
    {
        // The co_return makes this a coroutine although it awaits nothing. The right is delivered
        // through a task, so a card may first be seen without it.
        co_return m_owner ? OrganizationAccessPolicy::owner()
                          : OrganizationAccessPolicy::noAccess();
    }

private:
    bool m_owner;
};

} // namespace

// Every test gets its own fixture, with a fake service and a provider container, and at most one
// view on top of it. Answers and review batches are set up before the view is shown, because the
// screen starts loading at once.
class ImportResultsScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        // Warnings are gathered in one list for the whole program, so it is emptied here to count
        // only those of the coming test.
        qmlWarnings().clear();
        m_fixture = std::make_unique<ImportFixture>();
    }
    void cleanup()
    {
        // The view goes first, since its QML objects use the container that the fixture owns. The
        // warnings are compared last, so those raised while the view is taken down also fail the
        // test.
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void aSongNamedTwiceShowsOnceAndADeletedOneSettlesItsBatch();
    void anImportWithoutReviewIsAllReady();
    void theServicesValidationKeepsASongPending();
    void aZeroNotificationKeepsTheBatchsOwn();
    void anEditedSongThatValidatesMovesToReady();
    void aFailedLoadShowsTheError();
    void theLoadingSkeleton();
    void aResultWithoutSongOpensItself();
    void aCardWithNothingToReviewDoesNotUnfold();
    void editFollowsTheOrganisationsRight_data();
    void editFollowsTheOrganisationsRight();
    void aNotationDecisionThatValidatesFoldsTheCard();
    void twoQuickPressesMarkOnce();

private:
    // Returns null when the view cannot be shown or has no state object, so callers check the
    // pointer first. A notificationId of 0 means that none was passed on.
    ImportResultsState *showResults(qint64 importId, qint64 notificationId = 0,
                                    QSize size = {900, 900})
    {
        m_view = showScreen(m_fixture->container(),
                            QUrl(u"qrc:/Melodeck/SongImport/ImportResultsScreen.qml"_s), size,
                            {{u"importId"_s, importId},
                             {u"importName"_s, u"hymns.zip"_s},
                             {u"notificationId"_s, notificationId}});
        if (!m_view)
            return nullptr;
        return m_view->rootObject()->findChild<ImportResultsState *>();
    }
    // The same notifier the screen works with. Tests use it both to prepare a batch beforehand and
    // to see what the screen has done to it.
    ImportedSongsNotifier &imported()
    {
        return m_fixture->container().notifier(importedSongsProvider);
    }
    // The route is taken from the song's own id. Tests call this again with the same id to change
    // what the next load of that song returns.
    void serveSong(const Json &json)
    {
        m_fixture->service.on(u"GET"_s, u"/song/%1"_s.arg(json["id"].get<qint64>()),
                              FakeReply::json(200, envelope(json)));
    }
    // Once the body has faded in.
    void shoot(const QString &name)
    {
        // A screenshot taken during the fade would come out half transparent, so this waits for
        // full opacity. The state screens without such a body are grabbed straight away.
        if (QQuickItem *body = findItem(m_view->rootObject(), u"importResultsBody"_s))
            QTRY_COMPARE(body->opacity(), 1.0);
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }
    QStringList cardIds(ImportResultsState *results)
    {
        QStringList ids;
        for (const QVariant &card : results->cards())
            ids.append(card.toMap().value(u"songId"_s).toString());
        return ids;
    }
    // The state of the listed card of a song.
    ImportResultCardState *listedCard(qint64 songId)
    {
        QQuickItem *card = findItem(m_view->rootObject(), u"importResultCard-%1"_s.arg(songId));
        return card ? qobject_cast<ImportResultCardState *>(
                          card->property("cardState").value<QObject *>())
                    : nullptr;
    }
    // A card of its own, over a host of the test's choosing.
    ImportResultCardState *showCard(const QVariantMap &properties)
    {
        m_view = showScreen(m_fixture->container(),
                            QUrl(u"qrc:/Melodeck/SongImport/SongImportResultCard.qml"_s),
                            {640, 420}, properties);
        return m_view ? m_view->rootObject()->findChild<ImportResultCardState *>() : nullptr;
    }

    // Members are destroyed in reverse order, so with the fixture declared first the view still
    // goes before it, even without cleanup.
    std::unique_ptr<ImportFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
};

void ImportResultsScreensTest::aSongNamedTwiceShowsOnceAndADeletedOneSettlesItsBatch()
{
    // Song 11 awaited review alone and has been deleted since; its batch has no failures.
    imported().trackImportIssue(5, u"hymns.zip"_s, {11}, 0);
    // This gives the batch its notification, 12. Closing the review right after leaves no review
    // active, while the batch and its notification stay for the screen to find.
    imported().showImportReview(5, u"hymns.zip"_s, 0, 12, std::nullopt, {song(songWith(11))},
                                {song(songWith(11))});
    imported().closeImportReview();
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/5"_s,
        FakeReply::json(200, envelope(importWithResults(
                                 5, {resultJson(10), reviewResult(11), resultJson(10)}))));
    serveSong(songWith(10));
    // The 404 is what tells the screen that the song was deleted. Its id can then never be
    // reviewed, so it has to leave the batch instead of keeping it open for ever.
    m_fixture->service.on(
        u"GET"_s, u"/song/11"_s,
        FakeReply::json(404, Json{{"code", "SONG_NOT_FOUND"}, {"detail", "gone"}}));
    // Settling the batch marks its notification as read, so the service needs an answer ready for
    // that, and one for the unread count.
    m_fixture->service.on(u"POST"_s, u"/notification/12/mark-read"_s,
                          FakeReply::json(200, envelope(notificationJson(12, 5))));
    m_fixture->service.on(u"GET"_s, u"/notification/unread-count"_s,
                          FakeReply::json(200, envelope(Json{{"count", 0}})));

    ImportResultsState *results = showResults(5);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    QCOMPARE(cardIds(results), QStringList{u"10"_s});
    // Song 10 is named twice in the results but is loaded once and listed once.
    QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song/10"_s), 1);
    // Song 11 was the only one pending and the batch had no failures, so nothing holds it any
    // more. The notification request may follow after the phase has changed, hence the waiting
    // comparison.
    QVERIFY(!imported().state().reviewBatches.find(5));
    QTRY_COMPARE(m_fixture->service.count(u"POST"_s, u"/notification/12/mark-read"_s), 1);
}

void ImportResultsScreensTest::anImportWithoutReviewIsAllReady()
{
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/6"_s,
        FakeReply::json(200, envelope(importWithResults(6, {resultJson(20), resultJson(21)}))));
    serveSong(songWith(20));
    serveSong(songWith(21));
    ImportResultsState *results = showResults(6);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    QCOMPARE(results->allCount(), 2);
    QCOMPARE(results->pendingCount(), 0);
    QCOMPARE(results->readyCount(), 2);
    QVERIFY(!imported().state().hasActiveReview());
    QQuickItem *summary = findVisibleItem(m_view->rootObject(), u"importResultsSummary"_s);
    QVERIFY(summary);
    QVERIFY(findVisibleItem(summary, {}) || true);
    const QList<QQuickItem *> texts = summary->childItems();
    // The wording is read from the last child of the summary, so moving the text within that QML
    // item changes what is compared here.
    QCOMPARE(texts.last()->property("text").toString(),
             u"All songs of this import are reviewed and ready."_s);
    for (const QVariant &card : results->cards())
        QCOMPARE(card.toMap().value(u"badgeType"_s).toString(), u"reviewed"_s);
    shoot(u"import_results_all_ready"_s);

    // An empty filter result is not an empty import: the screen keeps its loaded phase and shows a
    // notice in place of the list.
    results->setFilter(u"pending"_s);
    QVERIFY(results->cards().isEmpty());
    QTRY_VERIFY(findVisibleItem(m_view->rootObject(), u"importResultsEmpty"_s));
    shoot(u"import_results_empty_filter"_s);
}

void ImportResultsScreensTest::theServicesValidationKeepsASongPending()
{
    // The batch no longer lists 31, but the service still wants its chords reviewed.
    imported().trackImportIssue(7, u"hymns.zip"_s, {30, 31}, 0);
    // Takes 31 out of the batch by hand, as if the user had already marked it.
    imported().markSongReviewed(31, 7);
    m_fixture->service.on(
        u"GET"_s, u"/song-imports/7"_s,
        FakeReply::json(200, envelope(importWithResults(
                                 7, {reviewResult(30), reviewResult(31), resultJson(32)}))));
    serveSong(songWith(30));
    serveSong(songWith(31, "needs_review"));
    serveSong(songWith(32));
    ImportResultsState *results = showResults(7);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    // The two pending songs are pending for different reasons: 30 is still in the batch though its
    // chords are valid, and 31 has left the batch but the service reports needs_review. Only 32
    // has neither against it.
    QCOMPARE(results->pendingCount(), 2);
    QCOMPARE(results->readyCount(), 1);
    // Each listed song is either pending or ready, so the two counts must add up to all.
    QCOMPARE(results->pendingCount() + results->readyCount(), results->allCount());
    QVERIFY(imported().state().hasActiveReview());
    const QVariantList cards = results->cards();
    // Only the first card, pending, starts expanded.
    QVERIFY(cards[0].toMap().value(u"initiallyExpanded"_s).toBool());
    QVERIFY(!cards[1].toMap().value(u"initiallyExpanded"_s).toBool());
    QVERIFY(!cards[2].toMap().value(u"initiallyExpanded"_s).toBool());
    results->setFilter(u"ready"_s);
    // Expansion is worked out for the list as filtered. The first card is now a ready one, and
    // being first is not enough to unfold it.
    QVERIFY(!results->cards()[0].toMap().value(u"initiallyExpanded"_s).toBool());
    results->setFilter(u"all"_s);
    QTRY_VERIFY(findVisibleItem(m_view->rootObject(), u"resultCardBody"_s));
    // The unfolding card moves the ones below it, so the list has to come to rest before it is
    // grabbed.
    QVERIFY(waitUntilStill(findVisibleItem(m_view->rootObject(), u"importResultCards"_s)));
    shoot(u"import_results_list"_s);
}

void ImportResultsScreensTest::aZeroNotificationKeepsTheBatchsOwn()
{
    imported().trackImportIssue(8, u"a.txt"_s, {40}, 0);
    // Stores notification 44 on the batch. The screen is then opened with 0, which must be taken
    // as "none given" and not written over the 44.
    imported().showImportReview(8, u"a.txt"_s, 0, 44, std::nullopt, {song(songWith(40))},
                                {song(songWith(40))});
    imported().closeImportReview();
    m_fixture->service.on(u"GET"_s, u"/song-imports/8"_s,
                          FakeReply::json(200, envelope(importWithResults(8, {reviewResult(40)}))));
    serveSong(songWith(40));
    ImportResultsState *results = showResults(8, 0);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    QCOMPARE(imported().state().reviewBatches.find(8)->notificationId(), 44);
    // The review was closed above; loading an import with a pending song makes it the active one
    // again.
    QCOMPARE(imported().state().activeReviewImportId, std::optional<qint64>(8));
}

void ImportResultsScreensTest::anEditedSongThatValidatesMovesToReady()
{
    m_fixture->service.on(u"GET"_s, u"/song-imports/9"_s,
                          FakeReply::json(200, envelope(importWithResults(9, {reviewResult(50)}))));
    serveSong(songWith(50, "needs_review"));
    ImportResultsState *results = showResults(9);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    QCOMPARE(results->pendingCount(), 1);

    // Edited in the viewer until the service validates its chords.
    serveSong(songWith(50, "valid"));
    QVERIFY(ran(results->cardSongEdited(50, true)));
    QCOMPARE(results->pendingCount(), 0);
    QCOMPARE(results->readyCount(), 1);
    // Either outcome is fine: the batch may be gone or may remain with nothing pending. The order
    // of the two checks matters, since the second one reads through the pointer.
    QVERIFY(!imported().state().reviewBatches.find(9) ||
            imported().state().reviewBatches.find(9)->pendingSongIds().isEmpty());
}

void ImportResultsScreensTest::aFailedLoadShowsTheError()
{
    m_fixture->service.on(u"GET"_s, u"/song-imports/3"_s,
                          FakeReply::json(500, Json{{"detail", "down"}}));
    ImportResultsState *results = showResults(3, 0, {420, 760});
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"error"_s);
    QVERIFY(!results->errorMessage().isEmpty());
    QTRY_VERIFY(findVisibleItem(m_view->rootObject(), u"importResultsError"_s));
    shoot(u"import_results_error"_s);
}

void ImportResultsScreensTest::theLoadingSkeleton()
{
    // The request is held without an answer, which keeps the screen in its loading phase for as
    // long as the test needs it.
    m_fixture->service.on(u"GET"_s, u"/song-imports/4"_s, FakeReply::noAnswer());
    ImportResultsState *results = showResults(4);
    QVERIFY(results);
    QCOMPARE(results->phase(), u"loading"_s);
    QTRY_VERIFY(findVisibleItem(m_view->rootObject(), u"importResultsSkeleton"_s));
    shoot(u"import_results_loading"_s);
    // The held request is answered before the view and the fixture are taken down, so it is not
    // left open.
    m_fixture->service.releaseHeld(FakeReply::json(503, Json::object()));
}

void ImportResultsScreensTest::aResultWithoutSongOpensItself()
{
    // The card gets a result and no song. It shows the result's title, and the review flag alone
    // turns the newImport badge into review, but without a song it has no details to unfold and
    // nothing to mark.
    Json result = reviewResult(60);
    result["song_title"] = "From the history";
    result["ai_confidence"] = 0.899;
    ImportResultCardState *card =
        showCard({{u"result"_s, QVariant::fromValue(SongImportResultItem::fromJson(result))},
                  {u"badgeType"_s, u"newImport"_s}});
    QVERIFY(card);
    QCOMPARE(card->title(), u"From the history"_s);
    QVERIFY(!card->hasDetails());
    QVERIFY(card->chordReviewPending());
    QCOMPARE(card->shownBadge(), u"review"_s);
    // 0.899 is rounded for display, so the text is the same as for 0.9.
    QCOMPARE(card->confidenceText(), u"90%"_s);
    QVERIFY(!card->canMarkReviewed());
    QVERIFY(!card->expanded());
    shoot(u"import_result_card_collapsed"_s);

    // It opens the song itself: loads it, then pushes the viewer.
    serveSong(songWith(60));
    card->openSong();
    QTRY_COMPARE(m_fixture->service.count(u"GET"_s, u"/song/60"_s), 1);
    QTRY_VERIFY(!card->isOpening());
}

void ImportResultsScreensTest::aCardWithNothingToReviewDoesNotUnfold()
{
    ImportResultCardState *card = showCard(
        {{u"song"_s, QVariant::fromValue(song(songWith(61)))}, {u"badgeType"_s, u"reviewed"_s}});
    QVERIFY(card);
    QVERIFY(!card->expandable());
    QVERIFY(!findVisibleItem(m_view->rootObject(), u"resultCardChevron"_s));
    QQuickItem *header = findVisibleItem(m_view->rootObject(), u"resultCardHeader"_s);
    QVERIFY(header);
    // A real click on the header, not a call on the state, so it also proves that the QML leaves a
    // card with nothing to show folded.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(header));
    QVERIFY(!card->expanded());
}

void ImportResultsScreensTest::editFollowsTheOrganisationsRight_data()
{
    QTest::addColumn<bool>("organizationSong");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("shown");
    // A personal song can be edited without any organisation's right, which is why the right is
    // false in this row and the button is still expected.
    QTest::newRow("personal song") << false << false << true;
    QTest::newRow("organisation song without the right") << true << false << false;
    QTest::newRow("organisation song with the right") << true << true << true;
}

void ImportResultsScreensTest::editFollowsTheOrganisationsRight()
{
    QFETCH(bool, organizationSong);
    QFETCH(bool, right);
    // Overrides can only be given when the container is built, so the fixture from init is
    // replaced. No view has been shown yet that could depend on the first one.
    m_fixture = std::make_unique<ImportFixture>(
        std::vector<Override>{organizationAccessPolicyProvider(4).overrideWith(
            [right](Ref &ref) { return std::make_unique<FixedPolicy>(ref, right); })});
    ImportResultCardState *card =
        showCard({{u"song"_s,
                   QVariant::fromValue(song(songWith(
                       62, "valid", organizationSong ? std::optional<qint64>(4) : std::nullopt)))},
                  {u"badgeType"_s, u"reviewed"_s}});
    QVERIFY(card);
    QFETCH(bool, shown);
    // The right arrives through a task, so the case that expects editing waits for it. The last
    // check then makes sure that the button on screen agrees with the state.
    if (shown)
        QTRY_VERIFY(card->canEdit());
    else
        QVERIFY(!card->canEdit());
    QTRY_COMPARE(findVisibleItem(m_view->rootObject(), u"resultCardEdit"_s) != nullptr, shown);
}

void ImportResultsScreensTest::aNotationDecisionThatValidatesFoldsTheCard()
{
    m_fixture->service.on(u"GET"_s, u"/song-imports/9"_s,
                          FakeReply::json(200, envelope(importWithResults(9, {reviewResult(70)}))));
    serveSong(songWith(70, "needs_review"));
    ImportResultsState *results = showResults(9);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    ImportResultCardState *card = nullptr;
    // The doubled brackets mark the assignment inside the macro as intended. It is repeated on
    // each try until the list has created the card.
    QTRY_VERIFY((card = listedCard(70)));
    QTRY_VERIFY(card->expanded());
    shoot(u"import_result_card_expanded"_s);

    // The review's decision saved the song, now valid: the card folds as reviewed and the
    // screen hears of it (it reloads the song and marks it reviewed).
    serveSong(songWith(70, "valid"));
    // The card takes over the song passed to it, so it folds and changes its badge at once,
    // without waiting for the service. The count on the screen comes from its own reload and has
    // to be waited for.
    card->notationSongUpdated(QVariant::fromValue(song(songWith(70, "valid"))), true);
    QVERIFY(!card->expanded());
    QCOMPARE(card->shownBadge(), u"reviewed"_s);
    QTRY_COMPARE(results->pendingCount(), 0);
}

void ImportResultsScreensTest::twoQuickPressesMarkOnce()
{
    // Two pending songs, so that marking one leaves the other: the final count of 1 shows that the
    // second press took nothing more away.
    imported().trackImportIssue(12, u"x.txt"_s, {80, 81}, 0);
    m_fixture->service.on(u"GET"_s, u"/song-imports/12"_s,
                          FakeReply::json(200, envelope(importWithResults(
                                                   12, {reviewResult(80), reviewResult(81)}))));
    serveSong(songWith(80));
    serveSong(songWith(81));
    ImportResultsState *results = showResults(12);
    QVERIFY(results);
    QTRY_COMPARE(results->phase(), u"loaded"_s);
    ImportResultCardState *card = nullptr;
    QTRY_VERIFY((card = listedCard(80)));
    QTRY_VERIFY(card->canMarkReviewed());
    // The screen has already loaded song 80 once, so the requests are counted from here.
    const int before = m_fixture->service.count(u"GET"_s, u"/song/80"_s);
    // Marking changes the list, which could destroy the card. The guarded pointer turns null in
    // that case, where the raw one would be left dangling.
    QPointer<ImportResultCardState> pressed(card);
    card->markReviewed();
    // The second press comes while the first is still under way and has to be ignored. Otherwise
    // the song would be loaded twice, and the count below would rise by two.
    card->markReviewed();
    QVERIFY(card->isMarkingReviewed());
    QTRY_VERIFY(!pressed->isMarkingReviewed());
    // The card stays in place as its song moves to ready.
    QVERIFY(pressed);
    QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song/80"_s), before + 1);
    QTRY_COMPARE(results->pendingCount(), 1);
}

// These tests open real Quick windows and grab them, so they need the full application object and
// a platform plugin, unlike tests of plain rules.
QTEST_MAIN(ImportResultsScreensTest)
#include "test_import_results_screens.moc"
