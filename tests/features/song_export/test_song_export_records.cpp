/*
 * Checks the plain records an export is built from, without a window or a PDF: how the viewer's
 * settings become export options, how those options give a page format, margins and line spacing,
 * and how one song becomes a document. The tests share no state; each makes its own settings or
 * options, runs the conversion under test and compares the resulting fields. The table-driven
 * tests come in pairs, where the _data slot fills the rows that the slot of the same name fetches.
 */
#include "export_fixture.h"
#include "features/song_export/domain/song_export_document.h"
#include "features/song_export/domain/song_export_options.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

class SongExportRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromSettingsClampsTheViewerFontSize_data()
    {
        // The printed size is held between 10 and 24 points: 8 rises to 10, 30 falls to 24, and 18
        // passes through unchanged.
        QTest::addColumn<double>("viewer");
        QTest::addColumn<double>("printed");
        QTest::newRow("below") << 8.0 << 10.0;
        QTest::newRow("above") << 30.0 << 24.0;
        QTest::newRow("inside") << 18.0 << 18.0;
    }
    void fromSettingsClampsTheViewerFontSize()
    {
        QFETCH(double, viewer);
        QFETCH(double, printed);
        SettingsState settings;
        settings.songPreviewFontSize = viewer;
        QCOMPARE(SongExportOptions::fromSettings(settings, 1.08).fontSize, printed);
    }

    void fromSettingsCopiesTheDisplayDefaults()
    {
        SettingsState settings;
        settings.songPreviewShowChords = false;
        settings.songPreviewUppercaseLyrics = true;
        settings.songPreviewTextAlign = SongPreviewTextAlign::center;
        settings.notationSystem = MusicalNotationSystem(u"german"_s);
        settings.notationStyle = ChordNotationStyle(u"symbolic"_s);
        // The viewer's largest chord level lies past the slider's end and is kept as it is.
        const SongExportOptions options = SongExportOptions::fromSettings(settings, 1.44);
        QCOMPARE(options.chordSizeMultiplier, 1.44);
        QVERIFY(!options.showChords);
        QVERIFY(options.uppercaseLyrics);
        QVERIFY(options.centered());
        QCOMPARE(options.notationSystem.id(), u"german"_s);
        QCOMPARE(options.notationStyle.id(), u"symbolic"_s);
        // Nothing set above touches these fields, so they show the values an export starts with
        // whatever the viewer displays.
        QCOMPARE(options.margins, SongExportMarginPreset::normal);
        QCOMPARE(options.lineHeight, SongExportLineHeight::normal);
        QCOMPARE(options.fontFamily, SongExportFontFamily::sans);
        QCOMPARE(options.columns, 1);
        QVERIFY(options.showTitle && options.showMetadata && options.showPageNumbers);
        QVERIFY(!options.startEachSongOnNewPage);
    }

    void copyWithReplacesOnlyWhatItIsGiven()
    {
        SettingsState settings;
        settings.notationSystem = MusicalNotationSystem(u"german"_s);
        SongExportOptions options = SongExportOptions::fromSettings(settings, 0.9);
        options.pageSize = SongExportPageSize::usLetter;
        options.fontSize = 13;
        // The page size does not carry over: a source on US Letter gives an A4 copy unless the
        // call names a page size. The font size of 13 and the German notation do carry over, which
        // the comparison of whole records below confirms.
        const SongExportOptions copy = options.copyWith({.columns = 2});
        QCOMPARE(copy.columns, 2);
        QCOMPARE(copy.pageSize, SongExportPageSize::a4);
        SongExportOptions expected = options;
        expected.columns = 2;
        expected.pageSize = SongExportPageSize::a4;
        QVERIFY(copy == expected);
        QCOMPARE(copy.notationSystem.id(), u"german"_s);
    }

    void pageFormatFollowsSizeAndOrientation_data()
    {
        // The enums travel through the table as ints and are cast back in the test, so the rows
        // depend on their numeric values: 0 and 1 are A4 and US Letter, then portrait and
        // landscape.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("margin");
        // Sizes are in points, 72 to the inch. A4 is 210 mm wide, and 210 / 25.4 * 72 = 595.28;
        // the margin is 20 mm, or 56.69. Landscape swaps width and height and leaves the margin
        // alone.
        QTest::newRow("a4 portrait")
            << 0 << 0 << 595.275590551181 << 841.8897637795275 << 56.69291338582677;
        QTest::newRow("a4 landscape")
            << 0 << 1 << 841.8897637795275 << 595.275590551181 << 56.69291338582677;
        QTest::newRow("letter portrait") << 1 << 0 << 612.0 << 792.0 << 72.0;
        QTest::newRow("letter landscape") << 1 << 1 << 792.0 << 612.0 << 72.0;
    }
    void pageFormatFollowsSizeAndOrientation()
    {
        QFETCH(int, size);
        QFETCH(int, orientation);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, margin);
        SongExportOptions options;
        options.pageSize = SongExportPageSize(size);
        options.orientation = SongExportOrientation(orientation);
        const PdfPageFormat format = options.pdfPageFormat();
        QCOMPARE(format.width, width);
        QCOMPARE(format.height, height);
        QCOMPARE(format.marginTop, margin);
        QCOMPARE(format.marginLeft, margin);
        QCOMPARE(format.marginBottom, margin);
        QCOMPARE(format.marginRight, margin);
    }

    void onlyCentreAlignmentCentres()
    {
        SettingsState settings;
        // Untouched settings are not centred. Only the alignment changes before the second check,
        // so nothing else can cause its result.
        QVERIFY(!SongExportOptions::fromSettings(settings, 1.08).centered());
        settings.songPreviewTextAlign = SongPreviewTextAlign::center;
        QVERIFY(SongExportOptions::fromSettings(settings, 1.08).centered());
    }

    void presetsGiveTheirMarginsAndSpacing()
    {
        QCOMPARE(marginPresetValues(SongExportMarginPreset::compact).leftRight, 24.0);
        QCOMPARE(marginPresetValues(SongExportMarginPreset::compact).topBottom, 28.0);
        QCOMPARE(marginPresetValues(SongExportMarginPreset::normal).leftRight, 36.0);
        QCOMPARE(marginPresetValues(SongExportMarginPreset::normal).topBottom, 42.0);
        QCOMPARE(marginPresetValues(SongExportMarginPreset::wide).leftRight, 54.0);
        QCOMPARE(marginPresetValues(SongExportMarginPreset::wide).topBottom, 58.0);
        SongExportOptions options;
        // copyWith returns a new record, so options itself still has normal spacing when the next
        // check reads 3 points from it.
        QCOMPARE(options.copyWith({.lineHeight = SongExportLineHeight::compact}).lineExtra(), 0.0);
        QCOMPARE(options.lineExtra(), 3.0);
        QCOMPARE(options.copyWith({.lineHeight = SongExportLineHeight::spacious}).lineExtra(), 7.0);
    }

    void singleTakesTheSongsTitle()
    {
        const SongResponse song = test::exportSong(u"Amazing Grace"_s, u"[G]Amazing"_s);
        const SongExportDocument document = SongExportDocument::single(song, -2, true);
        QCOMPARE(document.title, u"Amazing Grace"_s);
        QCOMPARE(document.items.size(), 1);
        QCOMPARE(document.items.first().transposeSteps, -2);
        QCOMPARE(document.items.first().preferFlats, std::optional<bool>(true));
        // The item holds an implicitly shared copy, so putting a song into a document does not
        // duplicate its text.
        QVERIFY(document.items.first().song.sharesDataWith(song));
    }
};

// These records need no fonts or windows, so a QCoreApplication is enough. The moc include that
// follows is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SongExportRecordsTest)
#include "test_song_export_records.moc"
