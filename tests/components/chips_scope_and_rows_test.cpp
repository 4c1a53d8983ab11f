/*
 * Checks three helpers for song lists: the chips for active filters, the label, glyph and logo of
 * a library scope, and the row model that turns a new list into row changes. The chips and the
 * scope are checked by comparing return values. The model tests call setItems again on one model
 * and look at its signals and roles. A QAbstractItemModelTester watches each of these models, so a
 * change announced wrongly to views fails the test too.
 */
#include "components/active_filter_chips.h"
#include "components/animated_item_model.h"
#include "components/library_scope.h"
#include "localization/translator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {
QVariantList rows(std::initializer_list<int> ids)
{
    QVariantList list;
    // The title follows from the id, so the same id always brings equal data and causes no update
    // on its own.
    for (int id : ids)
        list.append(QVariantMap{{u"id"_s, id}, {u"title"_s, u"Song %1"_s.arg(id)}});
    return list;
}

// The second organisation has no imageUrl, which makes its logo come out empty.
const QVariantList organizations{QVariantMap{{u"id"_s, 7},
                                             {u"name"_s, u"Grace Choir"_s},
                                             {u"imageUrl"_s, u"https://cdn.example.org/7.png"_s}},
                                 QVariantMap{{u"id"_s, 8}, {u"name"_s, u"Brass Band"_s}}};
} // namespace

class ChipsScopeAndRowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void activeFilterChipsInOrder()
    {
        // Of the three flags only the middle one is on, and it gives the author chip; the other
        // two add nothing.
        const auto chips = songPickerActiveFilterChips(
            u"A–Z"_s, false, true, false,
            {u"  worship "_s, u"Advent"_s, u"WORSHIP"_s, u" "_s, u"Worship"_s});
        QStringList keys;
        for (const ActiveFilterChip &chip : chips)
            keys.append(chip.key);
        // Five tags leave two chips: the blank one is dropped, the three spellings of worship
        // become one, and Advent comes first although it was given second. Keys use the tag in
        // capitals, so spelling does not change them.
        QCOMPARE(keys, (QStringList{u"sort"_s, u"author"_s, u"tag-ADVENT"_s, u"tag-WORSHIP"_s}));
        QCOMPARE(chips[0], (ActiveFilterChip{u"sort"_s, u"A–Z"_s, false, true, false}));
        QCOMPARE(chips[1].label, u"Author"_s);
        QCOMPARE(chips[3].label, u"worship"_s); // the first spelling, trimmed
        QCOMPARE(chips[3].removable, true);
    }

    void scopeLabelsAndGlyphs_data()
    {
        QTest::addColumn<QVariant>("scope");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QString>("logo");
        QTest::newRow("all") << QVariant() << u"All songs"_s << LibraryScope::kAllGlyph
                             << QString();
        // A QVariant that holds a null pointer is valid, unlike the empty one above, yet it has to
        // mean all songs as well.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << u"All songs"_s
                              << LibraryScope::kAllGlyph << QString();
        // -1 stands for the personal library and is not looked up among the organisations.
        QTest::newRow("personal") << QVariant(-1) << u"Personal"_s << LibraryScope::kPersonalGlyph
                                  << QString();
        QTest::newRow("organisation with a logo")
            << QVariant(7) << u"Grace Choir"_s << LibraryScope::kOrganizationGlyph
            << u"https://cdn.example.org/7.png"_s;
        QTest::newRow("organisation without one")
            << QVariant(8) << u"Brass Band"_s << LibraryScope::kOrganizationGlyph << QString();
        // The label needs the list and falls back to the text for all songs; the glyph is chosen
        // without the list, so 99 still gets the organisation glyph.
        QTest::newRow("unknown organisation")
            << QVariant(99) << u"All songs"_s << LibraryScope::kOrganizationGlyph << QString();
    }
    void scopeLabelsAndGlyphs()
    {
        QFETCH(QVariant, scope);
        QFETCH(QString, label);
        QFETCH(int, glyph);
        QFETCH(QString, logo);
        LibraryScope scopes;
        QCOMPARE(scopes.label(scope, organizations, u"All songs"_s), label);
        QCOMPARE(scopes.glyph(scope), glyph);
        QCOMPARE(scopes.logoUrl(scope, organizations), logo);
    }

    void rowModelMovesByRemovalAndInsertion()
    {
        AnimatedItemModel model;
        // In this mode a broken model rule is reported as a test failure. The tester is attached
        // before the first setItems so that it sees every change.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(rows({1, 2, 3, 4}));
        QCOMPARE(model.rowCount(), 4);
        // The spies are created after the first fill, so they count the move alone.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setItems(rows({4, 1, 2, 3}));
        QCOMPARE(removed.size(), 1);
        // Argument 1 of rowsRemoved is the first row removed: 4 stood at row 3. It is then
        // inserted at row 0.
        QCOMPARE(removed.first().at(1).toInt(), 3);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        // 1, 2 and 3 shift down by a row but keep their data, so no update is signalled for them.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.data(model.index(0), AnimatedItemModel::ItemKeyRole), QVariant(4));
    }

    void leavingRowsStayUntilReleased()
    {
        AnimatedItemModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set before the first fill, so that rows missing from a later list are marked as leaving
        // and not removed at once.
        model.setProperty("keepLeavingRows", true);
        model.setItems(rows({1, 2, 3}));
        // Rows of the first fill do not count as entering; only later arrivals do.
        QCOMPARE(model.data(model.index(0), AnimatedItemModel::EnteringRole), QVariant(false));
        model.setItems(rows({1, 3, 4}));
        // 2 leaves in place, 4 comes in after 3.
        QCOMPARE(model.rowCount(), 4);
        // The rows are now 1, 2, 3, 4: row 1 is the leaving 2, still in its old place.
        QCOMPARE(model.data(model.index(1), AnimatedItemModel::ItemKeyRole), QVariant(2));
        QCOMPARE(model.data(model.index(1), AnimatedItemModel::LeavingRole), QVariant(true));
        QCOMPARE(model.data(model.index(3), AnimatedItemModel::ItemKeyRole), QVariant(4));
        QCOMPARE(model.data(model.index(3), AnimatedItemModel::EnteringRole), QVariant(true));
        // A further change counts only the rows still shown.
        model.setItems(rows({3, 4}));
        // Both 1 and 2 are leaving now, but neither has been released, so the model keeps four
        // rows for two items.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(0), AnimatedItemModel::LeavingRole), QVariant(true));
        // The serial names a row independently of its index, which changes as other rows come and
        // go. Row 1 here is the leaving 2.
        const int serial = model.data(model.index(1), AnimatedItemModel::SerialRole).toInt();
        model.release(serial);
        QCOMPARE(model.rowCount(), 3);
        // After 2 has gone, row 2 is 4, which is still in the list; releasing a row that is not
        // leaving has no effect.
        model.release(model.data(model.index(2), AnimatedItemModel::SerialRole).toInt()); // 4 stays
        QCOMPARE(model.rowCount(), 3);
    }

    void rowWithNewDataIsUpdatedInPlace()
    {
        AnimatedItemModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(rows({1, 2}));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVariantList renamed = rows({1, 2});
        // The id stays the same, so this counts as new data for the row and not as another row.
        renamed[1] = QVariantMap{{u"id"_s, 2}, {u"title"_s, u"Renamed"_s}};
        model.setItems(renamed);
        QCOMPARE(changed.size(), 1);
        // Argument 0 of dataChanged is the top left index: only row 1 is announced.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(
            model.data(model.index(1), AnimatedItemModel::ModelDataRole).toMap().value(u"title"_s),
            QVariant(u"Renamed"_s));
    }
};

QTEST_GUILESS_MAIN(ChipsScopeAndRowsTest)
#include "chips_scope_and_rows_test.moc"
