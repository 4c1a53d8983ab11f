/*
 * Checks the built-in chord catalogue against its own parser and builder. The exhaustive test
 * spells out chords from the catalogue's forms, roots, basses and permitted modifier sets, writes
 * each one in the storage form and in the display form of every profile and style pair, and
 * demands the same identity back. A table of hand-picked spellings then pins the exact text for
 * reading, storing, showing and transposing, which a pure round trip could not do. The last test
 * looks at the records themselves for labels and special tokens. The tests share no state of their
 * own; each takes its catalogue or parser from the test helpers.
 */
#include "chord_test_catalog.h"

#include "features/chords/catalog_chord_builder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Every modifier combination the catalogue allows on the form, none included.
QList<QStringList> allowedModifierSets(const ChordCatalog &catalog, const CatalogForm &form)
{
    // Walks all subsets of the form's modifier ids by counting a bit mask from 0. With two ids a
    // and b the masks 0 to 3 give {}, {a}, {b} and {a, b}; a form with no ids still gives the
    // empty set, as mask 0 is tried. The work doubles with each further id on a form.
    QList<QStringList> sets;
    const qsizetype count = form.allowedModifierIds.size();
    for (qsizetype mask = 0; mask < (qsizetype(1) << count); ++mask) {
        QStringList ids;
        for (qsizetype bit = 0; bit < count; ++bit) {
            if (mask & (qsizetype(1) << bit))
                ids.append(form.allowedModifierIds.at(bit));
        }
        // A subset may hold ids that are permitted one by one but not together, so the catalogue
        // judges the whole set. Accepted sets are kept in the order the catalogue gives them.
        if (catalog.allowsModifiers(form, ids))
            sets.append(catalog.orderedModifiers(ids));
    }
    return sets;
}

} // namespace

// The built-in catalogue must read back everything it writes.
class TestChordCatalogAsset : public QObject
{
    Q_OBJECT

private slots:
    void everyChordRoundTrips()
    {
        const ChordCatalog &catalog = assetCatalog();
        const CatalogChordParser parser = assetParser();
        // One builder for each profile and style pair, made once up front because the loops below
        // use the whole list for each chord.
        QList<CatalogChordBuilder> builders;
        for (const CatalogProfile &profile : catalog.profiles()) {
            for (const CatalogOrderedEntry &style : catalog.styles())
                builders.append(CatalogChordBuilder(parser, profile.id, style.id));
        }

        int checked = 0;
        for (const CatalogForm &form : catalog.forms()) {
            // The empty optional stands for a chord without a slash bass, so the innermost loop
            // runs once even for forms that allow none. Where a bass is allowed, all note ids are
            // added, the chord's own root among them.
            QList<std::optional<QString>> basses{std::nullopt};
            if (form.allowSlashBass) {
                for (const QString &noteId : catalog.notes().ids())
                    basses.append(noteId);
            }
            const QList<QStringList> modifierSets = allowedModifierSets(catalog, form);
            for (const QString &root : catalog.notes().ids()) {
                for (const QStringList &modifiers : modifierSets) {
                    for (const std::optional<QString> &bass : std::as_const(basses)) {
                        const CatalogChord chord(root, form.id, modifiers, bass);
                        const QString storage = chord.storage(catalog);
                        const CatalogParseResult stored = parser.parse(storage);
                        // Exactly one reading is required: none means the stored text is not
                        // understood, several mean that it is ambiguous. The text is the failure
                        // message, since the loop position says nothing about which chord failed.
                        QVERIFY2(stored.chords().size() == 1, qPrintable(storage));
                        // Identities are compared rather than spellings, so another way of writing
                        // the same chord would not count as a difference.
                        QCOMPARE(stored.chords().constFirst().identity(), chord.identity());
                        for (const CatalogChordBuilder &builder : std::as_const(builders)) {
                            const QString shown = builder.display(chord);
                            const CatalogParseResult read = builder.parseInput(shown);
                            QVERIFY2(read.chords().size() == 1,
                                     qPrintable(shown + u" in "_s + builder.profileId()));
                            QCOMPARE(read.chords().constFirst().identity(), chord.identity());
                        }
                        // Counts chords, not builder readings, so adding a profile or style leaves
                        // the total alone.
                        ++checked;
                    }
                }
            }
        }
        // Guards against passing on nothing: with an empty list of forms or notes the loops would
        // run no comparison at all.
        QVERIFY(checked > 10000);
    }

    void commonSpellingsRead_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("shorthand");
        QTest::addColumn<QString>("symbolic");
        QTest::addColumn<QString>("upTwo");

        const QString standard = u"standard"_s;
        QTest::newRow("six-nine with slash")
            << u"C6/9"_s << standard << u"C69"_s << u"C6/9"_s << u"C6/9"_s << u"D69"_s;
        QTest::newRow("six-nine") << u"C69"_s << standard << u"C69"_s << u"C6/9"_s << u"C6/9"_s
                                  << u"D69"_s;
        // The second slash is the bass and the first belongs to the six-nine. Storage drops the
        // first one, and moving up two semitones shifts root and bass alike: C69/E becomes D69/F#.
        QTest::newRow("six-nine over bass")
            << u"C6/9/E"_s << standard << u"C69/E"_s << u"C6/9/E"_s << u"C6/9/E"_s << u"D69/F#"_s;
        QTest::newRow("minor eleventh")
            << u"Bbm11"_s << standard << u"Bbm11"_s << u"Bbm11"_s << u"B♭-11"_s << u"Cm11"_s;
        QTest::newRow("major thirteenth")
            << u"Cmaj13"_s << standard << u"Cmaj13"_s << u"Cmaj13"_s << u"CΔ13"_s << u"Dmaj13"_s;
        QTest::newRow("major thirteenth, sharp eleven")
            << u"CM13#11"_s << standard << u"Cmaj13#11"_s << u"Cmaj13#11"_s << u"CΔ13♯11"_s
            << u"Dmaj13#11"_s;
        QTest::newRow("ninth suspended")
            << u"C9sus4"_s << standard << u"C9sus4"_s << u"C9sus4"_s << u"C9sus4"_s << u"D9sus4"_s;
        QTest::newRow("minor add nine in brackets") << u"Cm(add9)"_s << standard << u"Cmadd9"_s
                                                    << u"Cmadd9"_s << u"Cmadd9"_s << u"Dmadd9"_s;
        QTest::newRow("minor add nine")
            << u"Cmadd9"_s << standard << u"Cmadd9"_s << u"Cmadd9"_s << u"Cmadd9"_s << u"Dmadd9"_s;
        QTest::newRow("diminished seventh with o")
            << u"Co7"_s << standard << u"Cdim7"_s << u"Cdim7"_s << u"C°7"_s << u"Ddim7"_s;
        QTest::newRow("diminished with o")
            << u"F#o"_s << standard << u"F#dim"_s << u"F#dim"_s << u"F♯°"_s << u"G#dim"_s;
        QTest::newRow("add nine in brackets")
            << u"C(add9)"_s << standard << u"Cadd9"_s << u"Cadd9"_s << u"Cadd9"_s << u"Dadd9"_s;
        // The German H is stored as B, so the stored text does not depend on the profile it was
        // typed in. Transposing works on that stored form and gives C#m11 from Bm11.
        QTest::newRow("german minor eleventh")
            << u"Hm11"_s << u"german"_s << u"Bm11"_s << u"Hm11"_s << u"H-11"_s << u"C#m11"_s;
    }

    void commonSpellingsRead()
    {
        QFETCH(QString, token);
        QFETCH(QString, profile);
        QFETCH(QString, storage);
        QFETCH(QString, shorthand);
        QFETCH(QString, symbolic);
        QFETCH(QString, upTwo);
        const CatalogChordParser parser = assetParser();
        const CatalogParseResult result = parser.parse(token, profile);
        // An ambiguous token gives no single chord and no code either, hence the fallback word in
        // the message. The chord is dereferenced only after this check.
        QVERIFY2(result.chord(), qPrintable(result.code().value_or(u"ambiguous"_s)));
        const CatalogChord chord = *result.chord();
        QCOMPARE(chord.storage(parser.catalog()), storage);
        QCOMPARE(parser.display(chord, profile, u"shorthand"_s, false), shorthand);
        QCOMPARE(parser.display(chord, profile, u"symbolic"_s, false), symbolic);
        // Starts from the expected storage text and not from the token, so a wrong reading above
        // cannot hide behind this result.
        QCOMPARE(parser.transposeStorage(storage, 2, std::nullopt), upTwo);
    }

    void everyRecordCarriesCroatianAndEnglishLabels()
    {
        const ChordCatalog &catalog = assetCatalog();
        const auto check = [](const CatalogLabels &labels) {
            QStringList languages;
            for (const auto &[language, text] : labels)
                languages.append(language);
            return languages.contains(u"hr"_s) && languages.contains(u"en"_s);
        };
        for (const CatalogForm &form : catalog.forms())
            QVERIFY2(check(form.labels), qPrintable(form.id));
        for (const CatalogSectionTag &tag : catalog.sections())
            QVERIFY2(check(tag.labels), qPrintable(tag.id));
        // Lists are compared with their order, so moving a special token in the catalogue fails
        // here just as adding or removing one does.
        QCOMPARE(catalog.specialTokens().ids(),
                 QStringList(
                     {u"annotation"_s, u"barline"_s, u"rhythm_slashes"_s, u"unresolved_source"_s}));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class definition.
QTEST_GUILESS_MAIN(TestChordCatalogAsset)
#include "test_chord_catalog_asset.moc"
