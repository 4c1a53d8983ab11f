/*
 * Checks the presentation's value records and the plain functions that read ids and format times,
 * without opening a window. Slots ending in _data build a table; Qt Test runs the partner slot
 * once per row, and QFETCH picks the row's columns by name and type, so both must match the
 * addColumn calls. Records are built from designated field lists and varied through copyWith,
 * which leaves the source untouched and returns a new record. The slots share no state, so each
 * can run alone.
 */
#include "features/lyrics_presentation/lyrics_presentation_state.h"
#include "features/lyrics_presentation/presentation_display_texts.h"
#include "features/lyrics_presentation/presentation_time_formats.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Ratio = LyricsPresentationAspectRatio;
using Fit = LyricsPresentationDocumentFit;

namespace {

// Builds slides of one song that differ only in slideIndexInSong, counting from 0. songSlides(5)
// therefore has 4 as its last valid index, and a count of zero or less gives an empty list.
QList<LyricsPresentationSlide> songSlides(int count)
{
    QList<LyricsPresentationSlide> slides;
    for (int i = 0; i < count; ++i)
        slides.append(
            LyricsPresentationSlide({.setlistSongId = 1, .songId = 11, .slideIndexInSong = i}));
    return slides;
}

} // namespace

class PresentationRecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aspectRatiosReadBothSpellings_data()
    {
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<Ratio>("ratio");
        // No id, an empty id and an unrecognized one all read as Ratio::current instead of
        // failing.
        QTest::newRow("none") << std::optional<QString>() << Ratio::current;
        QTest::newRow("empty") << std::optional(QString()) << Ratio::current;
        QTest::newRow("a label is no id") << std::optional(u"16:9"_s) << Ratio::current;
        // The number form and the word lead to the same ratio, so stored ids of either spelling
        // stay readable.
        QTest::newRow("16_9") << std::optional(u"16_9"_s) << Ratio::wide;
        QTest::newRow("wide") << std::optional(u"wide"_s) << Ratio::wide;
        QTest::newRow("4_3") << std::optional(u"4_3"_s) << Ratio::classic;
        QTest::newRow("ultrawide") << std::optional(u"ultrawide"_s) << Ratio::ultrawide;
    }

    void aspectRatiosReadBothSpellings()
    {
        QFETCH(std::optional<QString>, id);
        QFETCH(Ratio, ratio);
        QCOMPARE(aspectRatioFromId(id), ratio);
    }

    void otherEnumerationsFallBackToTheirDefaults()
    {
        // COVER and contain both end at fill, the fallback; fit_width is the one id of these three
        // that leads elsewhere.
        QCOMPARE(documentFitFromId(u"COVER"_s), Fit::fill);
        QCOMPARE(documentFitFromId(u"contain"_s), Fit::fill);
        QCOMPARE(documentFitFromId(u"fit_width"_s), Fit::fitWidth);
        // With a hyphen, top-left is not accepted as a position and falls back to bottomRight.
        QCOMPARE(notePositionFromId(u"top-left"_s), LyricsPresentationNotePosition::bottomRight);
        QCOMPARE(notePositionFromId(u"top"_s), LyricsPresentationNotePosition::top);
        QCOMPARE(backgroundModeFromId(u"Generated"_s), LyricsPresentationBackgroundMode::solid);
        // 650 lies halfway between DemiBold (600) and Bold (700) and goes to Bold.
        QCOMPARE(presentationFontWeight(650), QFont::Bold);
        // Indexes outside the range are pulled to its ends: 9 gives end and -3 gives left.
        QCOMPARE(presentationTextAlignFromIndex(9), PresentationTextAlign::end);
        QCOMPARE(presentationTextAlignFromIndex(-3), PresentationTextAlign::left);
    }

    void stylesCompareByEveryValue()
    {
        // The same two colours in reverse order make a different style, because the order of a
        // gradient counts.
        const LyricsPresentationStyle a({.backgroundGradientColors = {0xFF112233, 0xFF445566}});
        const LyricsPresentationStyle b({.backgroundGradientColors = {0xFF445566, 0xFF112233}});
        QVERIFY(a != b);
        // 17, 34 and 51 are 0x11, 0x22 and 0x33, and QColor adds full alpha, which gives
        // 0xFF112233. Equal styles must also hash alike, or a QHash keyed by style would miss its
        // entries.
        const LyricsPresentationStyle c({.textColor = QColor(17, 34, 51).rgba()});
        QCOMPARE(c, LyricsPresentationStyle({.textColor = 0xFF112233}));
        QCOMPARE(qHash(c), qHash(LyricsPresentationStyle({.textColor = 0xFF112233})));
        // NaN never equals itself, and the style comparison keeps that, so a style holding one
        // differs even from itself.
        const LyricsPresentationStyle nan({.fontScale = std::nan("")});
        QVERIFY(!(nan == nan));
    }

    void styleCopiesClearOnlyWhatTheirFlagsSay()
    {
        // Holds a template and an upload at once, so that clearing one of them shows whether the
        // other survives.
        const LyricsPresentationStyle style({.backgroundTemplateId = u"t1"_s,
                                             .backgroundTemplateUrl = u"https://t/1"_s,
                                             .uploadedBackgroundImageId = 4,
                                             .uploadedBackgroundImageUrl = u"https://u/4"_s,
                                             .uploadedBackgroundImageBase64 = u"AAAA"_s});
        // The clear flag wins over a value given in the same call: t2 is dropped, id and URL both
        // end empty, and upload 4 stays.
        const auto noTemplate =
            style.copyWith({.backgroundTemplateId = u"t2"_s, .clearBackgroundTemplate = true});
        QCOMPARE(noTemplate.backgroundTemplateId(), std::nullopt);
        QCOMPARE(noTemplate.backgroundTemplateUrl(), std::nullopt);
        QCOMPARE(noTemplate.uploadedBackgroundImageId(), std::optional<qint64>(4));
        // One flag empties the upload's id, URL and Base64 text together, which leaves a style
        // equal to one built from the template fields alone.
        const auto noUpload = style.copyWith({.clearUploadedBackgroundImage = true});
        QCOMPARE(noUpload, LyricsPresentationStyle({.backgroundTemplateId = u"t1"_s,
                                                    .backgroundTemplateUrl = u"https://t/1"_s}));
        // A field left out means keep the old value, which is why removing one takes a flag of its
        // own.
        QCOMPARE(style.copyWith({}).backgroundTemplateId(), std::optional(u"t1"_s));
    }

    void slidesWithEqualColumnsAreEqual()
    {
        // The compared slides hold separately built lists, so equality has to come from the
        // contents of the columns and their order.
        const LyricsPresentationSlide a({.lyricColumns = QStringList{u"a"_s, u"b"_s}});
        QCOMPARE(a, LyricsPresentationSlide({.lyricColumns = QStringList{u"a"_s, u"b"_s}}));
        QVERIFY(a != LyricsPresentationSlide({.lyricColumns = QStringList{u"b"_s, u"a"_s}}));
        QVERIFY(a != LyricsPresentationSlide());
    }

    void stateCopiesKeepIndexesInTheirLists_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("stored");
        // Five draft slides allow indexes 0 to 4: 99 is stored as 4, -1 as 0, and 3 is kept.
        QTest::newRow("past the end") << 99 << 4;
        QTest::newRow("below zero") << -1 << 0;
        QTest::newRow("inside") << 3 << 3;
    }

    void stateCopiesKeepIndexesInTheirLists()
    {
        QFETCH(int, requested);
        QFETCH(int, stored);
        const LyricsPresentationState state({.draftSlides = songSlides(5)});
        QCOMPARE(state.copyWith({.draftSlideIndex = requested}).draftSlideIndex(), stored);
        // Draft and live indexes are clamped against their own lists. The live list is empty here,
        // so each request, even 99, is stored as 0.
        QCOMPARE(state.copyWith({.liveSlideIndex = requested}).liveSlideIndex(), 0);
    }

    void stateCopyRules()
    {
        const LyricsPresentationState state({.liveSessionId = 3,
                                             .liveCurrentSetlistSongId = 1,
                                             .liveCurrentSongId = 11,
                                             .pendingLiveFollowSetlistSongId = 2});
        // The state was given no custom slide, and a request to mark one active is answered with
        // false.
        QCOMPARE(state.copyWith({.isDraftCustomSlideActive = true}).isDraftCustomSlideActive(),
                 false);
        // Clearing drops the session id, the position and the pending follow target, but a
        // hasActiveLiveSession passed in the same call still takes effect.
        const auto cleared =
            state.copyWith({.hasActiveLiveSession = true, .clearLiveSessionAwareness = true});
        QCOMPARE(cleared.hasActiveLiveSession(), true);
        QCOMPARE(cleared.liveSessionId(), std::nullopt);
        QCOMPARE(cleared.liveCurrentSongId(), std::nullopt);
        QCOMPARE(cleared.pendingLiveFollowSetlistSongId(), std::nullopt);
        // A partial update keeps set list song 1 beside the new song 12. With
        // replaceLiveCurrentPosition the position is replaced as a whole, so the id left out
        // becomes empty.
        QCOMPARE(state.copyWith({.liveCurrentSongId = 12}).liveCurrentSetlistSongId(),
                 std::optional<qint64>(1));
        QCOMPARE(state.copyWith({.liveCurrentSongId = 12, .replaceLiveCurrentPosition = true})
                     .liveCurrentSetlistSongId(),
                 std::nullopt);
    }

    void aSessionWithoutPositionIsOnItsFirstSong()
    {
        const LyricsPresentationState empty;
        // With no slides at all, draftSlide() returns an empty optional, so callers have to test
        // it before use.
        QCOMPARE(empty.draftSlide(), std::nullopt);
        QCOMPARE(empty.isProjectingLiveSong(), false);
        // The session is active but names no current song, so the effective position falls back to
        // the first entry, set list song 1 with song 11. The single draft slide carries the same
        // two ids.
        const LyricsPresentationState state(
            {.songs = {entry(1, 11, u"A"_s, u"a"_s), entry(2, 12, u"B"_s, u"b"_s)},
             .draftSlides = songSlides(1),
             .hasActiveLiveSession = true});
        QCOMPARE(state.effectiveLiveCurrentSetlistSongId(), std::optional<qint64>(1));
        QCOMPARE(state.effectiveLiveCurrentSongId(), std::optional<qint64>(11));
        QCOMPARE(state.isProjectingLiveSong(), true);
        QCOMPARE(livePresentationSongTitle(state), std::optional(u"A"_s));
        QCOMPARE(livePresentationSessionStatus(state), u"Live set running"_s);
    }

    void customSlidesBecomeSlidesThatMatchNoSong()
    {
        MediaResponse::Fields media;
        media.kind = u"video"_s;
        media.publicUrl = u"https://m/v.mp4"_s;
        media.thumbnailUrl = u"https://m/v.jpg"_s;
        const LyricsPresentationCustomSlide video(
            {.id = 7,
             .media = std::make_shared<const MediaResponse>(MediaResponse(media)),
             .type = LyricsPresentationCustomSlideType::video,
             .videoLoopEnabled = true});
        const auto slide = video.toPresentationSlide(3, 2);
        // The custom id 7 is negated and the song index is -1. The set list songs in these tests
        // have positive ids, so the slide cannot be mistaken for one of them.
        QCOMPARE(slide.setlistSongId(), -7);
        QCOMPARE(slide.songIndex(), -1);
        // The custom slide was given no title, so the name of its type is used.
        QCOMPARE(slide.title(), u"Video"_s);
        // A video fills the thumbnail URL and leaves the document image empty.
        QCOMPARE(slide.documentImageUrl(), std::nullopt);
        QCOMPARE(slide.videoThumbnailUrl(), std::optional(u"https://m/v.jpg"_s));
        QCOMPARE(slide.videoLoopEnabled(), false);
        QCOMPARE(customPresentationSlideTitle(video), u"Video"_s);
        const LyricsPresentationCustomSlide rendering(
            {.type = LyricsPresentationCustomSlideType::document, .isDocumentRendering = true});
        // While a document is still rendering its title is empty, not the name of its type.
        QCOMPARE(customPresentationSlideTitle(rendering), QString());
    }

    void countdownTexts_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("hideHours");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << false << u"00:00:00"_s;
        QTest::newRow("zero, hours hidden") << qint64(0) << true << u"00:00"_s;
        // 90061 seconds would be 25:01:01; the text stops at 24:00:00.
        QTest::newRow("beyond a day") << qint64(90061) << false << u"24:00:00"_s;
        // Hours are hidden only while they are zero. 3725 seconds are 1 h 2 min 5 s, and a bare
        // 02:05 would lose the hour.
        QTest::newRow("an hour stays with hidden hours") << qint64(3725) << true << u"01:02:05"_s;
        QTest::newRow("negative") << qint64(-5) << false << u"00:00:00"_s;
    }

    void countdownTexts()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, hideHours);
        QFETCH(QString, text);
        QCOMPARE(formatCountdown(std::chrono::seconds(seconds), hideHours), text);
    }

    void typedCountdownDurations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        // Blanks at the ends are ignored and one hour digit is enough: 3600 + 5 * 60 = 3900
        // seconds.
        QTest::newRow("blanks around") << u"  1:05:00 "_s << qint64(3900);
        QTest::newRow("a whole day") << u"24:00:00"_s << qint64(86400);
        // The limit of one day is inclusive, so 86400 seconds pass and one more is refused.
        QTest::newRow("past a day") << u"24:00:01"_s << qint64(-1);
        QTest::newRow("60 minutes") << u"1:60:00"_s << qint64(-1);
        QTest::newRow("one minute digit") << u"1:5:00"_s << qint64(-1);
        QTest::newRow("three hour digits") << u"100:00:00"_s << qint64(-1);
    }

    void typedCountdownDurations()
    {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        const auto parsed = parsePresentationCountdownDuration(text);
        // A refused text yields an empty result, mapped to -1 so that the table can state it as a
        // number.
        QCOMPARE(parsed ? std::chrono::duration_cast<std::chrono::seconds>(*parsed).count() : -1,
                 seconds);
    }

    void videoTimes_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        // Fractions of a second are cut, not rounded, so 59900 ms does not show as 1:00 yet.
        QTest::newRow("59.9 s") << qint64(59900) << u"0:59"_s;
        QTest::newRow("61 s") << qint64(61000) << u"1:01"_s;
        // The hour part appears once a full hour is reached, and the minutes are then padded to
        // two digits.
        QTest::newRow("an hour") << qint64(3600000) << u"1:00:00"_s;
        QTest::newRow("negative") << qint64(-5000) << u"0:00"_s;
    }

    void videoTimes()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(formatPresentationVideoTime(Milliseconds(milliseconds)), text);
    }
};

QTEST_GUILESS_MAIN(PresentationRecordsTest)
#include "test_presentation_records.moc"
