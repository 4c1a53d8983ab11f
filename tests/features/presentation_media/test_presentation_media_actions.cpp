/*
 * Runs the save, reload and pick functions with a host that records the questions put to it and
 * answers from a queue. The fixture starts with a draft that differs from the service's slideshow,
 * so a save has to ask before it overwrites. Results are read from the returned value, the host's
 * record, the request counts and the toast. Answers must be queued before an action is called,
 * because an empty queue counts as a refusal.
 */
#include "components/app_toast_notifier.h"
#include "features/presentation_media/application/presentation_media_actions.h"
#include "upload_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A screen that answers its questions from a script and picks `chosen`.
class ScriptedHost : public PresentationMediaActionHost
{
public:
    QCoro::Task<bool> confirm(PresentationMediaConfirmation question) override
    {
        // Recorded before it is answered, so a question without a scripted answer is counted too.
        questions.append(question);
        // The emptiness test comes first because takeFirst must not be called on an empty list. An
        // answer is used up once given, so two questions need two entries.
        co_return !answers.isEmpty() && answers.takeFirst();
    }
    QCoro::Task<std::optional<QString>> chooseFile(QStringList extensions) override
    {
        offered.append(extensions);
        // An unset choice plays the part of a cancelled file dialog.
        const std::optional<QString> answer = chosen;
        co_return answer;
    }

    QList<PresentationMediaConfirmation> questions;
    QList<bool> answers;
    QList<QStringList> offered;
    std::optional<QString> chosen;
};

// Set list 5 with one local countdown while the service's slideshow gained another one.
struct ActionsFixture : SlidesFixture
{
    ActionsFixture()
    {
        // Done first, so a toast raised by a later action finds a host.
        toasts().attachHost();
        // Both sides hold one countdown and so have equal keys. They differ in length: 1800
        // seconds for the local slide, 60 for the one on the service.
        presentation().addCountdownCustomSlide();
        service.on(u"GET"_s, u"/setlist/5/media"_s,
                   FakeReply::json(
                       200, envelope(Json::array({slideshowItemJson(
                                9, 0, std::nullopt, Json{{"countdown_duration_seconds", 60}})}))));
    }

    AppToastNotifier &toasts() { return container().notifier(appToastProvider); }
    QString toastText()
    {
        // No toast reads as an empty string, which lets the tests compare silence and text in the
        // same way.
        const auto &toast = toasts().state().toast;
        return toast ? toast->message : QString();
    }
    // The action gets plain pointers to the host and the container, so it is run to its end before
    // this returns.
    bool save(std::optional<qint64> retrySlideId = std::nullopt)
    {
        return valueOf(melodeck::test::settle(
            savePresentationMedia(&host, &container(), kSlidesKey, retrySlideId)));
    }

    ScriptedHost host;
};

} // namespace

// The presentation panels' media actions against the fake service: the save with its
// overwrite question, the reload, the failures they show and the file picker's choices.
class PresentationMediaActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aChangedSlideshowIsOverwrittenOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }

    void aChangedSlideshowIsOverwrittenOnlyWhenConfirmed()
    {
        QFETCH(bool, confirmed);
        ActionsFixture f;
        // One answer is queued and one question is expected. A second question would be refused
        // and would show up in the count.
        f.host.answers = {confirmed};
        QCOMPARE(f.save(), confirmed);
        QCOMPARE(f.host.questions.size(), 1);
        const PresentationMediaConfirmation expected{
            .titleKey = u"presentation.media_conflict_title"_s,
            .messageKey = u"presentation.media_conflict_overwrite_desc"_s,
            .confirmLabelKey = u"presentation.media_conflict_overwrite"_s,
            .confirmColor = std::nullopt,
            .destructive = true};
        // Compares the whole question, so a changed text key, colour or destructive mark is
        // noticed as well.
        QVERIFY(f.host.questions.first() == expected);
        // A refused overwrite sends nothing and leaves the conflict standing. A confirmed one
        // sends a single PUT and clears it.
        QCOMPARE(f.service.count(u"PUT"_s, u"/setlist/5/media"_s), confirmed ? 1 : 0);
        QCOMPARE(f.slideshow().hasRemoteConflict(), !confirmed);
        QCOMPARE(f.keys(), QStringList{u"countdown"_s});
        // Cancelling is a choice and not a failure, so it raises no toast either.
        QCOMPARE(f.toastText(), QString());
    }

    void failuresAreShownUnlessASlideShowsThem_data()
    {
        QTest::addColumn<bool>("failedUpload");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a failed upload") << true << QString();
        QTest::newRow("a refused save") << false << u"odd"_s;
    }

    void failuresAreShownUnlessASlideShowsThem()
    {
        QFETCH(bool, failedUpload);
        QFETCH(QString, toast);
        ActionsFixture f;
        // Replaces the fixture's reply with an empty slideshow, so no conflict question gets in
        // the way of the failure under test.
        f.service.on(u"GET"_s, u"/setlist/5/media"_s,
                     FakeReply::json(200, envelope(Json::array())));
        f.service.on(u"PUT"_s, u"/setlist/5/media"_s,
                     FakeReply::json(422, Json{{"code", "SLIDESHOW_ODD"}, {"detail", "odd"}}));
        // The file is added without error first and refusals are switched on afterwards, so the
        // upload fails during the save and not while adding.
        if (failedUpload) {
            QVERIFY(
                !melodeck::test::settle(f.uploads().addFile(picked(u"Stage.jpg"_s), false)).error);
            f.refuse = [](const QString &) { return true; };
        }
        QVERIFY(!f.save());
        QCOMPARE(f.uploads().hasFailedFiles(), failedUpload);
        // The failed upload expects an empty toast because its slide carries the failure. The
        // refused save has no such slide and shows the service's detail text, odd.
        QCOMPARE(f.toastText(), toast);
        QVERIFY(f.host.questions.isEmpty());
    }

    void aReloadAsksThenDropsTheLocalSlides_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("countdownSeconds");
        // The duration tells which slide is left: 1800 seconds is the local countdown, 60 the one
        // from the service.
        QTest::newRow("cancelled") << false << 1800;
        QTest::newRow("confirmed") << true << 60;
    }

    void aReloadAsksThenDropsTheLocalSlides()
    {
        QFETCH(bool, confirmed);
        QFETCH(int, countdownSeconds);
        ActionsFixture f;
        f.host.answers = {confirmed};
        // Saying no also ends the reload without an error, so this check holds for both rows.
        QVERIFY(
            !melodeck::test::settle(reloadPresentationMedia(&f.host, &f.container(), kSlidesKey))
                 .error);
        QCOMPARE(f.host.questions.size(), 1);
        QCOMPARE(f.host.questions.first().titleKey, u"presentation.media_conflict_reload"_s);
        QCOMPARE(f.host.questions.first().confirmColor, std::nullopt);
        QCOMPARE(f.slides().size(), 1);
        QCOMPARE(f.slides().first().countdownDuration(), std::chrono::seconds(countdownSeconds));
        // One GET is sent even when the question is refused; confirming adds the second, which
        // fetches the slides that replace the draft.
        QCOMPARE(f.service.count(u"GET"_s, u"/setlist/5/media"_s), confirmed ? 2 : 1);
    }

    // The question is confirmed and the service refuses the GET. The action has to catch that
    // itself: its task ends without an error and the text goes to the toast.
    void aReloadThatFailsIsShown()
    {
        ActionsFixture f;
        f.host.answers = {true};
        f.service.on(u"GET"_s, u"/setlist/5/media"_s,
                     FakeReply::json(403, Json{{"code", "ORG_INSUFFICIENT_PERMISSIONS"}}));
        QVERIFY(
            !melodeck::test::settle(reloadPresentationMedia(&f.host, &f.container(), kSlidesKey))
                 .error);
        QCOMPARE(f.toastText(), u"You can view this media but not change it."_s);
    }

    void thePickerOffersTheMediaTypes_data()
    {
        QTest::addColumn<bool>("imagesOnly");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("all media")
            << false << QStringList{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s,
                                    u"mp4"_s, u"m4v"_s,  u"mov"_s, u"webm"_s};
        // The images are the first four entries of the full list, in the same order. The
        // comparison is sensitive to order.
        QTest::newRow("images only")
            << true << QStringList{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s};
    }

    void thePickerOffersTheMediaTypes()
    {
        QFETCH(bool, imagesOnly);
        QFETCH(QStringList, offered);
        ScriptedHost host;
        // Nothing is chosen yet, so the pick gives an empty result, though the host was still
        // offered the extensions.
        const auto cancelled =
            valueOf(melodeck::test::settle(pickPresentationGalleryMedia(&host, imagesOnly)));
        QVERIFY(!cancelled);
        QCOMPARE(host.offered, QList<QStringList>{offered});

        // The folder and its file are deleted at the end of the test, so the path is valid until
        // then.
        QTemporaryDir folder;
        const QString path = writtenFile(folder, u"Stage.webp"_s, QByteArray(300, 'w'));
        host.chosen = path;
        const auto file =
            valueOf(melodeck::test::settle(pickPresentationGalleryMedia(&host, imagesOnly)));
        QVERIFY(file);
        QCOMPARE(file->name, u"Stage.webp"_s);
        QCOMPARE(file->path, path);
        // The file was written with 300 bytes, so the size has to come from the file on disk; the
        // host returns just a path.
        QCOMPARE(file->size, 300);
    }
};

QTEST_GUILESS_MAIN(PresentationMediaActionsTest)
#include "test_presentation_media_actions.moc"
