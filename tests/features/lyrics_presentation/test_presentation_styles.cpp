/*
 * Checks how edits made through LyricsPresentationNotifier change the style of a presentation and
 * when that style reaches the preferences. A test edits through the fixture's notifier() and reads
 * the result from state(), where the draft style, the live style and the custom slides' own styles
 * can be compared. Two further outputs are watched beside the state: the settingsEdited signal,
 * counted by a QSignalSpy, and the stored preference, read by storedStyle(). Storing is delayed,
 * so a test must advance the registry's clock before it looks for a written style.
 */
#include "features/lyrics_presentation/generated_background.h"
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "features/lyrics_presentation/stored_style_format.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Decodes the preference afresh on each call, so the result is what is written at that moment, not
// what the notifier holds. It is nullopt while nothing has been stored, which the tests use to
// prove that an edit was not written.
std::optional<LyricsPresentationStyle> storedStyle(TestRegistry &registry)
{
    return readStyleFromPrefs(registry.preferences->getString(kPresentationStylePreference));
}

} // namespace

// The slots share no members, so they can run alone or in another order. Qt Test pairs a test with
// its rows by name: renaming settersClampAndRound means renaming settersClampAndRound_data as
// well.
class PresentationStylesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settersClampAndRound_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        // Font scale is held between 0.45 and 1.7; a value outside takes the nearer end instead of
        // being refused.
        QTest::newRow("font scale 5") << u"fontScale"_s << 5.0 << 1.7;
        QTest::newRow("font scale 0.1") << u"fontScale"_s << 0.1 << 0.45;
        QTest::newRow("line height 1") << u"lineHeight"_s << 1.0 << 1.05;
        // Whole-number levels round halves up, so 49.5 gives 50 and, in the last row, 42.5 gives
        // 43.
        QTest::newRow("text dim 49.5") << u"textDim"_s << 49.5 << 50.0;
        QTest::newRow("text dim -3") << u"textDim"_s << -3.0 << 0.0;
        // A hue past the end stops just below 360. It does not wrap round, which would give 40.
        QTest::newRow("hue 400") << u"backgroundHue"_s << 400.0 << 359.999;
        QTest::newRow("countdown place 42.5") << u"countdownX"_s << 42.5 << 43.0;
    }

    void settersClampAndRound()
    {
        QFETCH(QString, setter);
        QFETCH(double, value);
        QFETCH(double, stored);
        PresentationFixture f;
        auto &n = f.notifier();
        // The state is asked again on each call, so the value compared is the one after the setter
        // ran. The spelled-out return type keeps it a reference; a deduced one would copy the
        // style.
        const auto &style = [&]() -> const LyricsPresentationStyle & {
            return f.state().draftStyle();
        };
        if (setter == u"fontScale"_s) {
            n.setFontScale(value);
            QCOMPARE(style().fontScale(), stored);
        } else if (setter == u"lineHeight"_s) {
            n.setLineHeight(value);
            QCOMPARE(style().lineHeight(), stored);
        } else if (setter == u"textDim"_s) {
            n.setTextColorDimLevel(value);
            QCOMPARE(double(style().textColorDimLevel()), stored);
        } else if (setter == u"backgroundHue"_s) {
            n.setBackgroundColorHue(value);
            QCOMPARE(style().backgroundColorHue(), stored);
            // Setting a hue also sets the matching colour and turns the mode to solid. The
            // expected colour is fixed at 359.999, so another hue row would need this line to
            // follow its own `stored` value.
            QCOMPARE(style().backgroundColor(), presentationColorFromHue(359.999));
            QCOMPARE(style().backgroundMode(), LyricsPresentationBackgroundMode::solid);
        } else {
            // Takes whatever setter name the branches above did not, so a row for a new setter
            // needs its own branch.
            n.setCountdownHorizontalAlignment(value);
            QCOMPARE(double(style().countdownHorizontalAlignment()), stored);
        }
        // Holds for all rows: an edit reaches the live style at once, with no separate step to
        // publish it.
        QCOMPARE(f.state().liveStyle(), f.state().draftStyle());
    }

    void anUnchangedDimLevelReportsNothing()
    {
        PresentationFixture f;
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        f.notifier().setTextColorDimLevel(49.5);
        QCOMPARE(edits.size(), 1);
        // The edit carries just the changed key with the rounded level, 50 and not 49.5. The extra
        // parentheses around the expected map keep the comma inside its braces from splitting the
        // macro's arguments.
        QCOMPARE(dumped(edits.first().first().value<PresentationSettingsMap>()),
                 dumped((PresentationSettingsMap{{"text_color_darken_percent", 50}})));
        // Made after the first edit, so it counts the second call alone. 50.4 rounds to the 50
        // already held, and neither signal may come.
        QSignalSpy changes(&f.notifier(), &LyricsPresentationNotifier::stateChanged);
        f.notifier().setTextColorDimLevel(50.4);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(changes.size(), 0);
    }

    void greyColoursKeepTheHue()
    {
        PresentationFixture f;
        f.notifier().generateBackground();
        // With red, green and blue equal this colour has no hue of its own. Setting it also ends
        // the generated background made a line earlier.
        f.notifier().setBackgroundColor(0xFFCCCCCC);
        QCOMPARE(f.state().draftStyle().backgroundMode(), LyricsPresentationBackgroundMode::solid);
        QCOMPARE(f.state().draftStyle().useGeneratedBackground(), false);
        // Read after the first grey, so the comparison shows that setting a grey again leaves the
        // hue where it was.
        const double hue = f.state().draftStyle().backgroundColorHue();
        f.notifier().setBackgroundColor(0xFFCCCCCC);
        QCOMPARE(f.state().draftStyle().backgroundColorHue(), hue);
        f.notifier().setTextColor(0xFFFF0000);
        QCOMPARE(f.state().draftStyle().textColorHue(), 0.0);
        f.notifier().setTextColor(0xFF0000FF);
        // QColor keeps hues in hundredths of a degree.
        QVERIFY(qAbs(f.state().draftStyle().textColorHue() - 240.0) < 0.01);
    }

    void aCountdownsStyleIsItsOwn()
    {
        PresentationFixture f;
        // The new countdown takes the next style edits without a showCustomSlide() call. That is
        // why the font scale of 1.5 lands on the slide while the presentation's own stays at 1.0.
        f.notifier().addCountdownCustomSlide();
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        f.notifier().setFontScale(1.5);
        QCOMPARE(f.state().draftCustomSlides().first().style().fontScale(), 1.5);
        QCOMPARE(f.state().liveCustomSlides().first().style().fontScale(), 1.5);
        QCOMPARE(f.state().draftStyle().fontScale(), 1.0);
        QCOMPARE(edits.size(), 0);
        // Well past the 350 ms after which other tests find a stored style, so an empty preference
        // here means that no write was due.
        f.registry.clock.advance(1s);
        QCOMPARE(storedStyle(f.registry), std::nullopt);
        // The ratio stays the presentation's.
        f.notifier().setAspectRatio(LyricsPresentationAspectRatio::classic);
        QCOMPARE(f.state().draftStyle().aspectRatio(), LyricsPresentationAspectRatio::classic);
        QCOMPARE(f.state().activeRenderableStyle().aspectRatio(),
                 LyricsPresentationAspectRatio::classic);
        QCOMPARE(edits.size(), 1);
    }

    void tenQuickEditsStoreOneStyle()
    {
        PresentationFixture f;
        // The edits come 30 ms apart and the tenth check falls 300 ms after the first edit, still
        // with nothing written. The 350 ms after the loop are enough for the write.
        for (int i = 0; i < 10; ++i) {
            f.notifier().setFontScale(1.0 + i * 0.05);
            f.registry.clock.advance(30ms);
            QCOMPARE(storedStyle(f.registry), std::nullopt);
        }
        f.notifier().toggleBlank();
        f.registry.clock.advance(350ms);
        const auto stored = storedStyle(f.registry);
        QVERIFY(stored);
        // The last edit wins: 1.0 + 9 * 0.05 = 1.45. The blanking switched on before the write is
        // not stored.
        QCOMPARE(stored->fontScale(), 1.45);
        QCOMPARE(stored->isBlanked(), false);
    }

    void aSongsColoursComeBackWithEndSlides_data()
    {
        QTest::addColumn<bool>("endSlides");
        QTest::newRow("end slides on") << true;
        QTest::newRow("end slides off") << false;
    }

    void aSongsColoursComeBackWithEndSlides()
    {
        QFETCH(bool, endSlides);
        PresentationFixture f;
        f.notifier().setAppendBlankSongSlide(endSlides);
        f.notifier().configure(u"Set"_s,
                               {entry(1, 11, u"A"_s, u"a"_s), entry(2, 12, u"B"_s, u"b"_s)});
        f.notifier().generateBackground();
        const QList<QRgb> first = f.state().draftStyle().backgroundGradientColors();
        // Each song's one-line text makes one slide. With end slides the order is A, blank, B, so
        // B is at index 2; without them B follows A at index 1.
        const int b = endSlides ? 2 : 1;
        f.notifier().showSlide(b);
        const QList<QRgb> second = f.state().draftStyle().backgroundGradientColors();
        QVERIFY(second != first);
        f.notifier().showSlide(0);
        // Checks both rows in one comparison: with end slides A's first colours must return,
        // without them they must differ.
        QCOMPARE(f.state().draftStyle().backgroundGradientColors() == first, endSlides);
        QCOMPARE(f.state().liveStyle(), f.state().draftStyle());
        f.registry.clock.advance(350ms);
        QCOMPARE(storedStyle(f.registry)->backgroundGradientColors(),
                 f.state().draftStyle().backgroundGradientColors());
    }

    void generatedBackgroundsKeepOrMakeTheirColours()
    {
        PresentationFixture f;
        f.notifier().useGeneratedBackground();
        const QList<QRgb> colors = f.state().draftStyle().backgroundGradientColors();
        QCOMPARE(colors.size(), 5);
        QCOMPARE(f.state().draftStyle().backgroundColor(), colors.first());
        // A solid colour changes the mode but keeps the gradient's colours, so the next
        // useGeneratedBackground() finds the same five instead of making new ones.
        f.notifier().setBackgroundColor(0xFF00FF00);
        f.notifier().useGeneratedBackground();
        QCOMPARE(f.state().draftStyle().backgroundGradientColors(), colors);
        QCOMPARE(f.state().draftStyle().backgroundMode(),
                 LyricsPresentationBackgroundMode::generated);
    }

    void contrastScrim()
    {
        // No colours and near-black colours need no scrim; five near-white ones get 0.22. QCOMPARE
        // allows no tolerance against 0.0, so the zeros must be exact.
        QCOMPARE(generatedBackgroundContrastScrim({}), 0.0);
        QCOMPARE(generatedBackgroundContrastScrim({0xFF050505, 0xFF0A0A0A, 0xFF101010}), 0.0);
        QCOMPARE(generatedBackgroundContrastScrim(QList<QRgb>(5, 0xFFFAFAFA)), 0.22);
    }

    void backgroundsOfTheOrganisationAndTheTemplates()
    {
        PresentationFixture f;
        f.notifier().selectTemplateBackgroundImage(
            PresentationBackgroundTemplateResponse({u"t1"_s, u""_s}));
        // The template was chosen with an empty address; the answer with the same id, t1, fills it
        // in afterwards.
        f.notifier().resolveSelectedTemplateBackgroundImage(
            PresentationBackgroundTemplateResponse({u"t1"_s, u"https://t/1"_s}));
        QCOMPARE(f.state().draftStyle().backgroundTemplateUrl(), std::optional(u"https://t/1"_s));
        f.notifier().selectOrganizationBackgroundImage(
            BackgroundImageResponse({4, u"x"_s, u"https://u/4"_s}));
        const auto style = f.state().draftStyle();
        // Choosing an organisation's image drops the template, so the two sources are not set
        // together.
        QCOMPARE(style.backgroundTemplateId(), std::nullopt);
        QCOMPARE(style.uploadedBackgroundImageBase64(), std::optional(QString()));
        QCOMPARE(style.backgroundImageSource(), LyricsPresentationBackgroundImageSource::uploaded);
        f.notifier().useGeneratedBackgroundAfterUploadedImageDeleted();
        QCOMPARE(f.state().draftStyle().uploadedBackgroundImageId(), std::nullopt);
        QCOMPARE(f.state().draftStyle().backgroundGradientColors().size(), 5);
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        // 42.6 rounds to 43, so the second call changes nothing and one edit is reported.
        f.notifier().setImageBackgroundDimLevel(42.6);
        f.notifier().setImageBackgroundDimLevel(43);
        QCOMPARE(f.state().draftStyle().imageBackgroundDimLevel(), 43);
        QCOMPARE(edits.size(), 1);
        f.notifier().addDocumentImageCustomSlide(u"p.png"_s, u"AAAA"_s, u"image/png"_s);
        // A document page is active, not a countdown, so the countdown's fit must not show in the
        // rendered style.
        f.notifier().setCountdownBackgroundImageFit(LyricsPresentationDocumentFit::fitWidth);
        QCOMPARE(f.state().activeRenderableStyle().backgroundImageFit(),
                 LyricsPresentationDocumentFit::fill);
    }

    void hidingTheTextIsNotASetting()
    {
        PresentationFixture f;
        QSignalSpy edits(&f.notifier(), &LyricsPresentationNotifier::settingsEdited);
        // Changes what is shown live but is neither reported as an edit nor stored, even after a
        // full second.
        f.notifier().setHideSongText(true);
        QCOMPARE(f.state().liveStyle().hideSongText(), true);
        f.registry.clock.advance(1s);
        QCOMPARE(edits.size(), 0);
        QCOMPARE(storedStyle(f.registry), std::nullopt);
    }
};

// Runs without a GUI application, so tests that need windows do not belong here. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PresentationStylesTest)
#include "test_presentation_styles.moc"
