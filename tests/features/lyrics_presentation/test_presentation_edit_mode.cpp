/*
 * Checks that edit mode parts the draft copy of a presentation from the live one, and how the two
 * come together again. Outside edit mode a change goes to both copies; inside, it stays in the
 * draft until it is applied or cancelled. Applying copies the draft to the live copy, emits
 * settingsEdited with the changed settings and writes the preferences, unless it is told not to
 * save. The style reaches the preferences with a delay, so the tests move the fixture's clock
 * before they look.
 */
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Makes three slides with the default settings: two for A, whose text is split before the chorus,
// and one for B.
QList<SetlistSongResponse> songs()
{
    return {entry(1, 11, u"A"_s, u"a1\n\n\n[Chorus]\na2"_s), entry(2, 12, u"B"_s, u"b1"_s)};
}

MediaResponse media(qint64 id)
{
    MediaResponse::Fields fields;
    fields.id = id;
    fields.kind = u"image"_s;
    fields.name = u"m%1"_s.arg(id);
    return MediaResponse(std::move(fields));
}

QList<qint64> ids(const QList<LyricsPresentationCustomSlide> &slides)
{
    QList<qint64> found;
    for (const auto &slide : slides)
        found.append(slide.id());
    return found;
}

} // namespace

class PresentationEditModeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editsStayOffTheOutputUntilApplied()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, songs());
        f.notifier().toggleEditMode();
        // Taken after entering edit mode and before the first edit, as the picture that the output
        // has to keep.
        const auto output = f.state().outputSnapshot();
        f.notifier().nextSlide();
        f.notifier().setFontScale(1.3);
        f.notifier().addCountdownCustomSlide();
        QCOMPARE(f.state().draftSlideIndex(), 1);
        QCOMPARE(f.state().liveSlideIndex(), 0);
        QCOMPARE(f.state().outputSnapshot(), output);
        // One second is longer than the 350 ms waited after the apply below, so a save started by
        // the draft edits would have shown up by now.
        f.registry.clock.advance(1s);
        QCOMPARE(f.registry.preferences->getString(kPresentationStylePreference), std::nullopt);
        f.notifier().applyDraftToLive();
        QCOMPARE(f.state().isEditMode(), false);
        QCOMPARE(f.state().liveCustomSlides().size(), 1);
        QCOMPARE(f.state().outputSnapshot(), f.state().draftSnapshot());
        f.registry.clock.advance(350ms);
        QVERIFY(f.registry.preferences->getString(kPresentationStylePreference));
    }

    void applyEmitsOnlyWhatReallyChanged()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, songs());
        // Created after configure, so the counts below hold just what the edits cause.
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        f.notifier().toggleEditMode();
        f.notifier().setFontScale(1.3);
        // Puts the font scale back to its live value. Changes are found by comparing draft and
        // live when applying, so the map holds line_height alone.
        f.notifier().setFontScale(1.0);
        f.notifier().setLineHeight(2.0);
        QCOMPARE(edits.size(), 0);
        // Leaving edit mode by the toggle applies the draft; it does not cancel it.
        f.notifier().toggleEditMode();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(dumped(edits.first().first().value<PresentationSettingsMap>()),
                 dumped((PresentationSettingsMap{{"line_height", 2.0}})));
        // These two preferences are written by the apply although neither was edited, with the
        // values in use: false and 8.
        QCOMPARE(f.registry.preferences->getBool(kAppendBlankSongSlidePreference),
                 std::optional(false));
        QCOMPARE(f.registry.preferences->getInt(kMaxLinesPerSlidePreference),
                 std::optional<qint64>(8));
    }

    // Passing false still brings the draft to the live copy, but emits no signal and creates no
    // preference key.
    void applyWithoutSavingWritesNothing()
    {
        PresentationFixture f;
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        f.notifier().toggleEditMode();
        f.notifier().setAppendBlankSongSlide(true);
        f.notifier().applyDraftToLive(false);
        QCOMPARE(f.state().liveAppendBlankSongSlide(), true);
        QCOMPARE(edits.size(), 0);
        QCOMPARE(f.registry.preferences->containsKey(kAppendBlankSongSlidePreference), false);
    }

    void aBlankedLiveStyleBlanksCustomSlidesToo()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, songs());
        f.notifier().setAspectRatio(LyricsPresentationAspectRatio::classic);
        f.notifier().addDocumentImageCustomSlide(u"p.png"_s, u"AAAA"_s, u"image/png"_s);
        f.notifier().setHideSongText(true);
        // Hiding the song text has no effect on the output while a custom slide is shown.
        // Blanking, tested next, does reach it.
        QCOMPARE(f.state().outputSnapshot().style.hideSongText(), false);
        f.notifier().toggleBlank();
        const auto output = f.state().outputSnapshot();
        QCOMPARE(output.style, blankRenderableStyleFor(f.state().liveStyle()));
        QCOMPARE(output.style.aspectRatio(), LyricsPresentationAspectRatio::classic);
        // QRgb holds alpha in its top byte, so this is opaque black.
        QCOMPARE(output.style.backgroundColor(), QRgb(0xFF000000));
        QCOMPARE(output.slide->setlistSongId(), -1);
    }

    void cancelRestoresTheLiveCopy_data()
    {
        QTest::addColumn<bool>("organisation");
        QTest::addColumn<QList<qint64>>("slides");
        // Live: a local image (1) and media (2); the edit removes both and adds a countdown (3).
        QTest::newRow("personal set list") << false << QList<qint64>{1, 2};
        // The edited slide list is kept, so countdown 3 stays and media slide 2 stays removed. The
        // local image 1 is put back after it.
        QTest::newRow("organisation's set list") << true << QList<qint64>{3, 1};
    }

    void cancelRestoresTheLiveCopy()
    {
        QFETCH(bool, organisation);
        QFETCH(QList<qint64>, slides);
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, songs());
        f.notifier().addDocumentImageCustomSlide(u"p.png"_s, u"AAAA"_s, u"image/png"_s);
        f.notifier().addLibraryMediaBatch({media(9)});
        f.notifier().generateBackground();
        f.notifier().toggleEditMode();
        f.notifier().removeCustomSlidesByIds({1, 2});
        f.notifier().addCountdownCustomSlide();
        // The draft was empty before this countdown, yet the id is not 1: slides 1 and 2 are still
        // live, and a new id must not clash with theirs.
        QCOMPARE(f.state().draftCustomSlide()->id(), 3);
        f.notifier().setFontScale(1.6);
        f.notifier().cancelEditMode(organisation);
        QCOMPARE(f.state().isEditMode(), false);
        QCOMPARE(ids(f.state().draftCustomSlides()), slides);
        QCOMPARE(ids(f.state().liveCustomSlides()), slides);
        // The style goes back to the live one in both rows; what the flag changes is the slide
        // list.
        QCOMPARE(f.state().draftStyle(), f.state().liveStyle());
        QCOMPARE(f.state().draftStyle().fontScale(), 1.0);
    }

    void serverSettingsKeepUnappliedEdits()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, songs());
        f.notifier().toggleEditMode();
        f.notifier().setFontScale(1.2);
        // The font scale was edited in the draft and keeps its 1.2. The line height was not, so
        // the draft takes the server's 1.5, while the live style stays at 1.18 during edit mode.
        f.notifier().applyServerSettings(
            {{"font_scale", 1.4}, {"line_height", 1.5}, {"max_lines_per_slide", 7}},
            nlohmann::ordered_json::object());
        QCOMPARE(f.state().draftStyle().fontScale(), 1.2);
        QCOMPARE(f.state().draftStyle().lineHeight(), 1.5);
        QCOMPARE(f.state().maxLinesPerSlide(), 7);
        QCOMPARE(f.state().liveStyle().lineHeight(), 1.18);
        f.notifier().cancelEditMode(false);
        f.notifier().toggleBlank();
        // Outside edit mode the server's value reaches the live style directly, and it must not
        // lift the blanking switched on just before.
        f.notifier().applyServerSettings({{"font_scale", 1.4}}, nlohmann::ordered_json::object());
        QCOMPARE(f.state().liveStyle().fontScale(), 1.4);
        QCOMPARE(f.state().liveStyle().isBlanked(), true);
    }

    void configureInEditModeKeepsTheLiveLayout()
    {
        PresentationFixture f;
        f.notifier().configure(u"Set"_s, songs());
        f.notifier().toggleEditMode();
        f.notifier().setAppendBlankSongSlide(true);
        f.notifier().setFontScale(1.5);
        // Configures the same set list again while the copies differ. The draft is laid out with a
        // blank slide for each of the two songs, so 3 becomes 5, and the live copy keeps its own
        // setting and 3 slides.
        f.notifier().configure(u"Set"_s, songs());
        QCOMPARE(f.state().draftSlides().size(), 5);
        QCOMPARE(f.state().liveSlides().size(), 3);
        QCOMPARE(f.state().liveStyle().fontScale(), 1.0);
    }
};

QTEST_GUILESS_MAIN(PresentationEditModeTest)
#include "test_presentation_edit_mode.moc"
