/*
 * Checks the parser that turns bracketed song text into sections, lines and chord anchors. The
 * tests pass testTag to SongPreviewParser as the rule for section tags, then flatten the result
 * through describe into strings that are compared with table rows. parseDocument is checked for
 * how it splits sections and drops blank lines, parseLine for the text a line keeps and where its
 * chords sit.
 */
#include "features/chords/song_preview_parser.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// Tags the tests accept: a few names with an optional number, as a catalogue would.
bool testTag(const QString &text)
{
    // Anchored at both ends, so "Chorus 2" matches but "Chorus Sing" does not; the text is trimmed
    // first, so "[ Verse 2 ]" still counts as a tag.
    static const QRegularExpression tag(
        u"^(verse|chorus|pre-chorus|refrain|bridge|outro)( \\d+)?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    return tag.match(text.trimmed()).hasMatch();
}

// One line per section and line: "#TITLE*" (star for a chorus), then "type|text|chords",
// chords written offset:chord:placement.
QStringList describe(const PreviewSongDocument &document)
{
    QStringList out;
    for (const PreviewSection &section : document.sections) {
        out.append(u'#' + section.title.value_or(u"-"_s) + (section.isChorus ? u"*"_s : QString()));
        for (const PreviewLine &line : section.lines) {
            // The enum values serve as indexes into both arrays, so the names must stay in the
            // order of the enumerators.
            static const char *const types[] = {"blank", "lyrics", "chordsOnly"};
            static const char *const placements[] = {"over", "after", "only"};
            QStringList chords;
            for (const PreviewChordAnchor &a : line.anchors) {
                chords.append(QString::number(a.offset) + u':' + a.chord + u':' +
                              QLatin1String(placements[int(a.placement)]));
            }
            out.append(QLatin1String(types[int(line.type)]) + u'|' + line.text + u'|' +
                       chords.join(u','));
        }
    }
    return out;
}

} // namespace

class TestSongPreviewParser : public QObject
{
    Q_OBJECT

private slots:
    void document_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("blank lines only") << u"\n  \n\t\n"_s << QStringList();
        // Blank lines at the start and end of a section are dropped, and a tag on the last line
        // still opens a section, with no lines in it.
        QTest::newRow("untitled then tag on last line")
            << u"\n[G]la\n\n[Verse]"_s
            << QStringList({u"#-"_s, u"lyrics|la|0:G:over"_s, u"#VERSE"_s});
        QTest::newRow("two tags in a row")
            << u"[Verse 1]\n[Chorus]\nla"_s
            << QStringList({u"#VERSE 1"_s, u"#CHORUS*"_s, u"lyrics|la|"_s});
        QTest::newRow("inner spaces kept")
            << u"[ Verse 2 ]\nla"_s << QStringList({u"# VERSE 2 "_s, u"lyrics|la|"_s});
        // Pre-Chorus and Refrain are starred like Chorus 2, while Bridge is not.
        QTest::newRow("chorus kinds")
            << u"[Pre-Chorus]\n[Chorus 2]\n[REFRAIN]\n[Bridge]"_s
            << QStringList({u"#PRE-CHORUS*"_s, u"#CHORUS 2*"_s, u"#REFRAIN*"_s, u"#BRIDGE"_s});
        // A tag must stand alone on its line apart from outer spaces; with text behind it, the
        // same bracket is read as a chord named Chorus.
        QTest::newRow("tag with outer spaces; tag with text is a line")
            << u"  [Chorus]  \n[Chorus] Sing"_s
            << QStringList({u"#CHORUS*"_s, u"lyrics| Sing|0:Chorus:over"_s});
        // The bracket closes at the first "]", so the chord is "Verse [2" and the second "]" is
        // left as lyrics.
        QTest::newRow("nested bracket is no tag")
            << u"[Verse [2]]"_s << QStringList({u"#-"_s, u"lyrics|]|0:Verse [2:over"_s});
        QTest::newRow("chord alone")
            << u"[G]"_s << QStringList({u"#-"_s, u"chordsOnly|  |0:G:only"_s});
        // Lines split at the line feed alone: "\r" stays in "Walk on\r", yet a line holding just
        // "\r" is blank and "[Chorus]\r" is still a tag.
        QTest::newRow("windows line ends")
            << u"[Verse]\r\n\r\nWalk [G]on\r\n\r\n[Chorus]\r\n[C]"_s
            << QStringList({u"#VERSE"_s, u"lyrics|Walk on\r|5:G:over"_s, u"#CHORUS*"_s,
                            u"chordsOnly|  |0:C:only"_s});
        QTest::newRow("inner blank lines stay")
            << u"a\n\nb"_s << QStringList({u"#-"_s, u"lyrics|a|"_s, u"blank||"_s, u"lyrics|b|"_s});
        QTest::newRow("byte order mark line is blank")
            << u"a\n\uFEFF\nb"_s
            << QStringList({u"#-"_s, u"lyrics|a|"_s, u"blank||"_s, u"lyrics|b|"_s});
        QTest::newRow("carriage return splits nothing")
            << u"a\rb"_s << QStringList({u"#-"_s, u"lyrics|a\rb|"_s});
    }

    void document()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(SongPreviewParser(testTag).parseDocument(text)), expected);
    }

    void line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("over") << u"Walk [G]down the [C]road"_s
                              << u"lyrics|Walk down the road|5:G:over,14:C:over"_s;
        QTest::newRow("after") << u"Hold on[D]"_s << u"lyrics|Hold on|7:D:after"_s;
        // Without lyrics the line's text is made of fresh spaces: each chord here takes 2 columns
        // with 1 between, so the offsets are 0, 3 and 6 and the text is 6 + 2 = 8 long. The double
        // space in the source plays no part.
        QTest::newRow("chords only")
            << u"[Am]  [F] [C]"_s << u"chordsOnly|        |0:Am:only,3:F:only,6:C:only"_s;
        QTest::newRow("back to back") << u"[C][G]Wide"_s << u"lyrics|Wide|0:C:over,0:G:over"_s;
        QTest::newRow("empty brackets") << u"[]"_s << u"lyrics||"_s;
        QTest::newRow("chord not trimmed") << u"[ C ]x"_s << u"lyrics|x|0: C :over"_s;
        QTest::newRow("spaces kept") << u"  la  "_s << u"lyrics|  la  |"_s;
        QTest::newRow("unclosed bracket") << u"a [G b"_s << u"lyrics|a [G b|"_s;
        // A bracket with a line break character inside is no chord and stays in the text, so D's
        // offset counts it: "a[G\r]b" is 6 characters long.
        QTest::newRow("carriage return inside brackets")
            << u"a[G\r]b[D]c"_s << u"lyrics|a[G\r]bc|6:D:over"_s;
        QTest::newRow("line separator inside brackets")
            << u"[G\u2028]x"_s << u"lyrics|[G\u2028]x|"_s;
        QTest::newRow("opening bracket inside") << u"[[G]x"_s << u"lyrics|x|0:[G:over"_s;
        QTest::newRow("nbsp counts as blank")
            << u"\u00A0[G]\u3000"_s << u"chordsOnly|  |0:G:only"_s;
    }

    void line()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        PreviewSongDocument document;
        // The parsed line is wrapped in an untitled section so that describe can print it; entry 0
        // is then "#-" and entry 1 the line itself.
        document.sections.append(
            {std::nullopt, false, {SongPreviewParser(testTag).parseLine(line)}});
        QCOMPARE(describe(document).value(1), expected);
    }

    void anchorIndexes()
    {
        // An empty bracket makes no anchor and uses up no chordIndex. sourceOffset counts in the
        // raw line, brackets included, up to the chord's opening bracket: 4 for [G] and 10 for
        // [D].
        const PreviewLine line = SongPreviewParser(testTag).parseLine(u"a[]b[G]c[][D]"_s);
        QCOMPARE(line.anchors.size(), 2);
        QCOMPARE(line.anchors.at(0).chordIndex, 0);
        QCOMPARE(line.anchors.at(0).sourceOffset, 4);
        QCOMPARE(line.anchors.at(1).chordIndex, 1);
        QCOMPARE(line.anchors.at(1).sourceOffset, 10);
    }
};

QTEST_APPLESS_MAIN(TestSongPreviewParser)
#include "test_song_preview_parser.moc"
