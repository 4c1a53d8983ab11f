/*
 * Drives the presentation notifier through a user's steps and reads the resulting state: moving
 * between slides, changing the layout, following a live session and receiving changed songs. In
 * most tests a fresh fixture is configured with a few songs before slides are shown. Many checks
 * compare the draft with the live side, since both are expected to move together here. What has to
 * survive a new layout is the song on show, even when slide indexes shift.
 */
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Song A: two content slides and an end slide; song B: one and an end slide.
QList<SetlistSongResponse> twoSongs()
{
    // With end slides the indexes are 0 and 1 for A, 2 for its end, 3 for B and 4 for its end.
    // Without them there are three slides, and B is at 2.
    return {entry(1, 11, u"A"_s, u"[Verse]\na1\na2\n[Chorus]\na3"_s),
            entry(2, 12, u"B"_s, u"[Verse]\nb1"_s)};
}

// The chord catalogue arriving after the presentation was configured.
class RenderingSource : public Notifier<ChordRendering>
{
public:
    // Starts with an empty rendering that has no catalogue; load() replaces it and so notifies
    // whoever watches the provider.
    explicit RenderingSource(Ref &ref) : Notifier(ref, ChordRendering()) {}
    void load() { setState(ChordRendering(assetParser())); }
};

const NotifierProvider<RenderingSource> renderingSourceProvider{u"renderingSourceProvider"_s};

} // namespace

class PresentationNavigationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Going back from 3 passes over A's end slide at 2 and lands on 1. Going forward from 4, the
    // last slide, stays there and does not wrap round.
    void previousSlideSkipsBlankEndSlides()
    {
        PresentationFixture f;
        f.notifier().setAppendBlankSongSlide(true);
        f.notifier().configure(u"Set"_s, twoSongs());
        QCOMPARE(f.state().draftSlides().size(), 5);
        f.notifier().showSlide(3);
        f.notifier().previousSlide();
        QCOMPARE(f.state().draftSlideIndex(), 1);
        QCOMPARE(f.state().liveSlideIndex(), 1);
        f.notifier().showSlide(4);
        f.notifier().nextSlide();
        QCOMPARE(f.state().draftSlideIndex(), 4);
    }

    // There is no slide before index 0, yet the step still has an effect: it leaves the custom
    // slide on both the draft and the live side.
    void previousSlideOnTheFirstLeavesACustomSlide()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, twoSongs());
        f.notifier().addCountdownCustomSlide();
        QCOMPARE(f.state().isDraftCustomSlideActive(), true);
        f.notifier().previousSlide();
        QCOMPARE(f.state().draftSlideIndex(), 0);
        QCOMPARE(f.state().isDraftCustomSlideActive(), false);
        QCOMPARE(f.state().isLiveCustomSlideActive(), false);
    }

    void maxLinesKeepThePlaceInTheSong_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("shownSlideInSong");
        QTest::addColumn<int>("expectedSlideInSong");
        QTest::addColumn<bool>("endSlide");
        QTest::addColumn<bool>("appendEnd");
        // 36 lines: 6 slides at 6 lines, 3 at 12.
        QTest::newRow("6 → 12 on the third slide") << 6 << 12 << 2 << 2 << false << false;
        // Slide index 5 does not exist after the change, when the song has indexes 0 to 2, so it
        // is held to 2.
        QTest::newRow("6 → 12 on the sixth slide lands on the last")
            << 6 << 12 << 5 << 2 << false << false;
        // The end slide follows the content, so its index goes from 6 to 3. It is found again by
        // its kind, not by its number.
        QTest::newRow("on the end slide stays on it") << 6 << 12 << 6 << 3 << true << true;
        QTest::newRow("12 → 6 on the second slide") << 12 << 6 << 1 << 1 << false << true;
    }

    void maxLinesKeepThePlaceInTheSong()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, shownSlideInSong);
        QFETCH(int, expectedSlideInSong);
        QFETCH(bool, endSlide);
        QFETCH(bool, appendEnd);
        PresentationFixture f;
        f.notifier().setMaxLinesPerSlide(from);
        f.notifier().setAppendBlankSongSlide(appendEnd);
        f.notifier().configure(u"Set"_s,
                               {entry(1, 11, u"A"_s, u"x"_s), entry(2, 12, u"B"_s, verse(36))});
        // Song A takes one slide, or two with its end slide, so the second song starts at index 1
        // or 2.
        f.notifier().showSlide((appendEnd ? 2 : 1) + shownSlideInSong);
        // Created after the setup, so the edits made there are not counted.
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        // The setter takes a fraction and rounds it: 12.4 is stored and reported as 12.
        f.notifier().setMaxLinesPerSlide(to + 0.4);
        const auto slide = f.state().draftSlide();
        QCOMPARE(slide->songIndex(), 1);
        QCOMPARE(slide->slideIndexInSong(), expectedSlideInSong);
        QCOMPARE(slide->isSongEndSlide(), endSlide);
        QCOMPARE(f.state().liveSlide(), slide);
        QCOMPARE(f.registry.preferences->getInt(kMaxLinesPerSlidePreference),
                 std::optional<qint64>(to));
        // One change gives one signal, and its map holds just the key that changed.
        QCOMPARE(edits.size(), 1);
        QCOMPARE(dumped(edits.first().first().value<PresentationSettingsMap>()),
                 dumped((PresentationSettingsMap{{"max_lines_per_slide", to}})));
    }

    // Ten lines take two slides per song, so index 7 is 3 * 2 + 1, the second slide of song index
    // 3. In columns a song takes one slide, and the same song is then at index 3.
    void columnsSelectTheSongAndSetTheirScale()
    {
        PresentationFixture f;
        QList<SetlistSongResponse> songs;
        for (int i = 1; i <= 5; ++i)
            songs.append(entry(i, 10 + i, u"S%1"_s.arg(i), verse(10)));
        f.notifier().configure(u"Set"_s, songs);
        f.notifier().setFontScale(1.4);
        f.notifier().showSlide(7); // the fourth song's second slide
        QCOMPARE(f.state().draftSlide()->songIndex(), 3);
        f.notifier().setSplitSongsIntoColumns(true);
        QCOMPARE(f.state().draftSlides().size(), 5);
        QCOMPARE(f.state().draftSlideIndex(), 3);
        // Switching the columns on replaces the 1.4 set before with 0.63. Switching them off gives
        // 1.0, restoring neither 1.4 nor the 0.9 set in between.
        QCOMPARE(f.state().draftStyle().fontScale(), 0.63);
        QCOMPARE(f.state().liveStyle().fontScale(), 0.63);
        f.notifier().setFontScale(0.9);
        f.notifier().setSplitSongsIntoColumns(false);
        QCOMPARE(f.state().draftStyle().fontScale(), 1.0);
        QCOMPARE(f.state().draftSlide()->songIndex(), 3);
        // The column slide was the song's first and only one, so the return lands on index 0 and
        // not on the second slide shown at the start.
        QCOMPARE(f.state().draftSlide()->slideIndexInSong(), 0);
        QCOMPARE(f.registry.preferences->getBool(kSplitSongsIntoColumnsPreference),
                 std::optional(false));
    }

    void liveFollowOffersTheSessionsSong()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, twoSongs());
        f.notifier().setFollowLiveSong(true);
        // The second and third values are the setlist entry and its song, here B; the last one
        // tells whether the session is paused.
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 2, 12, false});
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::optional<qint64>(2));
        QCOMPARE(f.state().pendingLiveFollowTitle(), std::optional(u"B"_s));
        f.notifier().acceptPendingLiveFollow();
        QCOMPARE(f.state().draftSlide()->setlistSongId(), 2);
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::nullopt);
        QCOMPARE(f.state().isProjectingLiveSong(), true);
    }

    // The refusal is tied to the entry and outlasts both a move to another song and a change of
    // the pause flag. It is dropped when the session ends.
    void aDeclinedSongIsNotOfferedAgain()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, twoSongs());
        f.notifier().setFollowLiveSong(true);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 2, 12, false});
        f.notifier().keepCurrentLiveFollowSelection();
        QCOMPARE(f.state().skippedLiveFollowSetlistSongId(), std::optional<qint64>(2));
        // The session moves to the projected song and back to the declined one.
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 1, 11, false});
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 2, 12, true});
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::nullopt);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 2, 12, true});
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::nullopt);
        QCOMPARE(f.state().isLiveSessionPaused(), true);
        f.notifier().updateLiveSessionAwareness(std::nullopt);
        QCOMPARE(f.state().hasActiveLiveSession(), false);
        QCOMPARE(f.state().skippedLiveFollowSetlistSongId(), std::nullopt);
    }

    // An offer that arrives in edit mode is discarded, not kept back: leaving the mode does not
    // bring it up.
    void noOfferInEditModeNorAfterIt()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, twoSongs());
        f.notifier().setFollowLiveSong(true);
        f.notifier().toggleEditMode();
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 2, 12, false});
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::nullopt);
        f.notifier().toggleEditMode();
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::nullopt);
    }

    // B consists of a chord alone and has no slide to go to. It is therefore not offered, and
    // cueing it directly leaves the index at 0.
    void aSongWithoutSlidesIsNotOffered()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s,
                               {entry(1, 11, u"A"_s, u"a"_s), entry(2, 12, u"B"_s, u"[C]"_s)});
        f.notifier().setFollowLiveSong(true);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{5, 2, 12, false});
        QCOMPARE(f.state().pendingLiveFollowSetlistSongId(), std::nullopt);
        f.notifier().cueLiveSetSong();
        QCOMPARE(f.state().draftSlideIndex(), 0);
    }

    // The slide added last is the one shown, index 1, so showing it again changes nothing. The
    // step back to 0 is the single change; a further step back at 0 gives none.
    void showingTheShownCustomSlideOnlyUnblanksIt()
    {
        PresentationFixture f;
        f.notifier().addCountdownCustomSlide();
        f.notifier().addCountdownCustomSlide();
        QSignalSpy changes(&f.notifier(), &LyricsPresentationNotifier::stateChanged);
        f.notifier().showCustomSlide(1);
        QCOMPARE(changes.size(), 0);
        f.notifier().previousCustomSlide();
        QCOMPARE(f.state().draftCustomSlideIndex(), 0);
        f.notifier().previousCustomSlide();
        QCOMPARE(changes.size(), 1);
    }

    void aLaterCatalogueCutsTheSlidesAgain()
    {
        auto overrides = presentationOverrides();
        // Takes the place of the first override with one that watches the source above, so that
        // load() reaches the presentation.
        overrides.front() = chordRenderingProvider.overrideWith(
            [](Ref &ref) { return ref.watch(renderingSourceProvider); });
        TestRegistry registry(std::move(overrides));
        auto &notifier = registry.container->notifier(lyricsPresentationNotifierProvider(7));
        notifier.configure(u"Set"_s, {entry(1, 11, u"A"_s, u"x"_s),
                                      entry(2, 12, u"B"_s, u"[Verse]\nb1\n[Chorus]\nb2"_s)});
        // Without a catalogue the tags are no sections.
        QCOMPARE(notifier.state().draftSlides().size(), 2);
        notifier.showSlide(1);
        registry.container->notifier(renderingSourceProvider).load();
        registry.settle();
        // B is now cut into its verse and chorus, which makes three slides with A's. The slide on
        // show stays in B, at its verse.
        QCOMPARE(notifier.state().draftSlides().size(), 3);
        QCOMPARE(notifier.state().draftSlide()->setlistSongId(), 2);
        QCOMPARE(notifier.state().draftSlide()->sectionLabel(), std::optional(u"VERSE"_s));
    }

    void aRefreshKeepsTheSongWhenItsEntryGoes()
    {
        PresentationFixture f;
        const QList<SetlistSongResponse> songs{
            entry(1, 11, u"A"_s, verse(3)), entry(2, 12, u"B"_s, verse(3)),
            entry(3, 13, u"C"_s, verse(14)), entry(4, 14, u"D"_s, verse(3))};
        f.notifier().setMaxLinesPerSlide(6);
        f.notifier().configure(u"Set"_s, songs);
        // At 6 lines A and B take one slide each and C takes 6 + 6 + 2, so C covers indexes 2 to
        // 4.
        f.notifier().showSlide(4); // C's third slide
        f.notifier().refreshSongs(
            u"Set"_s, {songs.at(0), songs.at(1), songs.at(3), entry(5, 15, u"E"_s, verse(20))});
        // C went: the nearest remaining entry looking forward first is D.
        QCOMPARE(f.state().draftSlide()->setlistSongId(), 4);
        QCOMPARE(f.state().liveSlide()->setlistSongId(), 4);
    }
};

QTEST_GUILESS_MAIN(PresentationNavigationTest)
#include "test_presentation_navigation.moc"
