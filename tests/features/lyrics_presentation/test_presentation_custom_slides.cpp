/*
 * Drives the custom slides of a presentation through the notifier of a PresentationFixture and
 * reads the outcome from its state, preferences and hand-moved clock. The notifier calls mostly
 * take a position in the slide list, while the expectations mostly compare slide ids, which stay
 * with a slide when its position changes. Ids are handed out as slides are added, so the expected
 * numbers depend on the order of the calls above them. The draft and live copies go together until
 * edit mode is switched on, which is why several tests check both.
 */
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "models/api/record_format_error.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Any kind other than "video" gets an image content type. The public URL is built from the id, so
// a test can tell from a slide's path which record it came from.
MediaResponse media(qint64 id, const QString &kind, const QString &name)
{
    MediaResponse::Fields fields;
    fields.id = id;
    fields.kind = kind;
    fields.name = name;
    fields.contentType = kind == u"video"_s ? u"video/mp4"_s : u"image/png"_s;
    fields.publicUrl = u"https://media/%1"_s.arg(id);
    return MediaResponse(std::move(fields));
}

SetlistMediaItemResponse countdownItem(Json settings = Json::object())
{
    return SetlistMediaItemResponse(
        {.settings = std::move(settings), .type = SetlistMediaItemType::countdown});
}

// Without a record the item is still of the media type but has neither an id nor media, like a
// saved entry whose media no longer exists. With one, mediaId is taken from the record, so the two
// cannot disagree.
SetlistMediaItemResponse mediaItem(const std::optional<MediaResponse> &record,
                                   Json settings = Json::object())
{
    return SetlistMediaItemResponse({.settings = std::move(settings),
                                     .type = SetlistMediaItemType::media,
                                     .mediaId = record ? std::optional(record->id()) : std::nullopt,
                                     .media = record});
}

// Keeps the list order, so comparing the result checks the order of the slides as well as which
// ones are there.
QList<qint64> ids(const QList<LyricsPresentationCustomSlide> &slides)
{
    QList<qint64> found;
    for (const auto &slide : slides)
        found.append(slide.id());
    return found;
}

// duration_cast cuts towards zero, so 75.8 seconds reads as 75. A test that must catch a stray
// fraction has to compare the duration itself.
qint64 remainingSeconds(const LyricsPresentationCustomSlide &slide)
{
    return std::chrono::duration_cast<std::chrono::seconds>(slide.countdownRemainingDuration())
        .count();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH.
class PresentationCustomSlidesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aCountdownAtOneSecondEndsAtTheNextTick()
    {
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();
        f.notifier().setCountdownCustomSlideDuration(0, 1s);
        // Setting a duration also stores it in whole seconds as the last one used.
        QCOMPARE(f.registry.preferences->getInt(kLastCountdownDurationPreference),
                 std::optional<qint64>(1));
        f.notifier().startCountdownCustomSlide(0);
        QCOMPARE(f.state().draftCustomSlide()->isCountdownRunning(), true);
        // The output shows a countdown through the lyrics text of its slide, written as hours,
        // minutes and seconds.
        QCOMPARE(f.state().activeRenderableSlide()->lyrics(), u"00:00:01"_s);
        // One tick takes the last second away. The countdown has to stop in that same tick and
        // leave no timer behind, or it would go on ticking at zero.
        f.registry.clock.advance(1s);
        const auto slide = *f.state().liveCustomSlide();
        QCOMPARE(remainingSeconds(slide), 0);
        QCOMPARE(slide.isCountdownRunning(), false);
        QCOMPARE(f.registry.clock.pendingTimers(), 0);
    }

    void startingAnEndedCountdownStartsOver()
    {
        PresentationFixture f;
        // Has to come before the slide is added, since a new countdown takes its duration from
        // this preference.
        f.registry.preferences->setInt(kLastCountdownDurationPreference, 90);
        f.notifier().addCountdownCustomSlide();
        QCOMPARE(remainingSeconds(*f.state().draftCustomSlide()), 90);
        // Ends the countdown by hand. The start that follows goes back to the full 90 seconds
        // instead of finishing at once, and three ticks later 87 are left.
        f.notifier().seekCountdownCustomSlide(0, 0s);
        f.notifier().startCountdownCustomSlide(0);
        QCOMPARE(remainingSeconds(*f.state().draftCustomSlide()), 90);
        f.registry.clock.advance(3s);
        QCOMPARE(remainingSeconds(*f.state().draftCustomSlide()), 87);
        // Seeking a running countdown to zero ends it just as running out does: it stops and its
        // timer goes.
        f.notifier().seekCountdownCustomSlide(0, 0s);
        QCOMPARE(f.state().draftCustomSlide()->isCountdownRunning(), false);
        QCOMPARE(f.registry.clock.pendingTimers(), 0);
    }

    void countdownSettersKeepTheirRules()
    {
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();
        f.notifier().setCountdownCustomSlideDuration(0, 60s);
        // A seek past the end is held to the duration, so 90 seconds in a 60 second countdown
        // leaves 60. The threshold below is held to 10 and the duration to 24 hours in the same
        // way.
        f.notifier().seekCountdownCustomSlide(0, 90s);
        QCOMPARE(remainingSeconds(*f.state().draftCustomSlide()), 60);
        f.notifier().setCountdownLastSecondsThreshold(0, 20);
        QCOMPARE(f.state().draftCustomSlide()->countdownLastSecondsThreshold(), 10);
        f.notifier().setCountdownCustomSlideDuration(0, 30h);
        QCOMPARE(f.state().draftCustomSlide()->countdownDuration(), Milliseconds(24h));
        f.notifier().addCountdownCustomSlide();
        QCOMPARE(f.state().draftCustomSlideIndex(), 1);
        // Changing a setting of slide 0 leaves slide 1 selected, whereas stopping slide 0 selects
        // it, in the draft and the live copy alike.
        f.notifier().setCountdownLastSecondsThreshold(0, 10);
        QCOMPARE(f.state().draftCustomSlideIndex(), 1);
        f.notifier().stopCountdownCustomSlide(0);
        QCOMPARE(f.state().draftCustomSlideIndex(), 0);
        QCOMPARE(f.state().liveCustomSlideIndex(), 0);
    }

    // Two equal commands in a row leave the same command text on the slide, so the rising nonce is
    // what tells the second "play" from the first. A seek keeps the playing flag as it was; a stop
    // clears it.
    void videoCommandsRaiseTheNonce()
    {
        PresentationFixture f;
        f.notifier().addVideoCustomSlide(u"clip.mp4"_s, u"video/mp4"_s, u"/tmp/clip.mp4"_s);
        f.notifier().sendVideoCustomSlideCommand(0, u"play"_s);
        f.notifier().sendVideoCustomSlideCommand(0, u"play"_s);
        const auto slide = f.state().liveRenderableSlide();
        QCOMPARE(slide->videoCommand(), std::optional(u"play"_s));
        QCOMPARE(slide->videoCommandNonce(), 2);
        QCOMPARE(f.state().draftCustomSlide()->isVideoPlaying(), true);
        f.notifier().sendVideoCustomSlideCommand(0, u"seek"_s);
        QCOMPARE(f.state().draftCustomSlide()->isVideoPlaying(), true);
        f.notifier().sendVideoCustomSlideCommand(0, u"stop"_s);
        QCOMPARE(f.state().draftCustomSlide()->isVideoPlaying(), false);
    }

    void aSavedSlideshowReusesItsSlides()
    {
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();                                   // A, id 1
        f.notifier().addLibraryMediaBatch({media(5, u"image"_s, u"five.png"_s)}); // B, id 2
        f.notifier().addDocumentImageCustomSlide(u"local.png"_s, u"AAAA"_s, u"image/png"_s);
        // The first countdown takes over slide 1, and media 5 is found again in slide 2 with its
        // new name and settings. The item without media is skipped. The second countdown finds no
        // slide left to reuse and gets id 4, as 3 was taken by the local image.
        f.notifier().replaceSavedSlideshow(
            {countdownItem(),
             mediaItem(media(5, u"image"_s, u"renamed.png"_s),
                       Json{{"image_fit", "fit_width"}, {"media_background_darken_percent", 40}}),
             mediaItem(std::nullopt), countdownItem(Json{{"countdown_duration_seconds", 75.8}})});
        const auto slides = f.state().draftCustomSlides();
        QCOMPARE(ids(slides), (QList<qint64>{1, 2, 4}));
        QCOMPARE(slides.at(1).documentFileName(), std::optional(u"renamed.png"_s));
        QCOMPARE(slides.at(1).documentFit(), LyricsPresentationDocumentFit::fitWidth);
        QCOMPARE(slides.at(1).style().solidBackgroundDimLevel(), 40);
        QCOMPARE(remainingSeconds(slides.at(2)), 75);
        QCOMPARE(ids(f.state().liveCustomSlides()), ids(slides));
        // The shown local slide went: nothing is shown.
        QCOMPARE(f.state().isDraftSelectionCleared(), true);
        // The index still holds a valid position while nothing is selected, so the cleared flag
        // has to be read along with it.
        QCOMPARE(f.state().draftCustomSlideIndex(), 0);
        QCOMPARE(f.state().outputSnapshot().slide, std::nullopt);
    }

    // The threshold has to be a whole number, so 10.5 throws, while a fraction in
    // countdown_duration_seconds is accepted. The throw must come before the slide list is
    // touched.
    void aMalformedSlideshowChangesNothing()
    {
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 f.notifier().replaceSavedSlideshow({countdownItem(
                                     Json{{"countdown_last_seconds_threshold", 10.5}})}));
        QCOMPARE(ids(f.state().draftCustomSlides()), QList<qint64>{1});
    }

    // A saved countdown holds what the editor sets, 0 to 24 hours; a count beyond is none (the
    // usual half hour), since it would overflow as milliseconds.
    void aSavedCountdownKeepsToTheEditorsRange_data()
    {
        // The number is kept as JSON text so that it reaches the parser as written: 2^64-1 does
        // not fit a signed 64-bit column, and 1e300 fits no integer type.
        QTest::addColumn<QByteArray>("seconds");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("0") << QByteArray("0") << qint64(0);
        QTest::newRow("24 h") << QByteArray("86400") << qint64(86400);
        // A fraction above the limit still counts as 24 hours; the next whole second is the first
        // value to fall back to 1800.
        QTest::newRow("24 h and a fraction") << QByteArray("86400.9") << qint64(86400);
        QTest::newRow("24 h and a second") << QByteArray("86401") << qint64(1800);
        QTest::newRow("negative") << QByteArray("-5") << qint64(1800);
        QTest::newRow("2^53") << QByteArray("9007199254740992") << qint64(1800);
        QTest::newRow("2^63-1") << QByteArray("9223372036854775807") << qint64(1800);
        QTest::newRow("2^64-1") << QByteArray("18446744073709551615") << qint64(1800);
        QTest::newRow("1e300") << QByteArray("1e300") << qint64(1800);
    }

    void aSavedCountdownKeepsToTheEditorsRange()
    {
        QFETCH(QByteArray, seconds);
        QFETCH(qint64, shown);
        PresentationFixture f;
        f.notifier().replaceSavedSlideshow({countdownItem(
            Json::parse(R"({"countdown_duration_seconds":)" + seconds.toStdString() + "}"))});
        const auto slides = f.state().draftCustomSlides();
        QCOMPARE(slides.size(), 1);
        QCOMPARE(remainingSeconds(slides.first()), shown);
        // Compares the stored duration exactly, which the check above cannot do because it cuts to
        // whole seconds.
        QCOMPARE(slides.first().countdownDuration(), std::chrono::seconds(shown));
    }

    void removingAPdfPageWithItsGroup_data()
    {
        QTest::addColumn<bool>("wholeGroup");
        QTest::addColumn<QList<qint64>>("left");
        // Both rows remove the slide at position 1 from the ids 1, 2, 4, 3. Slides 2 and 4 are
        // pages of group g1, so the whole group takes 4 along, and the placeholder of g2, slide 3,
        // stays.
        QTest::newRow("the page alone") << false << QList<qint64>{1, 4, 3};
        QTest::newRow("that PDF's pages") << true << QList<qint64>{1, 3};
    }

    void removingAPdfPageWithItsGroup()
    {
        QFETCH(bool, wholeGroup);
        QFETCH(QList<qint64>, left);
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();
        const qint64 first =
            f.notifier().addDocumentRenderingCustomSlide(u"g1"_s, u"a.pdf"_s, u"a.pdf"_s);
        f.notifier().addDocumentRenderingCustomSlide(u"g2"_s, u"b.pdf"_s, u"b.pdf"_s);
        const QList<PresentationDocumentPage> pages{
            {LyricsPresentationDocumentFit::fitHeight, u"g1"_s, u"a.pdf"_s, u"1.png"_s, u"A"_s,
             u"image/png"_s},
            {LyricsPresentationDocumentFit::fitHeight, u"g1"_s, u"a.pdf"_s, u"2.png"_s, u"B"_s,
             u"image/png"_s}};
        // The first page keeps the placeholder's id 2 and the second gets the next free one, 4.
        // Both stand where the placeholder was, so 4 comes before 3 in the list.
        QCOMPARE(f.notifier().replaceDocumentRenderingCustomSlide(pages, first),
                 (QList<qint64>{2, 4}));
        QCOMPARE(ids(f.state().draftCustomSlides()), (QList<qint64>{1, 2, 4, 3}));
        // The first page is selected after the replacement, although the placeholder of g2 was
        // added last.
        QCOMPARE(f.state().draftCustomSlide()->id(), 2);
        QCOMPARE(f.state().draftCustomSlide()->isDocumentRendering(), false);
        f.notifier().removeCustomSlide(1, wholeGroup);
        QCOMPARE(ids(f.state().draftCustomSlides()), left);
        // A placeholder that is gone is not replaced.
        QCOMPARE(f.notifier().replaceDocumentRenderingCustomSlide(pages, first), QList<qint64>());
        // Slide 3 is still a waiting placeholder here, but an empty page list replaces nothing and
        // must not remove it.
        QCOMPARE(f.notifier().replaceDocumentRenderingCustomSlide({}, 3), QList<qint64>());
        QCOMPARE(ids(f.state().draftCustomSlides()), left);
    }

    // The unknown and the repeated id come in lists of the right length, so a check of the length
    // alone would let them through and lose slide 2. A refused order leaves the list as it was.
    void reorderingNeedsEveryIdOnce_data()
    {
        QTest::addColumn<QList<qint64>>("order");
        QTest::addColumn<QList<qint64>>("result");
        QTest::newRow("same order") << QList<qint64>{1, 2, 3} << QList<qint64>{1, 2, 3};
        QTest::newRow("shorter") << QList<qint64>{3, 1} << QList<qint64>{1, 2, 3};
        QTest::newRow("unknown id") << QList<qint64>{3, 1, 9} << QList<qint64>{1, 2, 3};
        QTest::newRow("a repeated id") << QList<qint64>{3, 3, 1} << QList<qint64>{1, 2, 3};
        QTest::newRow("reversed") << QList<qint64>{3, 2, 1} << QList<qint64>{3, 2, 1};
    }

    void reorderingNeedsEveryIdOnce()
    {
        QFETCH(QList<qint64>, order);
        QFETCH(QList<qint64>, result);
        PresentationFixture f;
        for (int i = 0; i < 3; ++i)
            f.notifier().addCountdownCustomSlide();
        // Selects slide 1 while it is first. After the reversed order it stands last and must
        // still be the selected one, so the selection follows the slide and not the position.
        f.notifier().showCustomSlide(0);
        f.notifier().reorderCustomSlidesByIds(order);
        QCOMPARE(ids(f.state().draftCustomSlides()), result);
        QCOMPARE(f.state().draftCustomSlide()->id(), 1);
        QCOMPARE(f.state().liveCustomSlide()->id(), 1);
    }

    void removingSlidesMovesTheSelectionBack()
    {
        PresentationFixture f;
        for (int i = 0; i < 5; ++i)
            f.notifier().addCountdownCustomSlide();
        f.notifier().showCustomSlide(2);
        // Removes slide 3, the selected one. The selection steps back to position 1 and stays
        // active instead of being cleared.
        f.notifier().removeCustomSlide(2);
        QCOMPARE(f.state().draftCustomSlideIndex(), 1);
        QCOMPARE(f.state().isDraftCustomSlideActive(), true);
        f.notifier().removeCustomSlidesByIds({1, 2, 4, 5});
        QCOMPARE(f.state().draftCustomSlides().size(), 0);
        QCOMPARE(f.state().isLiveSelectionCleared(), true);
        // Once the list is empty the numbering starts again from 1.
        f.notifier().addCountdownCustomSlide();
        QCOMPARE(f.state().draftCustomSlide()->id(), 1);
    }

    void libraryItemsGetTheNextIds()
    {
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();
        f.notifier().addLibraryMediaBatch({media(1, u"image"_s, u"a"_s)});
        f.notifier().addLibraryMediaBatch({media(2, u"image"_s, u"b"_s)});
        f.notifier().addLibraryMediaBatch({media(3, u"image"_s, u"c"_s)});
        f.notifier().addLibraryMediaBatch({media(4, u"image"_s, u"d"_s)});
        // Leaves a gap between 1 and 5. The batch added next gets 6, 7 and 8, so the gap is not
        // filled.
        f.notifier().removeCustomSlidesByIds({2, 3, 4});
        QCOMPARE(ids(f.state().draftCustomSlides()), (QList<qint64>{1, 5}));
        f.notifier().addLibraryMediaBatch({media(7, u"video"_s, u"v"_s),
                                           media(8, u"image"_s, u"i"_s),
                                           media(9, u"image"_s, u"j"_s)});
        QCOMPARE(ids(f.state().draftCustomSlides()), (QList<qint64>{1, 5, 6, 7, 8}));
        // The first item of a batch becomes the selected slide, not the last, and it goes live as
        // well.
        QCOMPARE(f.state().draftCustomSlide()->id(), 6);
        QCOMPARE(f.state().draftCustomSlide()->videoPath(), std::optional(u"https://media/7"_s));
        QCOMPARE(f.state().liveCustomSlide()->id(), 6);
    }

    // The upload is matched by slide id, and the live copy carries the record too. An id that no
    // slide has returns false.
    void uploadedMediaJoinsItsSlide()
    {
        PresentationFixture f;
        const qint64 id =
            f.notifier().addDocumentImageCustomSlide(u"a.png"_s, u"A"_s, u"image/png"_s);
        QCOMPARE(f.notifier().attachUploadedMedia(media(3, u"image"_s, u"a"_s), id), true);
        QCOMPARE(f.state().liveCustomSlides().first().media()->id(), 3);
        QCOMPARE(f.notifier().attachUploadedMedia(media(4, u"image"_s, u"b"_s), 99), false);
    }

    void libraryChangesReachBothCopiesInEditMode()
    {
        PresentationFixture f;
        f.notifier().addLibraryMediaBatch(
            {media(7, u"video"_s, u"old.mp4"_s), media(8, u"image"_s, u"p"_s)});
        f.notifier().toggleEditMode();
        // A change in the library is no edit of the presentation, so it reaches the live copy even
        // in edit mode. Removing slide 1 further down is an edit and leaves both live slides in
        // place.
        f.notifier().updateLibraryMedia(media(7, u"video"_s, u"new.mp4"_s));
        QCOMPARE(f.state().draftCustomSlides().first().videoFileName(),
                 std::optional(u"new.mp4"_s));
        QCOMPARE(f.state().liveCustomSlides().first().videoFileName(), std::optional(u"new.mp4"_s));
        f.notifier().removeCustomSlide(1);
        QCOMPARE(f.state().liveCustomSlides().size(), 2);
        // Takes media ids, not slide ids: 8 is the image whose slide the draft has already
        // dropped. The live copy loses it now, and the draft keeps its one slide.
        f.notifier().removeLibraryMediaIds({8});
        QCOMPARE(f.state().liveCustomSlides().size(), 1);
        QCOMPARE(f.state().draftCustomSlides().size(), 1);
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included below it.
// The guiless main runs the tests without a window system.
QTEST_GUILESS_MAIN(PresentationCustomSlidesTest)
#include "test_presentation_custom_slides.moc"
