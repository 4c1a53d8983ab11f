/*
 * Runs song texts through the chord document validator and compares the complete list of issues,
 * written as short strings. Plain validation reports what is wrong and where, while validation for
 * writing also weighs each issue against the stored text and decides whether it blocks. The
 * structure rows cover faults of the document as a whole, and the token rows cover single
 * brackets. Further tests pin the JSON sent for an issue and the spellings accepted as a song key.
 */
#include "chord_test_catalog.h"

#include "features/chords/chord_document_validator.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Gives a fresh validator for each call, so no row can depend on what an earlier one has read.
ChordDocumentValidator validator()
{
    return ChordDocumentValidator(assetParser());
}

// code@start-end#index:token, one per issue.
QStringList describe(const QList<ChordIssue> &issues)
{
    // Turns each issue into one line and adds a part only when the issue has that value. The
    // second of three [Xq] tokens against two stored ones reads "UNKNOWN_CHORD@4-8#1:Xq
    // blocking=2".
    QStringList lines;
    for (const ChordIssue &issue : issues) {
        QString line = issue.code() + u'@' + QString::number(issue.startUtf16()) + u'-' +
                       QString::number(issue.endUtf16());
        // Token and index come as a pair: the token is dereferenced on the strength of the index
        // alone. Issues about the whole document have neither.
        if (issue.tokenIndex())
            line += u'#' + QString::number(*issue.tokenIndex()) + u':' + *issue.token();
        if (!issue.candidates().isEmpty())
            line += u" ["_s + issue.candidates().join(u',') + u']';
        // Three outcomes are kept apart: no verdict at all from plain validation, and "blocking"
        // or "allowed" from validation for writing.
        if (issue.blocking())
            line += *issue.blocking() ? u" blocking"_s : u" allowed"_s;
        if (issue.allowedCount())
            line += u'=' + QString::number(*issue.allowedCount());
        lines.append(line);
    }
    return lines;
}

} // namespace

class TestChordDocumentValidator : public QObject
{
    Q_OBJECT

private slots:
    void structure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("issues");
        // Expects a single issue with no token part, so a structural fault must not bring token
        // issues along with it.
        const auto syntax = [](int start, int end) {
            return QStringList{u"INVALID_DOCUMENT_SYNTAX@"_s + QString::number(start) + u'-' +
                               QString::number(end)};
        };
        QTest::newRow("empty") << QString() << syntax(0, 0);
        QTest::newRow("whitespace only") << u" \n\t"_s << syntax(0, 3);
        QTest::newRow("unclosed") << u"[C"_s << syntax(0, 2);
        QTest::newRow("close without open") << u"C]"_s << syntax(1, 2);
        // The range runs from the open bracket through the second [, that is units 0 to 2 with 3
        // as the exclusive end. The rest of the text is not reported.
        QTest::newRow("nested") << u"[C[D]]"_s << syntax(0, 3);
        QTest::newRow("blank brackets") << u"A [ ] B"_s << syntax(2, 5);
        QTest::newRow("line of 1000") << QString(1000, u'a') << QStringList();
        // A line may hold 1000 units and 1001 are too many. "x" and the line break take units 0
        // and 1, so the long line runs from 2 to 1003.
        QTest::newRow("line of 1001") << u"x\n"_s + QString(1001, u'a') << syntax(2, 1003);
        // The unclosed bracket comes first in the text, yet only the long line is reported, so
        // line length is judged before brackets.
        QTest::newRow("long line before brackets")
            << u"[C\n"_s + QString(1001, u'a') << syntax(3, 1004);
    }

    void structure()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, issues);
        QCOMPARE(describe(validator().validate(text).issues()), issues);
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("issues");
        QTest::newRow("clean song")
            << u"[Verse 1]\n[Am]Hello [G/B]world\n[Chorus]\n[F]la"_s << QStringList();
        // A section tag has to stand alone on its line. After "la " the same word is read as a
        // chord, and an unknown one.
        QTest::newRow("section after lyrics is a chord")
            << u"la [Chorus]"_s << QStringList{u"UNKNOWN_CHORD@3-11#0:Chorus"_s};
        // Blanks around the tag do not count as lyrics, so this is still judged as a section. The
        // range covers the brackets only, from 1 to 11.
        QTest::newRow("made-up section")
            << u" [Refrainz] \nla"_s << QStringList{u"INVALID_SECTION_TAG@1-11#0:Refrainz"_s};
        QTest::newRow("made-up section with symbol")
            << u"[Verse #1]"_s << QStringList{u"UNKNOWN_CHORD@0-10#0:Verse #1"_s};
        QTest::newRow("ambiguous")
            << u"[C2] x"_s << QStringList{u"AMBIGUOUS_NOTATION@0-4#0:C2 [Csus2,Cadd9]"_s};
        QTest::newRow("unresolved source")
            << u"x [?h7]"_s << QStringList{u"AMBIGUOUS_NOTATION@2-7#0:?h7 [Bm7]"_s};
        QTest::newRow("special tokens") << u"[*softly] [|] [//] [C]"_s << QStringList();
        QTest::newRow("parser codes")
            << u"[H] [C/] [)C(] [C7b5#5]"_s
            << QStringList{u"INVALID_ROOT@0-3#0:H"_s, u"INVALID_BASS@4-8#1:C/"_s,
                           u"INVALID_CHORD_SYNTAX@9-14#2:)C("_s,
                           u"INVALID_ALTERATION_COMBINATION@15-23#3:C7b5#5"_s};
        // The section is token 0 although nothing is wrong with it, so the faulty chord has index
        // 1. Counting only faulty tokens would give 0.
        QTest::newRow("numbering counts every token")
            << u"[Verse]\n[Xq] [C]"_s << QStringList{u"UNKNOWN_CHORD@8-12#1:Xq"_s};
        // The emoji takes two UTF-16 units and the space one, which puts the bracket at 3.
        // Counting characters would give 2.
        QTest::newRow("utf-16 positions")
            << u"😀 [Xq]"_s << QStringList{u"UNKNOWN_CHORD@3-7#0:Xq"_s};
        QTest::newRow("carriage return stays on the line") << u"[Bridge]\r\nla"_s << QStringList();
    }

    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, issues);
        const ChordDocumentValidation validation = validator().validate(text);
        QCOMPARE(describe(validation.issues()), issues);
        // Issues found by plain validation carry no verdict, so they never stand in the way of
        // writing.
        QCOMPARE(validation.canWrite(), true);
        QCOMPARE(validation.catalogRevision(), assetParser().catalog().revision());
    }

    void validateWrite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isNewSong");
        QTest::addColumn<QStringList>("issues");
        QTest::newRow("fewer than stored") << u"[Xq] a"_s << u"[Xq] [Xq] b"_s << false
                                           << QStringList{u"UNKNOWN_CHORD@0-4#0:Xq allowed"_s};
        // Three faulty tokens against two stored ones: all three block, not just the third,
        // because they share the same text and none of them is singled out as the new one.
        QTest::newRow("more than stored") << u"[Xq][Xq] [Xq]"_s << u"x [Xq]\n[Xq]"_s << false
                                          << QStringList{u"UNKNOWN_CHORD@0-4#0:Xq blocking=2"_s,
                                                         u"UNKNOWN_CHORD@4-8#1:Xq blocking=2"_s,
                                                         u"UNKNOWN_CHORD@9-13#2:Xq blocking=2"_s};
        QTest::newRow("only the grown token text blocks")
            << u"[Xq] [Zz]"_s << u"[Xq]"_s << false
            << QStringList{u"UNKNOWN_CHORD@0-4#0:Xq allowed"_s,
                           u"UNKNOWN_CHORD@5-9#1:Zz blocking=0"_s};
        // A new song has nothing stored to excuse a fault, so the allowed count is 0 and the first
        // occurrence blocks.
        QTest::newRow("new song") << u"a [Xq]"_s << QString() << true
                                  << QStringList{u"UNKNOWN_CHORD@2-6#0:Xq blocking=0"_s};
        // The stored text has an unclosed bracket, so its tokens are not counted and the [Xq]
        // typed now gets no allowance from it.
        QTest::newRow("stored text broken") << u"a [Xq]"_s << u"a [Xq"_s << false
                                            << QStringList{u"UNKNOWN_CHORD@2-6#0:Xq blocking=0"_s};
        // The same fault in the stored text is no excuse here. Structural issues are not counted,
        // so the line ends without a number.
        QTest::newRow("structure always blocks")
            << u"[C"_s << u"[C"_s << false
            << QStringList{u"INVALID_DOCUMENT_SYNTAX@0-2 blocking"_s};
    }

    void validateWrite()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(bool, isNewSong);
        QFETCH(QStringList, issues);
        // A missing stored text and an empty one are different inputs, so the flag in the table
        // decides which is passed.
        const ChordDocumentValidation validation =
            validator().validateWrite(text, isNewSong ? std::nullopt : std::optional(stored));
        // Writing must be possible exactly when no issue blocks. The word can be searched for in
        // the joined lines because the codes are in capitals and the other verdict reads
        // "allowed".
        QCOMPARE(describe(validation.issues()), issues);
        QCOMPARE(validation.canWrite(),
                 !describe(validation.issues()).join(u' ').contains(u"blocking"_s));
    }

    void issueJson()
    {
        // Taken by value, since the validation that holds the issue is a temporary and ends with
        // this statement.
        const ChordIssue structure = validator().validate(QString()).issues().constFirst();
        QCOMPARE(QString::fromStdString(structure.toJson().dump()),
                 u"{\"code\":\"INVALID_DOCUMENT_SYNTAX\",\"token\":null,\"token_index\":null,"
                 "\"start_utf16\":0,\"end_utf16\":0,\"candidates\":[]}"_s);
        // Validation for writing adds "blocking" and "allowed_count" to the JSON. In the plain
        // case above the two keys are left out, whereas a missing token is written as null.
        const ChordIssue token =
            validator().validateWrite(u"[C2]"_s, std::nullopt).issues().constFirst();
        QCOMPARE(QString::fromStdString(token.toJson().dump()),
                 u"{\"code\":\"AMBIGUOUS_NOTATION\",\"token\":\"C2\",\"token_index\":0,"
                 "\"start_utf16\":0,\"end_utf16\":4,\"candidates\":[\"Csus2\",\"Cadd9\"],"
                 "\"blocking\":true,\"allowed_count\":0}"_s);
    }

    void isValidKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("unset");
        QTest::addColumn<bool>("valid");
        // No key at all is valid while an empty key is not. Both rows hold an empty QString, so
        // the second column has to tell them apart.
        QTest::newRow("unset") << QString() << true << true;
        QTest::newRow("note") << u"C#"_s << false << true;
        QTest::newRow("minor") << u"Ebm"_s << false << true;
        QTest::newRow("unicode accidental") << u"F♯m"_s << false << true;
        QTest::newRow("major seventh") << u"Cmaj"_s << false << false;
        QTest::newRow("empty") << QString() << false << false;
        // Keys are read with the standard note names. H is a note in the German profile only and
        // does not pass here.
        QTest::newRow("german name") << u"H"_s << false << false;
    }

    void isValidKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, unset);
        QFETCH(bool, valid);
        QCOMPARE(validator().isValidKey(unset ? std::nullopt : std::optional(key)), valid);
    }
};

QTEST_GUILESS_MAIN(TestChordDocumentValidator)
#include "test_chord_document_validator.moc"
