/*
 * Checks that the built-in font files load, carry the glyphs the interface needs, and are picked
 * in the right order when text falls back from one font to another. Glyph coverage is tested on
 * single files through QRawFont, while fallback is tested by laying out real text after
 * registerAppFonts and asking each glyph run which family drew it.
 */
#include "theme/app_fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace melodeck;
using namespace Qt::StringLiterals;

// The program brings its own typefaces: a missing file or glyph shows as boxes on screen.
class AppFontsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A face is added once, however often the faces are asked for.
    void eachFaceIsAddedOnce()
    {
        const QStringList all = registerAppFonts();
        QVERIFY2(all.contains(AppFonts::symbols()), qPrintable(all.join(u", ")));
        // The second call must return the same list, neither empty nor with families repeated.
        QCOMPARE(registerAppFonts(), all);
    }

    void builtInFontsRegister()
    {
        const QStringList families = registerAppFonts();
        QVERIFY2(families.contains(AppFonts::display()), qPrintable(families.join(u", ")));
        QVERIFY2(families.contains(AppFonts::symbols()), qPrintable(families.join(u", ")));
        QVERIFY2(families.contains(AppFonts::icons()), qPrintable(families.join(u", ")));
    }

    void everyWeightOfTheTextStylesIsBuiltIn()
    {
        // Each weight is its own file, yet all must report the same family name, or a style asking
        // for that family in bold would not find the bold file.
        for (const char *name : {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold", "Black"}) {
            const QRawFont font(u":/melodeck/fonts/Inter-"_s + QLatin1StringView(name) + u".otf"_s,
                                16);
            QVERIFY2(font.isValid(), name);
            QCOMPARE(font.familyName(), AppFonts::display());
        }
    }

    void glyphsExist_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<uint>("codePoint");
        const QString icons = u":/melodeck/fonts/Phosphor.ttf"_s;
        const QString symbols = u":/melodeck/fonts/NotoSansSymbols-Regular.ttf"_s;
        const QString inter = u":/melodeck/fonts/Inter-Regular.otf"_s;
        // These code points lie in Unicode's private use area, where their meaning is up to the
        // font, so another font could not stand in for the icon file.
        for (uint codePoint :
             {0xE4F6u, 0xE30Cu, 0xE182u, 0xE136u, 0xE138u, 0xE08Eu, 0xE03Eu, 0xE094u})
            QTest::addRow("icon U+%X", codePoint) << icons << codePoint;
        QTest::newRow("sharp") << symbols << 0x266Fu;
        QTest::newRow("flat") << symbols << 0x266Du;
        QTest::newRow("Inter letter") << inter << uint(u'Ž');
        // The letters of the interface languages that English lacks.
        for (const char16_t letter : {u'Ж', u'ї', u'ґ', u'є', u'ș', u'ț', u'ő', u'ű', u'ı', u'İ',
                                      u'ğ', u'ř', u'ů', u'ľ', u'ŕ', u'ł', u'ż', u'đ', u'ã', u'ç'})
            QTest::addRow("Inter U+%04X", unsigned(letter)) << inter << uint(letter);
    }
    void glyphsExist()
    {
        QFETCH(QString, file);
        QFETCH(uint, codePoint);
        // Loaded straight from the file, so no fallback font can hide a missing glyph.
        const QRawFont font(file, 16);
        QVERIFY2(font.isValid(), qPrintable(file));
        QVERIFY(font.supportsCharacter(codePoint));
    }

    // A plain text in the text font, such as a field or a preview, draws an emoji the text
    // font lacks from the colour font, not from a monochrome symbol font the system lists first.
    void textFontFallsBackToColourEmoji_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("emojiAt");
        QTest::addColumn<int>("emojiLength");
        // Positions count UTF-16 units: the emoji follows three characters and takes two units as
        // a surrogate pair, while the star below takes one.
        QTest::newRow("thumbs up") << u"ok \U0001F44D"_s << 3 << 2;
        QTest::newRow("star") << u"\u2B50 now"_s << 0 << 1;
        QTest::newRow("grinning face") << u"hi \U0001F600!"_s << 3 << 2;
    }
    void textFontFallsBackToColourEmoji()
    {
        QFETCH(QString, text);
        QFETCH(int, emojiAt);
        QFETCH(int, emojiLength);
        registerAppFonts();
        QFont font(AppFonts::body());
        font.setPixelSize(15);
        QTextLayout layout(text, font);
        layout.beginLayout();
        // Glyph runs come from laid-out lines, so without this line the layout would have none to
        // give.
        layout.createLine();
        layout.endLayout();
        const auto familiesOf = [&](int from, int length) {
            QStringList families;
            for (const QGlyphRun &run : layout.glyphRuns(from, length))
                families.append(run.rawFont().familyName());
            return families;
        };
        // Exactly one run is expected, drawn by the first emoji family; a second run would mean
        // the emoji was split between fonts.
        QCOMPARE(familiesOf(emojiAt, emojiLength), QStringList{AppFonts::emoji().constFirst()});
        // One ordinary letter must still come from the text font. When the emoji comes first, the
        // index skips it and the space: for the star that is 1 + 1 = 2, the "n" of "now".
        QCOMPARE(familiesOf(emojiAt == 0 ? emojiLength + 1 : 0, 1),
                 QStringList{AppFonts::display()});
    }

    // Hangul is drawn from the Korean fallback, never as boxes.
    void textFontFallsBackToHangul()
    {
        registerAppFonts();
        QFont font(AppFonts::body());
        font.setPixelSize(15);
        QTextLayout layout(u"설정 저장"_s, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun &run : runs) {
            // The text font is accepted as well, because the space between the words need not come
            // from the Korean font.
            QVERIFY2(AppFonts::hangul().contains(run.rawFont().familyName()) ||
                         run.rawFont().familyName() == AppFonts::display(),
                     qPrintable(run.rawFont().familyName()));
            // Index 0 is a font's missing-glyph shape, the box this test guards against.
            for (const quint32 glyph : run.glyphIndexes())
                QVERIFY(glyph != 0);
        }
        // The first word is two syllables of one UTF-16 unit each. A single run shows that both
        // come from the same font, the preferred Korean one.
        const QList<QGlyphRun> firstWord = layout.glyphRuns(0, 2);
        QCOMPARE(firstWord.size(), 1);
        QCOMPARE(firstWord.constFirst().rawFont().familyName(), AppFonts::hangul().constFirst());
    }
};

// The font database and text layout need a QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(AppFontsTest)
#include "app_fonts_test.moc"
