/*
 * Pins down the written forms of a style and what their readers accept: service settings,
 * preference JSON and the payload read by styleFromJson. The same value differs between them:
 * service settings hold a colour as text and an alignment as a word, while preferences hold both
 * as numbers. The service and payload readers throw RecordFormatError on a wrong kind, whereas
 * readStyleFromPrefs returns an empty optional. The slots that start a notifier write its
 * preferences first, because its initial state is built from them.
 */
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "features/lyrics_presentation/presentation_settings_codec.h"
#include "features/lyrics_presentation/stored_style_format.h"
#include "models/api/record_format_error.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

class PresentationStoredFormsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultStyleAsServiceSettings()
    {
        const Json settings = presentationStyleSettings(LyricsPresentationStyle());
        // Fixing the number of keys makes an added or dropped setting show up here, even if no
        // check below names it.
        QCOMPARE(settings.size(), std::size_t(27));
        // Colours are written as #AARRGGBB, alpha first, in the order of a QRgb.
        QCOMPARE(dumped(settings["text_color"]), dumped(Json("#FFFFFFFF")));
        QCOMPARE(dumped(settings["background_color"]), dumped(Json("#FF000000")));
        QCOMPARE(dumped(settings["text_align"]), dumped(Json("center")));
        QCOMPARE(dumped(settings["aspect_ratio"]), dumped(Json("16_10")));
        QCOMPARE(dumped(settings["note_position"]), dumped(Json("bottom_right")));
        QCOMPARE(dumped(settings["background_gradient_colors"]), dumped(Json::array()));
        // Json() is null. The object is const, so operator[] needs the key to exist: an unset
        // image id is written as null, not left out.
        QCOMPARE(dumped(settings["uploaded_background_image_id"]), dumped(Json()));
        // Each channel keeps its leading zero, so 0x0A is written 0A and the text stays eight
        // digits long.
        QCOMPARE(serverColor(0x800A0B0C), u"#800A0B0C"_s);
        // Two empty objects give the default style, so absent keys are filled in and do not throw.
        QCOMPARE(presentationStyleFromSettings(Json::object(), Json::object()),
                 LyricsPresentationStyle());
    }

    void alignmentsTravelAsWords_data()
    {
        QTest::addColumn<PresentationTextAlign>("align");
        QTest::addColumn<QString>("written");
        QTest::addColumn<PresentationTextAlign>("readBack");
        // These three have no word of their own in the service form. start travels as left, end as
        // right and justify as center, and the reader returns the alignment of the word, not the
        // one that was written.
        QTest::newRow("start") << PresentationTextAlign::start << u"left"_s
                               << PresentationTextAlign::left;
        QTest::newRow("end") << PresentationTextAlign::end << u"right"_s
                             << PresentationTextAlign::right;
        QTest::newRow("justify") << PresentationTextAlign::justify << u"center"_s
                                 << PresentationTextAlign::center;
    }

    void alignmentsTravelAsWords()
    {
        QFETCH(PresentationTextAlign, align);
        QFETCH(QString, written);
        QFETCH(PresentationTextAlign, readBack);
        const Json settings =
            presentationStyleSettings(LyricsPresentationStyle({.textAlign = align}));
        QCOMPARE(QString::fromStdString(settings["text_align"].get<std::string>()), written);
        QCOMPARE(presentationStyleFromSettings(settings, Json::object()).textAlign(), readBack);
    }

    void serviceReaderKeepsValuesAsSent()
    {
        // nlohmann takes a braced list as an object only if its elements are all pairs that begin
        // with a text. The outer list is therefore an object, while the two gradient entries form
        // an array.
        const Json settings{{"text_color_darken_percent", 150},
                            {"font_weight", 400.9},
                            {"background_gradient_colors", {"#FF112233", 5}},
                            {"background_template_url", "https://ignored"},
                            {"aspect_ratio", "wide"}};
        const Json resolved{{"uploaded_background_image_url", "https://u/1"}};
        const auto style = presentationStyleFromSettings(settings, resolved);
        // The percentage is not limited here: 150 stays 150, whereas the preference reader cuts
        // 120.6 down to 100.
        QCOMPARE(style.textColorDimLevel(), 150);
        // A weight may carry a fraction; 400.9 still reads as Normal, which is 400.
        QCOMPARE(style.fontWeight(), QFont::Normal);
        // An entry that is no text, the 5, becomes opaque black, so the list keeps its length.
        QCOMPARE(style.backgroundGradientColors(), (QList<QRgb>{0xFF112233, 0xFF000000}));
        // Image URLs count only when they come in the second object: the template URL among the
        // settings is passed over, the upload URL from resolved is taken.
        QCOMPARE(style.backgroundTemplateUrl(), std::nullopt);
        QCOMPARE(style.uploadedBackgroundImageUrl(), std::optional(u"https://u/1"_s));
        QCOMPARE(style.aspectRatio(), LyricsPresentationAspectRatio::wide);
        // 950 lies above Bold (700) and is brought down to it.
        QCOMPARE(
            presentationStyleFromSettings(Json{{"font_weight", 950}}, Json::object()).fontWeight(),
            QFont::Bold);
    }

    void serviceReaderRefusesWrongKinds_data()
    {
        QTest::addColumn<QString>("settings");
        // A text that cannot be read as a colour throws, unlike the number 5 in the test above,
        // which turned black.
        QTest::newRow("a colour that is no colour")
            << uR"({"background_gradient_colors": ["zz"]})"_s;
        QTest::newRow("a text as number") << uR"({"font_scale": "1.2"})"_s;
        // An id has to be whole, while a weight of 400.9 was accepted.
        QTest::newRow("a fraction as image id") << uR"({"uploaded_background_image_id": 2.5})"_s;
        QTest::newRow("gradient not a list") << uR"({"background_gradient_colors": "#FF000000"})"_s;
        // An empty text is not the same as an absent key, which would give the default colour.
        QTest::newRow("empty colour text") << uR"({"text_color": ""})"_s;
    }

    void serviceReaderRefusesWrongKinds()
    {
        QFETCH(QString, settings);
        QVERIFY_THROWS_EXCEPTION(
            RecordFormatError,
            presentationStyleFromSettings(Json::parse(settings.toStdString()), Json::object()));
    }

    void preferenceJsonOfTheDefaultStyle()
    {
        const Json json = styleToPrefsJson(LyricsPresentationStyle());
        // The preference form has 33 keys against the 27 of the service form, so the two cannot
        // stand in for each other.
        QCOMPARE(json.size(), std::size_t(33));
        // 2 is the index of center, the default alignment.
        QCOMPARE(dumped(json["text_align"]), dumped(Json(2)));
        // 4294967295 is 0xFFFFFFFF and 4278190080 is 0xFF000000. Both are too large for a signed
        // 32-bit integer, hence the unsigned literals.
        QCOMPARE(dumped(json["text_color"]), dumped(Json(4294967295u)));
        QCOMPARE(dumped(json["background_color"]), dumped(Json(4278190080u)));
        // Blanking is not saved with the preferences, although the payload reader does accept
        // is_blanked.
        QVERIFY(!json.contains("is_blanked"));
    }

    void storedStylesRoundTrip()
    {
        // Covers alpha below FF, a fraction, a list and an optional id. justify survives because
        // preferences store its index; through the service words it would come back as center.
        const LyricsPresentationStyle style(
            {.fontScale = 1.3,
             .textColor = 0x80102030,
             .textAlign = PresentationTextAlign::justify,
             .backgroundMode = LyricsPresentationBackgroundMode::generated,
             .useGeneratedBackground = true,
             .regenerateBackgroundOnSongChange = false,
             .backgroundGradientColors = {0xFF010203, 0xFF040506},
             .generatedBackgroundDimLevel = 30,
             .uploadedBackgroundImageId = 9,
             .aspectRatio = LyricsPresentationAspectRatio::ultrawide});
        const QString text = QString::fromStdString(styleToPrefsJson(style).dump());
        QCOMPARE(readStyleFromPrefs(text), std::optional(style));
    }

    void preferenceReader_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<LyricsPresentationStyle>("style");
        const LyricsPresentationStyle d;
        // Without a mode the flag selects generated. No solid level is stored either, and in
        // generated mode it then reads as 50 instead of the default.
        QTest::newRow("no mode, generated flag")
            << uR"({"use_generated_background": true})"_s << true
            << d.copyWith({.backgroundMode = LyricsPresentationBackgroundMode::generated,
                           .useGeneratedBackground = true,
                           .solidBackgroundDimLevel = 50});
        // A stored mode decides, but the flag is still read into its own field. The solid level
        // keeps its default here.
        QTest::newRow("solid mode wins over the flag")
            << uR"({"background_mode": "solid", "use_generated_background": true})"_s << true
            << d.copyWith({.useGeneratedBackground = true});
        // The level stored under this key counts in tens, so 4 becomes 40.
        QTest::newRow("older generated level")
            << uR"({"background_mode": "generated", "generated_background_dim_level": 4})"_s << true
            << d.copyWith({.backgroundMode = LyricsPresentationBackgroundMode::generated,
                           .solidBackgroundDimLevel = 50,
                           .generatedBackgroundDimLevel = 40});
        // In solid mode the general darken percentage becomes the solid level unchanged, 30 for
        // 30.
        QTest::newRow("older solid percent")
            << uR"({"background_mode": "solid", "background_darken_percent": 30})"_s << true
            << d.copyWith({.solidBackgroundDimLevel = 30});
        // Numbers out of range are pulled in, not refused: alignment 9 becomes end, hue 400
        // becomes 359.999 and 120.6 percent becomes 100, while 42.5 is rounded up to 43. The
        // expected style names no weight because 650 ends at the default one.
        QTest::newRow("weights, indexes, clamps")
            << uR"({"font_weight": 650, "text_align": 9, "text_color_hue": 400, "text_color_darken_percent": 120.6, "image_background_darken_percent": 42.5})"_s
            << true
            << d.copyWith({.textColorDimLevel = 100,
                           .textColorHue = 359.999,
                           .textAlign = PresentationTextAlign::end,
                           .imageBackgroundDimLevel = 43});
        QTest::newRow("ratio written by the style store")
            << uR"({"aspect_ratio": "16_9"})"_s << true
            << d.copyWith({.aspectRatio = LyricsPresentationAspectRatio::wide});
        QTest::newRow("ratio of the older readers")
            << uR"({"aspect_ratio": "wide"})"_s << true
            << d.copyWith({.aspectRatio = LyricsPresentationAspectRatio::wide});
        // From here on one wrong field makes the whole text unreadable. d merely fills the column,
        // since styles are compared for readable rows only.
        QTest::newRow("a text as number") << uR"({"font_scale": "big"})"_s << false << d;
        QTest::newRow("a fraction as colour") << uR"({"text_color": 1.5})"_s << false << d;
        QTest::newRow("not an object") << u"[1]"_s << false << d;
        QTest::newRow("not JSON") << u"{"_s << false << d;
        QTest::newRow("empty") << QString() << false << d;
    }

    void preferenceReader()
    {
        QFETCH(QString, stored);
        QFETCH(bool, readable);
        QFETCH(LyricsPresentationStyle, style);
        const auto read = readStyleFromPrefs(stored);
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(*read, style);
    }

    void payloadReader()
    {
        // An empty payload gives the defaults, including regeneration on a song change.
        const auto empty = styleFromJson(Json::object());
        QCOMPARE(empty, LyricsPresentationStyle());
        QCOMPARE(empty.regenerateBackgroundOnSongChange(), true);
        // The false for regenerate_background_on_song_change has no effect in this form: the style
        // keeps true. The template URL is read from the key with public in its name.
        const auto read = styleFromJson(Json{{"is_blanked", true},
                                             {"regenerate_background_on_song_change", false},
                                             {"background_template_public_url", "https://t/1"}});
        QCOMPARE(read.isBlanked(), true);
        QCOMPARE(read.regenerateBackgroundOnSongChange(), true);
        QCOMPARE(read.backgroundTemplateUrl(), std::optional(u"https://t/1"_s));
        // The payload holds colours as whole numbers, so the service's text form throws, and so
        // does a fraction inside the gradient list.
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 styleFromJson(Json{{"text_color", "#FFFFFFFF"}}));
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 styleFromJson(Json{{"background_gradient_colors", {1, 2.5}}}));
    }

    void aStoredRatioSurvivesARestart_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("written by the style store") << u"16_9"_s;
        QTest::newRow("older spelling") << u"wide"_s;
    }

    void aStoredRatioSurvivesARestart()
    {
        QFETCH(QString, id);
        TestRegistry registry(presentationOverrides());
        // Has to be stored before the notifier is requested, since the check is on the state it
        // starts with.
        registry.preferences->setString(kPresentationStylePreference,
                                        u"{\"aspect_ratio\": \"%1\"}"_s.arg(id));
        auto &notifier = registry.container->notifier(lyricsPresentationNotifierProvider(7));
        // Draft and live style both start from the stored one; checking one alone would not show a
        // ratio lost on the other side.
        QCOMPARE(notifier.state().draftStyle().aspectRatio(), LyricsPresentationAspectRatio::wide);
        QCOMPARE(notifier.state().liveStyle().aspectRatio(), LyricsPresentationAspectRatio::wide);
    }

    void storedPreferencesStartThePresentation()
    {
        TestRegistry registry(presentationOverrides());
        // Stores a generated background with a single gradient colour, 0xFF000000, and no flag.
        registry.preferences->setString(
            kPresentationStylePreference,
            uR"({"background_mode": "generated", "background_gradient_colors": [4278190080]})"_s);
        registry.preferences->setInt(kMaxLinesPerSlidePreference, 3);
        registry.preferences->setBool(kAppendBlankSongSlidePreference, true);
        const auto &state =
            registry.container->notifier(lyricsPresentationNotifierProvider(7)).state();
        // One stored colour is not kept as it is: the starting state holds five.
        QCOMPARE(state.draftStyle().backgroundGradientColors().size(), 5);
        // The generated mode alone switches the flag on.
        QCOMPARE(state.draftStyle().useGeneratedBackground(), true);
        QCOMPARE(state.liveStyle(), state.draftStyle());
        // The stored 3 is not used as it stands; the state starts with 6 lines per slide.
        QCOMPARE(state.maxLinesPerSlide(), 6);
        QCOMPARE(state.liveAppendBlankSongSlide(), true);
        // Nothing was stored for this setting, so it starts with its default, true.
        QCOMPARE(state.autoFollowLiveSongOnTimeout(), true);
    }

    void slideshowSettingsOfEachKind()
    {
        // A document writes just its fit and its darkening, the latter taken from the style's
        // solid level, 70.
        const LyricsPresentationCustomSlide document(
            {.type = LyricsPresentationCustomSlideType::document,
             .documentFit = LyricsPresentationDocumentFit::fitWidth,
             .style = LyricsPresentationStyle({.solidBackgroundDimLevel = 70})});
        QCOMPARE(dumped(presentationSlideSettings(document)),
                 dumped(Json{{"image_fit", "fit_width"}, {"media_background_darken_percent", 70}}));
        const LyricsPresentationCustomSlide video(
            {.type = LyricsPresentationCustomSlideType::video});
        // A video has the same two settings, but its fit goes under video_fit; the default style
        // gives a darkening of 0.
        QCOMPARE(dumped(presentationSlideSettings(video)),
                 dumped(Json{{"video_fit", "fill"}, {"media_background_darken_percent", 0}}));
        // 90500 ms are written as 90, because the setting holds whole seconds and the half is cut.
        const LyricsPresentationCustomSlide countdown(
            {.type = LyricsPresentationCustomSlideType::countdown, .countdownDuration = 90500ms});
        const Json settings = presentationSlideSettings(countdown);
        // A countdown's settings leave out the aspect ratio and the line height.
        QVERIFY(!settings.contains("aspect_ratio"));
        QVERIFY(!settings.contains("line_height"));
        QCOMPARE(dumped(settings["countdown_duration_seconds"]), dumped(Json(90)));
        QCOMPARE(dumped(settings["countdown_last_seconds_threshold"]), dumped(Json(10)));
        QCOMPARE(dumped(settings["background_image_fit"]), dumped(Json("fill")));
    }
};

QTEST_GUILESS_MAIN(PresentationStoredFormsTest)
#include "test_presentation_stored_forms.moc"
