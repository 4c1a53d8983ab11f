/*
 * Checks how a ChordEditorSession shows stored chord text in the user's notation and turns edits
 * back into storage text. A test builds its session from stored content, passes the whole edited
 * text to updateText, and reads back storageContent, tokens or validation issues. A token still
 * tied to its stored spelling is written back exactly; one without a tie is normalised if it can
 * be read as a chord and otherwise kept as typed. Ties pass from one text to the next, so the
 * sequence of updateText calls affects the result.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_editor_session.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// `C7(b9)` would be normalised to `C7b9`, so a token that loses its tie shows up as changed text.
// The two equal `[Amin]` tokens can be told apart only by where they stand.
const QString stored = u"[Verse 1]\n[C7(b9)]Hello [Bbmaj7]world [xyz] [*soft]\n[Amin]a [Amin]b"_s;

ChordEditorSession session(const QString &content = stored)
{
    return ChordEditorSession(assetParser(), u"german"_s, u"symbolic"_s, content);
}

} // namespace

class TestChordEditorSession : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredTextInUserNotation()
    {
        const ChordEditorSession s = session();
        // German names write B flat as B, so stored `Bbmaj7` is shown as `BΔ7`. Section, unread
        // and starred tokens pass through unchanged.
        QCOMPARE(s.text(), u"[Verse 1]\n[C7♭9]Hello [BΔ7]world [xyz] [*soft]\n[A-]a [A-]b"_s);
        QCOMPARE(s.initialDisplay(), s.text());
        QCOMPARE(s.tokens().size(), 7);
        // Token 1 starts at 10: nine characters of `[Verse 1]` plus the line break. The section
        // tag counts as token 0.
        QCOMPARE(s.tokens().at(1), (EditorToken{10, u"C7♭9"_s, u"C7(b9)"_s}));
    }

    void unchangedTextSavesByteExact()
    {
        ChordEditorSession s = session();
        QCOMPARE(s.storageContent(), stored);
        // The prefix shifts every token by six characters; going back to the opening text must
        // still give the stored bytes, not a normalised copy.
        s.updateText(u"Intro\n"_s + s.text());
        s.updateText(s.initialDisplay());
        QCOMPARE(s.storageContent(), stored);
    }

    void lyricsAroundTokensKeepStoredText()
    {
        ChordEditorSession s = session();
        // Changes text in two separate places at once, before the first token and between two
        // chords, so ties must survive more than a single edited span.
        s.updateText(u"Oh\n"_s + QString(s.text()).replace(u"Hello"_s, u"Hi there"_s));
        QCOMPARE(s.storageContent(),
                 u"Oh\n[Verse 1]\n[C7(b9)]Hi there [Bbmaj7]world [xyz] [*soft]\n[Amin]a [Amin]b"_s);
    }

    void movedTokenKeepsStoredText()
    {
        ChordEditorSession s = session(u"[C7(b9)]Hello [Bbmaj7]world"_s);
        // The chords swap order within one update, so a tie cannot depend on a token's index
        // alone.
        s.updateText(u"Hello [BΔ7][C7♭9]world"_s);
        QCOMPARE(s.storageContent(), u"Hello [Bbmaj7][C7(b9)]world"_s);
    }

    void cutAndPastedTokenIsNormalised()
    {
        ChordEditorSession s = session(u"[C7(b9)]Hello"_s);
        // An update without the token drops its tie. Typing the same display text later makes a
        // new token with no storage, hence `C7b9` rather than `C7(b9)`.
        s.updateText(u"Hello"_s);
        s.updateText(u"Hello [C7♭9]"_s);
        QCOMPARE(s.tokens().constFirst().storage, std::nullopt);
        QCOMPARE(s.storageContent(), u"Hello [C7b9]"_s);
    }

    void editedTwinLosesTieOthersKeep()
    {
        ChordEditorSession s = session(u"[Amin]a [Amin]b"_s);
        QCOMPARE(s.text(), u"[A-]a [A-]b"_s);
        // Only the first of two identical tokens changes. The second must keep `Amin`, although
        // its display text `A-` alone would not say which twin it was.
        s.updateText(u"[A-7]a [A-]b"_s);
        QCOMPARE(s.storageContent(), u"[Am7]a [Amin]b"_s);
    }

    void typedTokens_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("user notation") << u"la [H7/Fis]"_s << u"la [H7/Fis]"_s;
        QTest::newRow("german chord") << u"la [Hø7/A]"_s << u"la [Bm7b5/A]"_s;
        QTest::newRow("lower-case minor") << u"la [fis]"_s << u"la [fis]"_s;
        // A lower-case root means minor here, so `f#` is saved as `F#m`.
        QTest::newRow("lower-case minor read") << u"la [f#]"_s << u"la [F#m]"_s;
        QTest::newRow("unread token kept") << u"la [C9sus2]"_s << u"la [C9sus2]"_s;
        QTest::newRow("preserved spelling") << u"la [C9sus]"_s << u"la [C9sus4]"_s;
        QTest::newRow("section alone kept") << u"[Chorus]\nla"_s << u"[Chorus]\nla"_s;
        QTest::newRow("section after lyrics") << u"la [Chorus]"_s << u"la [Chorus]"_s;
        QTest::newRow("special token kept") << u"[|] la"_s << u"[|] la"_s;
    }

    void typedTokens()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        ChordEditorSession s = session(QString());
        s.updateText(typed);
        QCOMPARE(s.storageContent(), saved);
    }

    void issuesInDisplayPositions()
    {
        ChordEditorSession s = session(u"[C#m7b5] [Xq]"_s);
        QCOMPARE(s.text(), u"[C♯ø7] [Xq]"_s);
        const ChordDocumentValidation validation = s.validateWrite(std::nullopt);
        QCOMPARE(validation.issues().size(), 1);
        const ChordIssue &issue = validation.issues().constFirst();
        QCOMPARE(issue.tokenIndex(), 1);
        // Positions count in the shown text: `[C♯ø7]` takes 6 characters and the space 1, so
        // `[Xq]` spans 7 to 11. In the stored text it would start at 9.
        QCOMPARE(issue.startUtf16(), 7);
        QCOMPARE(issue.endUtf16(), 11);
        QCOMPARE(issue.blocking(), true);
        QCOMPARE(validation.canWrite(), false);

        // Dropping the last bracket makes the structure unreadable, so the issue covers the whole
        // text, 0 to 10, instead of one token.
        s.updateText(u"[C♯ø7] [Xq"_s);
        const ChordIssue structure = s.validateWrite(u"[C#m7b5] [Xq]"_s).issues().constFirst();
        QCOMPARE(structure.code(), u"INVALID_DOCUMENT_SYNTAX"_s);
        QCOMPARE(structure.startUtf16(), 0);
        QCOMPARE(structure.endUtf16(), 10);
    }

    void keyConversions()
    {
        const ChordEditorSession s = session();
        QCOMPARE(s.normalizeInput(u"H7"_s), u"B7"_s);
        QCOMPARE(s.normalizeInput(u"Hx"_s), u"Hx"_s);
        QCOMPARE(s.displayStorage(u"Bbm"_s), u"B-"_s);
        QCOMPARE(s.displayStorage(u"Xq"_s), u"Xq"_s);
        // A section tag must be alone on its line. Lyrics beside it rule it out, while the spaces
        // around it in the next check do not.
        QCOMPARE(s.isSectionAt(u"a [Verse] b"_s, 2, 9, u"Verse"), false);
        QCOMPARE(s.isSectionAt(u"a\n [Verse] \nb"_s, 3, 10, u"Verse"), true);
    }
};

// Q_OBJECT in a .cpp file needs its generated .moc included after the class, in this same file.
QTEST_GUILESS_MAIN(TestChordEditorSession)
#include "test_chord_editor_session.moc"
