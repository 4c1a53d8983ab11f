/*
 * Checks how a song's bracketed text becomes chord diagrams: buildSongChords gives one entry per
 * distinct chord, and buildSongDiagramSequence gives sections of rows in reading order. Both work
 * through a ChordRendering; the one built on assetParser() recognises section tags, while a
 * default-built one takes them for chords. The helpers flatten the results to string lists, so one
 * comparison covers content and order together.
 */
#include "chord_test_catalog.h"

#include "features/chords/song_diagram_models.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString song =
    u"[Verse 1]\n[G]Amazing [G]grace\n\n[D/F#]how sweet\n[Chorus]\n[C] [*loud] [][G]\n"_s;

// Token and formula are paired so that a transposition shows: the token keeps the chord as
// written, as in "G=A" for [G] moved up by 2.
QStringList chordList(const QList<SongDiagramChord> &chords)
{
    QStringList list;
    for (const SongDiagramChord &chord : chords)
        list.append(chord.token() + u'=' + chord.formula().storage());
    return list;
}

QStringList itemIds(const SongDiagramRow &row)
{
    QStringList ids;
    for (const SongDiagramItem *item : row.items())
        ids.append(item->id());
    return ids;
}

} // namespace

class TestSongDiagramModels : public QObject
{
    Q_OBJECT

private slots:
    void distinctChords()
    {
        const ChordRendering rendering(assetParser());
        QCOMPARE(chordList(buildSongChords({song, std::nullopt, 0}, rendering)),
                 QStringList({u"G=G"_s, u"D/F#=D/F#"_s, u"C=C"_s}));
        QCOMPARE(chordList(buildSongChords({song, std::nullopt, 2}, rendering)),
                 QStringList({u"G=A"_s, u"D/F#=E/G#"_s, u"C=D"_s}));
        // A#m7b5 sounds the same as Bbm7b5, so it adds no entry and the first spelling stands; Xq
        // is kept too, once.
        QCOMPARE(chordList(buildSongChords({u"[Bbm7b5] [A#m7b5] [Xq] [Xq]"_s, std::nullopt, 0},
                                           rendering)),
                 QStringList({u"Bbm7b5=Bbm7b5"_s, u"Xq=Xq"_s}));
    }

    void sequence()
    {
        const QList<SongDiagramSection> sections =
            buildSongDiagramSequence({song, std::nullopt, 0}, ChordRendering(assetParser()));
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).id(), u"0:VERSE 1"_s);
        const QList<SongDiagramRow> &verse = sections.at(0).rows();
        QCOMPARE(verse.size(), 3);
        QCOMPARE(verse.at(0).text(), u"Amazing grace"_s);
        QCOMPARE(itemIds(verse.at(0)), QStringList({u"0-0-0"_s, u"0-0-1"_s}));
        QCOMPARE(verse.at(1).isBlank(), true);
        QCOMPARE(verse.at(1).items().size(), 0);
        QCOMPARE(verse.at(2).occurrences().constFirst().formula().storage(), u"D/F#"_s);

        const SongDiagramRow &chorus = sections.at(1).rows().constFirst();
        QCOMPARE(chorus.id(), u"1-0"_s);
        QCOMPARE(chorus.text(), QString());
        // [C], [*loud] and [G] share one count, giving items 0 to 2; the empty bracket takes no
        // number.
        QCOMPARE(itemIds(chorus), QStringList({u"1-0-0"_s, u"1-0-1"_s, u"1-0-2"_s}));
        QCOMPARE(chorus.marks().size(), 1);
        QCOMPARE(chorus.marks().constFirst().label(), u"loud"_s);
    }

    void untitledSection()
    {
        const QList<SongDiagramSection> sections = buildSongDiagramSequence(
            {u"[Am]la\n[Outro]\n[E]"_s, std::nullopt, 0}, ChordRendering(assetParser()));
        // Text before the first tag still forms a section, with "null" where the title would
        // stand.
        QCOMPARE(sections.at(0).id(), u"0:null"_s);
        QCOMPARE(sections.at(1).id(), u"1:OUTRO"_s);
    }

    void withoutCatalogue()
    {
        const ChordRendering none;
        const QList<SongDiagramSection> sections =
            buildSongDiagramSequence({song, std::nullopt, 0}, none);
        QCOMPARE(sections.size(), 1);
        // With no tag recognised, all rows fall into one section; the song's closing line break
        // adds no row after the one with the mark.
        const SongDiagramRow &last = sections.at(0).rows().constLast();
        QCOMPARE(last.marks().size(), 0);
        QCOMPARE(itemIds(last).size(), 3);
        QCOMPARE(last.occurrences().at(1).formula().identity(), u"unsupported:*loud"_s);
        // Without section tests the tags are chord tokens too: one entry per text.
        QCOMPARE(buildSongChords({song, std::nullopt, 0}, none).size(), 6);
    }
};

QTEST_GUILESS_MAIN(TestSongDiagramModels)
#include "test_song_diagram_models.moc"
