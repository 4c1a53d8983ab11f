/*
 * Checks the plain logic behind the member and invitation screens without opening a window: which
 * menu a member row offers, how rows are sorted and counted, how many overview columns fit, and
 * what an invitation card says. The table-driven tests pair a _data function, which names the
 * columns and rows, with a test of the same name that fetches them. Rows are built by member() and
 * menus are flattened to strings by menu(), so a failed comparison can be read directly.
 */
#include "organizations/screens/invitation_presentation.h"
#include "organizations/screens/member_rows.h"
#include "organizations/screens/overview_layout.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

// The organisation's owner by id. A row's role is set separately, so the two can disagree on
// purpose.
constexpr qint64 kOwner = 1;

// The role stays `member` unless given, even for kOwner; ownerLegacyRowCountsAsOwner relies on
// that.
MemberResponse member(qint64 userId, MemberStatus status, const char *first = "",
                      OrganizationRole role = OrganizationRole::member)
{
    MemberResponse::Fields fields;
    fields.organizationId = 3;
    fields.userId = userId;
    fields.status = status;
    fields.role = role;
    fields.firstName = QString::fromUtf8(first);
    fields.email = u"user%1@example.com"_s.arg(userId);
    return MemberResponse(fields);
}

// Flattens a menu to its label keys in order. An item with a divider above it gets " |" appended,
// as in "organization.remove_member |", so one comparison covers items, order and dividers.
QStringList menu(const MemberResponse &row, qint64 viewer, bool manager)
{
    QStringList labels;
    const auto flags = memberRowFlags(row, kOwner, viewer, manager);
    for (const MemberMenuItem &item : memberMenuItems(row, flags))
        labels.append(item.labelKey + (item.dividerAbove ? u" |"_s : QString()));
    return labels;
}

} // namespace

class TestMemberRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The owner manages; a member with the invite right does not (only owners manage here).
    void menuItems_data()
    {
        // Qt Test checks that streamed values have exactly the column's type, hence qint64(5) and
        // the int casts below. The status travels as an int and is cast back in menuItems.
        QTest::addColumn<qint64>("viewer");
        QTest::addColumn<bool>("manager");
        QTest::addColumn<qint64>("rowUser");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("items");
        const int accepted = int(MemberStatus::accepted);
        // The owner gets no menu on the own row, even as manager.
        QTest::newRow("owner, own row") << kOwner << true << kOwner << accepted << QStringList{};
        QTest::newRow("owner, accepted member")
            << kOwner << true << qint64(5) << accepted
            << QStringList{u"chat.direct_message"_s, u"organization.edit_permissions"_s,
                           u"organization.remove_member |"_s};
        // A pending user can't be messaged yet, and the last item cancels the invitation where an
        // accepted member would be removed.
        QTest::newRow("owner, pending invitation")
            << kOwner << true << qint64(5) << int(MemberStatus::pending)
            << QStringList{u"organization.edit_permissions"_s,
                           u"organization.cancel_invitation |"_s};
        // An ended row has a single item, so no divider is expected above it.
        QTest::newRow("owner, ended row") << kOwner << true << qint64(5) << int(MemberStatus::left)
                                          << QStringList{u"organization.remove_from_list"_s};
        QTest::newRow("member, own row")
            << qint64(5) << false << qint64(5) << accepted
            << QStringList{u"organization.my_permissions"_s, u"organization.actions.leave |"_s};
        QTest::newRow("member, the owner's row")
            << qint64(5) << false << kOwner << accepted << QStringList{u"chat.direct_message"_s};
        QTest::newRow("member, another accepted member")
            << qint64(5) << false << qint64(6) << accepted << QStringList{u"chat.direct_message"_s};
        QTest::newRow("member, someone's pending row")
            << qint64(5) << false << qint64(6) << int(MemberStatus::pending) << QStringList{};
        QTest::newRow("member, someone's ended row")
            << qint64(5) << false << qint64(6) << int(MemberStatus::declined) << QStringList{};
    }
    void menuItems()
    {
        QFETCH(qint64, viewer);
        QFETCH(bool, manager);
        QFETCH(qint64, rowUser);
        QFETCH(int, status);
        QFETCH(QStringList, items);
        // The role follows the user id here, so owner rows are consistent in this table.
        const auto role = rowUser == kOwner ? OrganizationRole::owner : OrganizationRole::member;
        const MemberResponse row = member(rowUser, MemberStatus(status), "X", role);
        QCOMPARE(menu(row, viewer, manager), items);
        // hasActions() must agree with the menu, or a row would show a button for an empty menu or
        // hide a filled one.
        QCOMPARE(memberRowFlags(row, kOwner, viewer, manager).hasActions(), !items.isEmpty());
    }

    void ownerLegacyRowCountsAsOwner()
    {
        // A member-role row of the organisation's owner is still the owner's row.
        const MemberResponse row = member(kOwner, MemberStatus::pending);
        QVERIFY(memberRowFlags(row, kOwner, 5, false).isOwnerRow);
        // The row is pending, so not even the direct message is offered, which a plain member does
        // get on the owner's accepted row.
        QCOMPARE(menu(row, 5, false), QStringList{});
    }

    // The owner comes first although "Zed" is last by name. The pending "bob" lands between two
    // accepted rows, so status does not group them, and letter case is ignored: a comparison by
    // character code would put "bob" after "Carl".
    void sortOrder()
    {
        const QList<MemberResponse> rows{
            member(4, MemberStatus::accepted, "Carl"), member(3, MemberStatus::pending, "bob"),
            member(2, MemberStatus::accepted, "Anna"),
            member(kOwner, MemberStatus::accepted, "Zed", OrganizationRole::owner)};
        QStringList names;
        for (const MemberResponse &row : sortedMembers(rows, 2))
            names.append(row.displayName());
        QCOMPARE(names, (QStringList{u"Zed"_s, u"Anna"_s, u"bob"_s, u"Carl"_s}));
    }

    void memberCount()
    {
        const QList<MemberResponse> rows{
            member(kOwner, MemberStatus::pending), member(2, MemberStatus::accepted),
            member(3, MemberStatus::pending), member(4, MemberStatus::left),
            member(5, MemberStatus::declined, "", OrganizationRole::owner)};
        // Only user 2 has an accepted row, so a count of 3 takes in rows with other statuses too.
        QCOMPARE(organizationMemberCount(kOwner, rows), 3);
    }

    void overviewColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<double>>("labels");
        QTest::addColumn<int>("columns");
        const QList<double> narrow{94, 80};
        // With these labels 332 is the exact limit: two columns fit there, and one less in width,
        // in the next row, gives a single column.
        QTest::newRow("side by side from 332") << 332.0 << 1.0 << narrow << 2;
        QTest::newRow("stacked below") << 331.0 << 1.0 << narrow << 1;
        QTest::newRow("wide screen still two") << 1200.0 << 1.0 << narrow << 2;
        // At this width the narrow labels would get two columns; two cards as wide as the longer
        // label, 200, would already fill all 400.
        QTest::newRow("a long label widens the cards")
            << 400.0 << 1.0 << QList<double>{200, 80} << 1;
        QTest::newRow("larger text widens the cards") << 332.0 << 1.5 << narrow << 1;
        QTest::newRow("never below one") << 100.0 << 1.0 << narrow << 1;
    }
    void overviewColumns()
    {
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(QList<double>, labels);
        QFETCH(int, columns);
        QCOMPARE(OverviewLayout::columnsForWidths(width, scale, labels), columns);
    }

    void widthForLabelScales()
    {
        // Text widths depend on the font in use, so the test compares them with each other and
        // with 36, the width an empty label still takes at scale 1.
        const double one = OverviewLayout::widthForLabel(u"Invite member"_s, 1.0);
        const double larger = OverviewLayout::widthForLabel(u"Invite member"_s, 1.5);
        QVERIFY(one > 36);
        QVERIFY(larger > one);
        QCOMPARE(OverviewLayout::widthForLabel(QString(), 1.0), 36.0);
    }

    // An invitation says its own status; only a pending one is answered, any other is
    // cleared.
    void invitationCards_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("actions");
        QTest::newRow("pending") << int(MemberStatus::pending) << u"PENDING"_s << u"amber"_s
                                 << u"Invited"_s << u"pending"_s;
        QTest::newRow("accepted") << int(MemberStatus::accepted) << u"ACCEPTED"_s << u"muted"_s
                                  << u"Accepted"_s << u"clear"_s;
        QTest::newRow("declined") << int(MemberStatus::declined) << u"DECLINED"_s << u"red"_s
                                  << u"Declined"_s << u"clear"_s;
        QTest::newRow("canceled") << int(MemberStatus::canceled) << u"CANCELED"_s << u"red"_s
                                  << u"Canceled"_s << u"clear"_s;
        // Removed and left have no wording of their own in the metadata and share "Updated".
        QTest::newRow("removed") << int(MemberStatus::removed) << u"REMOVED"_s << u"red"_s
                                 << u"Updated"_s << u"clear"_s;
        QTest::newRow("left") << int(MemberStatus::left) << u"LEFT"_s << u"red"_s << u"Updated"_s
                              << u"clear"_s;
    }
    void invitationCards()
    {
        QFETCH(int, status);
        QFETCH(QString, label);
        QFETCH(QString, color);
        QFETCH(QString, metadata);
        QFETCH(QString, actions);
        InvitationResponse::Fields fields;
        fields.id = 31;
        fields.organizationId = 8;
        fields.organizationName = u"Riverside Band"_s;
        fields.status = MemberStatus(status);
        // A fixed UTC time keeps the input the same on every machine.
        fields.joinedAt = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        const InvitationResponse invitation(fields);
        const QVariantMap card = invitationToVariant(invitation);
        QCOMPARE(card.value(u"statusLabel"_s).toString(), label);
        QCOMPARE(card.value(u"statusColor"_s).toString(), color);
        // Only the first word is compared, so "Invited" is checked while whatever follows it, such
        // as a date, may be formatted freely.
        QCOMPARE(card.value(u"metadata"_s).toString().section(u' ', 0, 0), metadata);
        QCOMPARE(card.value(u"actions"_s).toString(), actions);
        // The separate check has to agree with the card: it is true for "pending" actions and
        // false for "clear".
        QCOMPARE(invitationAwaitsAnswer(invitation), actions == u"pending"_s);
    }
};

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMemberRows)
#include "test_member_rows.moc"
