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
    QList<QStringList> sets;
    const qsizetype count = form.allowedModifierIds.size();
    for (qsizetype mask = 0; mask < (qsizetype(1) << count); ++mask) {
        QStringList ids;
        for (qsizetype bit = 0; bit < count; ++bit) {
            if (mask & (qsizetype(1) << bit))
                ids.append(form.allowedModifierIds.at(bit));
        }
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
        QList<CatalogChordBuilder> builders;
        for (const CatalogProfile &profile : catalog.profiles()) {
            for (const CatalogOrderedEntry &style : catalog.styles())
                builders.append(CatalogChordBuilder(parser, profile.id, style.id));
        }

        int checked = 0;
        for (const CatalogForm &form : catalog.forms()) {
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
                        QVERIFY2(stored.chords().size() == 1, qPrintable(storage));
                        QCOMPARE(stored.chords().constFirst().identity(), chord.identity());
                        for (const CatalogChordBuilder &builder : std::as_const(builders)) {
                            const QString shown = builder.display(chord);
                            const CatalogParseResult read = builder.parseInput(shown);
                            QVERIFY2(read.chords().size() == 1,
                                     qPrintable(shown + u" in "_s + builder.profileId()));
                            QCOMPARE(read.chords().constFirst().identity(), chord.identity());
                        }
                        ++checked;
                    }
                }
            }
        }
        QVERIFY(checked > 10000);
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
        QCOMPARE(catalog.specialTokens().ids(),
                 QStringList(
                     {u"annotation"_s, u"barline"_s, u"rhythm_slashes"_s, u"unresolved_source"_s}));
    }
};

QTEST_GUILESS_MAIN(TestChordCatalogAsset)
#include "test_chord_catalog_asset.moc"
