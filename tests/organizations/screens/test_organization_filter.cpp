/*
 * Checks the classes behind the organisation filter, the initials and the organisation types by
 * calling them directly, with no window and no QML. The filter tests share the two organisations
 * built below: one goes through the free function with optionals, the other through the QVariant
 * interface. Slots ending in _data supply rows, and Qt Test runs the slot of the same name once
 * for each row.
 */
#include "organizations/screens/organization_filter_entries.h"
#include "organizations/screens/organization_initials.h"
#include "organizations/screens/organization_types.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

// The rows below rely on ids 7 and 9 being listed and on 3 being absent.
QVariantList organizations()
{
    return {QVariantMap{{u"id"_s, 7}, {u"name"_s, u"Choir"_s}},
            QVariantMap{{u"id"_s, 9}, {u"name"_s, u"Band"_s}}};
}

// "label:selected" per entry, in order.
QStringList shown(const QList<OrganizationFilterEntry> &entries)
{
    QStringList texts;
    // A selected entry gets a trailing asterisk, so Choir becomes Choir*. One string list then
    // compares order, labels and selection together.
    for (const OrganizationFilterEntry &entry : entries)
        texts.append(entry.label + (entry.selected ? u"*"_s : QString()));
    return texts;
}

} // namespace

class TestOrganizationFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<bool>("includeAll");
        QTest::addColumn<QVariant>("allLabel");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QStringList>("expected");
        // An invalid QVariant stands for "no value" in the current and allLabel columns; entries()
        // turns it into nullopt.
        const QVariant none;
        QTest::newRow("all, chosen")
            << none << true << QVariant(u"Everything"_s) << true
            << QStringList{u"Everything*"_s, u"Personal"_s, u"Choir"_s, u"Band"_s};
        QTest::newRow("dialog falls back to common.all")
            << QVariant(-1) << true << none << true
            << QStringList{u"All"_s, u"Personal*"_s, u"Choir"_s, u"Band"_s};
        // The entry for all stays in place with an empty label, so the entries after it keep their
        // positions.
        QTest::newRow("menu has no fallback")
            << QVariant(9) << true << none << false
            << QStringList{QString(), u"Personal"_s, u"Choir"_s, u"Band*"_s};
        QTest::newRow("without all, personal first")
            << QVariant(7) << false << none << true
            << QStringList{u"Personal"_s, u"Choir*"_s, u"Band"_s};
        // Id 3 matches no entry, and the selection must not slide to Personal instead.
        QTest::newRow("scope of a lost organisation selects nothing")
            << QVariant(3) << false << none << true
            << QStringList{u"Personal"_s, u"Choir"_s, u"Band"_s};
    }
    void entries()
    {
        QFETCH(QVariant, current);
        QFETCH(bool, includeAll);
        QFETCH(QVariant, allLabel);
        QFETCH(bool, fallback);
        QFETCH(QStringList, expected);
        // Validity decides here, not emptiness, so a label that is present but empty would still
        // reach the function as a label.
        const std::optional<QString> label =
            allLabel.isValid() ? std::optional<QString>(allLabel.toString()) : std::nullopt;
        const auto entries = organizationFilterEntries(
            organizations(),
            current.isValid() ? std::optional<qint64>(current.toLongLong()) : std::nullopt,
            includeAll, label, fallback);
        QCOMPARE(shown(entries), expected);
    }

    // The values the entries answer with: none for All, -1 for Personal, the id otherwise.
    void entryValues()
    {
        QVariantList list = OrganizationFilterEntries().entries(organizations(), QVariant(), true,
                                                                QVariant(), true);
        // All, Personal, Choir and Band make four. QCOMPARE leaves the test on a mismatch, so the
        // indexing below is not reached with a shorter list.
        QCOMPARE(list.size(), 4);
        QVERIFY(list[0].toMap()[u"value"_s].isNull());
        QCOMPARE(list[1].toMap()[u"value"_s].toLongLong(), -1);
        QCOMPARE(list[2].toMap()[u"value"_s].toLongLong(), 7);
        QVERIFY(list[2].toMap()[u"organization"_s].isValid());
        QVERIFY(list[1].toMap()[u"organization"_s].isNull());
        // An empty organisation list still offers Personal.
        list = OrganizationFilterEntries().entries({}, QVariant(-1), false, QVariant(), true);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].toMap()[u"kind"_s].toString(), u"personal"_s);
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("empty") << QString() << u"?"_s;
        QTest::newRow("lower case") << u"bob's band"_s << u"B"_s;
        // This character takes two UTF-16 units. Taking the first QChar would give half a
        // surrogate pair, so the initial has to be cut by code point.
        QTest::newRow("outside the basic plane") << u"\U0001D11E clef"_s << u"\U0001D11E"_s;
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QCOMPARE(OrganizationInitials::initial(name), initial);
    }

    void typeEntries()
    {
        // The spaces and the lower case are part of the check: " choir " still has to select
        // CHOIR.
        const QVariantList entries = OrganizationTypes().entries(u" choir "_s);
        QStringList values;
        QString selected;
        for (const QVariant &entry : entries) {
            values.append(entry.toMap()[u"value"_s].toString());
            if (entry.toMap()[u"selected"_s].toBool())
                selected = entry.toMap()[u"value"_s].toString();
        }
        QCOMPARE(values, (QStringList{u"CHURCH"_s, u"BAND"_s, u"CHOIR"_s, u"SCHOOL"_s, u"EVENT"_s,
                                      u"STUDIO"_s, u"OTHER"_s}));
        QCOMPARE(selected, u"CHOIR"_s);
        QCOMPARE(OrganizationTypes().label(u"studio"_s), u"Studio"_s);
        // A blank type counts as none given and becomes CHURCH, the first entry of the list above.
        QCOMPARE(OrganizationTypes().normalized(u"   "_s), u"CHURCH"_s);
    }
};

// Runs on a core application without a GUI, so nothing tested here may need a window or fonts.
QTEST_GUILESS_MAIN(TestOrganizationFilter)
#include "test_organization_filter.moc"
