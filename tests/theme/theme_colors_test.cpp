/*
 * Pins the exact values that the theme helpers return: parsed colours, contrast choices, overlay
 * alphas, gradients, text styles, avatar initials and legal addresses. The helpers are called as
 * plain functions and the slots share no state, so they can run alone or in any order. Slots with
 * a _data partner run once per row. Some expectations meet across helpers: the avatar foreground
 * check uses the same colour pair as a maxContrast row, and both expect black.
 */
#include "core/max_contrast.h"
#include "theme/app_gradients.h"
#include "theme/app_tap_feedback.h"
#include "theme/app_text_styles.h"
#include "theme/avatar_theme.h"
#include "theme/color_math.h"
#include "theme/hex_to_color.h"
#include "theme/legal_links.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

class ThemeColorsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hexToColorReadsStoredColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("argb");
        QTest::newRow("hash and six digits") << u"#6C63FF"_s << 0xFF6C63FFu;
        QTest::newRow("six digits") << u"6c63ff"_s << 0xFF6C63FFu;
        // Eight digits are read as alpha, red, green, blue: the leading 80 becomes the alpha, not
        // the red.
        QTest::newRow("alpha first") << u"806C63FF"_s << 0x806C63FFu;
        // Stored text can hold two colours separated by a semicolon. A single-colour reader takes
        // the first; songbookGradients below covers the reader that uses both.
        QTest::newRow("two colours") << u"#112233;#445566"_s << 0xFF112233u;
        // Text that can't be read gives opaque black, not an invalid or transparent colour, so
        // callers always have something to paint with.
        QTest::newRow("not hexadecimal") << u"purple"_s << 0xFF000000u;
        QTest::newRow("empty") << u""_s << 0xFF000000u;
    }
    void hexToColorReadsStoredColours()
    {
        QFETCH(QString, text);
        QFETCH(uint, argb);
        QCOMPARE(hexToColor(text).rgba(), argb);
    }

    void maxContrastPicksBlackOrWhite_data()
    {
        QTest::addColumn<QList<QColor>>("colors");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("white") << QList<QColor>{Qt::white} << QColor(Qt::black);
        QTest::newRow("black") << QList<QColor>{Qt::black} << QColor(Qt::white);
        // With no colours there is no mean luminance to compare, and white is the expected answer.
        QTest::newRow("none") << QList<QColor>{} << QColor(Qt::white);
        QTest::newRow("indigo pair")
            << QList<QColor>{QColor(0x303CFB), QColor(0xA950FB)} << QColor(Qt::white);
        QTest::newRow("frosty pearl pair")
            << QList<QColor>{QColor(0xF7FAFC), QColor(0xE3E8EF)} << QColor(Qt::black);
        // Mean luminance just above and below 0.342: grey 0xA3 gives 0.3416, 0xA4 gives 0.3467
        QTest::newRow("threshold below") << QList<QColor>{QColor(0xA3A3A3)} << QColor(Qt::white);
        QTest::newRow("threshold above") << QList<QColor>{QColor(0xA4A4A4)} << QColor(Qt::black);
    }
    void maxContrastPicksBlackOrWhite()
    {
        QFETCH(QList<QColor>, colors);
        QFETCH(QColor, expected);
        QCOMPARE(maxContrast(colors), expected);
    }

    void overlayColorFollowsTheInteraction_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("alpha");
        QTest::newRow("idle") << false << false << false << 0;
        QTest::newRow("hovered") << false << true << false << 15;
        QTest::newRow("focused") << false << false << true << 15;
        // Pressing wins over hovering and the two don't add up: the alpha is 31 (about 12% of
        // 255), not 31 + 15 = 46.
        QTest::newRow("pressed and hovered") << true << true << false << 31;
    }
    void overlayColorFollowsTheInteraction()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        QFETCH(bool, focused);
        QFETCH(int, alpha);
        const QColor overlay = AppTapFeedback::overlayColor(pressed, hovered, focused);
        QCOMPARE(overlay.alpha(), alpha);
        // rgb() reports the colour with an opaque alpha, so this compares the tint alone. The idle
        // overlay is fully transparent, so its tint doesn't matter.
        if (alpha > 0)
            QCOMPARE(overlay.rgb(), QColor(0xF0F0FF).rgb());
    }

    void songbookGradients()
    {
        const LinearGradientSpec two = AppGradients::getSongbookGradient(u"#FF0000;#0000FF"_s);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        QCOMPARE(two.colors, (QList<QColor>{QColor(0xFF0000), QColor(0x0000FF)}));
        QCOMPARE(two.begin, QPointF(-1, -1));
        QCOMPARE(two.end, QPointF(1, 1));
        const LinearGradientSpec one = AppGradients::getSongbookGradient(u"#336699"_s);
        QCOMPARE(one.colors.at(0).rgba(), 0xFF336699u);
        // One stored colour still gives two gradient colours: the second is the same colour at
        // alpha 0x99, which is 153 of 255 or 60%.
        QCOMPARE(one.colors.at(1).rgba(), 0x99336699u);
    }

    void metadataStyleHasACompactForm()
    {
        const TextStyle regular = AppTextStyles::metadata();
        QCOMPARE(regular.size, 12.0);
        QCOMPARE(regular.letterSpacing, 0.5);
        QCOMPARE(regular.lineHeight, 1.25);
        QCOMPARE(regular.weight, 600);
        QCOMPARE(regular.color.rgba(), 0xFF8585A5u);
        // The compact form changes the size, the letter spacing and the line height together. The
        // colour passed in replaces the default grey.
        const TextStyle compact = AppTextStyles::metadata(QColor(Qt::red), true);
        QCOMPARE(compact.size, 10.0);
        QCOMPARE(compact.letterSpacing, 0.0);
        QCOMPARE(compact.lineHeight, 1.0);
        QCOMPARE(compact.color, QColor(Qt::red));
    }

    void derivedStylesReplaceOnlyTheirProperties()
    {
        const TextStyle section = AppTextStyles::sectionLabel();
        QCOMPARE(section.size, 12.0);
        QCOMPARE(section.weight, 800);
        QCOMPARE(section.lineHeight, 1.0);
        // White at alpha 140 is about 55% opaque; the form label's 153 below is 60%.
        QCOMPARE(section.color, QColor(255, 255, 255, 140));
        const TextStyle form = AppTextStyles::formLabel();
        QCOMPARE(form.size, 14.0);
        QCOMPARE(form.weight, 600);
        QCOMPARE(form.color, QColor(255, 255, 255, 153));
        // A style can leave its letter spacing unset, which is not the same as setting it to 0 as
        // the compact metadata style does.
        QVERIFY(!AppTextStyles::titleSmall().hasLetterSpacing());
        QCOMPARE(AppTextStyles::songPreviewLyric(Qt::white, false, 18, false).lineHeight, 1.6);
        QCOMPARE(AppTextStyles::songPreviewLyric(Qt::white, true, 18).weight, 500);
        // The conversion to QFont must carry the size in pixels, not points, and keep weight,
        // spacing and family.
        const QFont font = AppTextStyles::labelMedium().font();
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.weight(), QFont::Bold);
        QCOMPARE(font.letterSpacing(), 0.5);
        QCOMPARE(font.families(), QStringList{u"Inter"_s});
    }

    void avatarInitials_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        QTest::newRow("first name") << u"ana"_s << u"Kos"_s << u""_s << u"A"_s;
        // A first name of nothing but spaces counts as missing, so the last name supplies the
        // letter, in upper case.
        QTest::newRow("blank first name") << u"   "_s << u"smith"_s << u""_s << u"S"_s;
        QTest::newRow("e-mail local part") << u""_s << u""_s << u"jane.doe@x.org"_s << u"J"_s;
        // The part before the @ holds no letter here, so the result is the same question mark as
        // for no data at all.
        QTest::newRow("e-mail with only separators") << u""_s << u""_s << u"._-@x.org"_s << u"?"_s;
        QTest::newRow("nothing") << u""_s << u""_s << u""_s << u"?"_s;
    }
    void avatarInitials()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        // The namespace is needed: inside this class the plain name finds the test slot, which
        // hides the function under test.
        QCOMPARE(melodeck::avatarInitials(first, last,
                                          email.isEmpty() ? std::nullopt : std::optional(email)),
                 initials);
    }

    void avatarThemeFollowsTheStoredAccent()
    {
        const LinearGradientSpec gradient = avatarThemeGradient(u"FFFFFF-000000"_s);
        QCOMPARE(gradient.stops, (QList<double>{0.0, 0.58, 1.0}));
        // The middle colour is mixed separately from its position. 158 is 255 × 0.62, so 38% of
        // the way from white to black, whereas a mix at the stop's own 0.58 would give 107.
        QCOMPARE(gradient.colors.at(1), QColor(158, 158, 158));
        QCOMPARE(gradient.begin, QPointF(-0.72, -0.78));
        QCOMPARE(avatarThemeForeground(u"F7FAFC-E3E8EF"_s), QColor(Qt::black));
        // Text that is no accent gives the default (indigo) accent.
        QCOMPARE(avatarThemeGradient(u"nonsense"_s).colors.first(), QColor(0x303CFB));
    }

    void legalLinksLeadToTheSitesPages()
    {
        // The path and the query are there to be dropped: the results keep the scheme and host of
        // this address and replace the rest.
        const QUrl site(u"https://melodeck.example/app?from=1"_s);
        QCOMPARE(melodeckPrivacyPolicyUri(site),
                 QUrl(u"https://melodeck.example/privacy-policy"_s));
        QCOMPARE(melodeckTermsAndConditionsUri(site),
                 QUrl(u"https://melodeck.example/terms-and-conditions"_s));
    }
};

QTEST_GUILESS_MAIN(ThemeColorsTest)
#include "theme_colors_test.moc"
