/*
 * Turns an announcement into the maps that QML shows: a card with its status and facts, and a menu
 * of the actions its state permits. The menu asks adminAnnouncementActionAllowed for the entries
 * that depend on state, so the rules live in one place. An entry carries its action as a name,
 * which announcementMenuActionNamed turns back into the action, and adminAnnouncementOf takes the
 * record back out of a card. Labels are translated when a map is built, so a change of language
 * needs new maps.
 */
#include "features/admin/presentation/admin_announcement_view.h"

#include "features/admin/presentation/admin_format.h"
#include "localization/translator.h"
#include <QJSValue>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString text(const QString &key)
{
    return Tr::t(u"admin."_s + key);
}

QVariantMap entry(AnnouncementMenuAction action, const QString &label, const QString &description,
                  bool destructive = false, bool divider = false)
{
    return {{u"value"_s, announcementMenuActionName(action)},
            {u"label"_s, text(label)},
            {u"description"_s, text(description)},
            {u"destructive"_s, destructive},
            {u"dividerAbove"_s, divider}};
}

// Indexed by the numeric value of AnnouncementMenuAction and searched to map a name back, so the
// order must match the enum and a new action needs its name at the same position.
const char *const kActionNames[] = {"preview",   "test",        "stop_test", "toggle",
                                    "send_push", "resend_push", "delete"};

QString publicationStatus(const AdminAnnouncement &announcement, const QDateTime &now)
{
    // Published, but nobody sees it before its start or after its end.
    if (now < announcement.startsAt)
        return u"scheduled"_s;
    // The start is inclusive and the end exclusive: from 10:00 to 12:00 the status is scheduled at
    // 09:59, published at 10:00 and ended at 12:00. Without an end it stays published.
    if (announcement.endsAt && now >= *announcement.endsAt)
        return u"ended"_s;
    return u"published"_s;
}

} // namespace

QString announcementMenuActionName(AnnouncementMenuAction action)
{
    return QString::fromLatin1(kActionNames[int(action)]);
}

std::optional<AnnouncementMenuAction> announcementMenuActionNamed(const QString &name)
{
    for (int i = 0; i < int(std::size(kActionNames)); ++i) {
        if (name == QLatin1StringView(kActionNames[i]))
            return AnnouncementMenuAction(i);
    }
    return std::nullopt;
}

QString adminInterfaceLanguage()
{
    return Translator::instance().locale().language();
}

QVariantMap adminAnnouncementCard(const AdminAnnouncement &announcement, const QDateTime &now)
{
    // Enabled wins over a running test. The dates decide the status only for an enabled
    // announcement; a disabled one is test or draft whatever its dates.
    const QString status = announcement.enabled         ? publicationStatus(announcement, now)
                           : announcement.testRunning() ? u"test"_s
                                                        : u"draft"_s;
    QString period = adminDate(announcement.startsAt);
    if (announcement.endsAt)
        period += u" – "_s + adminDate(*announcement.endsAt);
    QStringList facts{text(u"kinds."_s + announcement.kind), period};
    if (announcement.pinned)
        facts.append(text(u"pinned"_s));
    if (announcement.priority > 0)
        facts.append(adminLabelValue(text(u"priority"_s), QString::number(announcement.priority)));
    QString pushLine;
    // A push already sent hides the planned time; with neither, the line stays empty.
    if (announcement.pushSentAt)
        pushLine = adminLabelValue(text(u"push_sent_at"_s), adminDate(*announcement.pushSentAt));
    else if (announcement.pushAt)
        pushLine = adminLabelValue(text(u"push_at"_s), adminDate(*announcement.pushAt));
    // record carries the whole announcement so that adminAnnouncementOf can recover it from the
    // card. status is the fixed word for code and statusLabel its translation, where test uses the
    // key test_audience.
    return {{u"id"_s, announcement.id},
            {u"serial"_s, announcement.serial},
            {u"record"_s, QVariant::fromValue(announcement)},
            {u"title"_s, announcement.titleFor(adminInterfaceLanguage())},
            {u"status"_s, status},
            {u"statusLabel"_s, text(status == u"test"_s ? u"test_audience"_s : status)},
            {u"facts"_s, facts},
            {u"pushLine"_s, pushLine},
            {u"enabled"_s, announcement.enabled},
            {u"testRunning"_s, announcement.testRunning()}};
}

bool adminAnnouncementActionAllowed(const AdminAnnouncement &announcement,
                                    AnnouncementMenuAction action)
{
    // A running test blocks toggling and both pushes until it is stopped, but may itself be
    // repeated while the announcement is disabled. With no default case, a compiler can warn when
    // a new action is not handled.
    switch (action) {
    case AnnouncementMenuAction::test:
        return !announcement.enabled;
    case AnnouncementMenuAction::stopTest:
        return announcement.testRunning();
    case AnnouncementMenuAction::toggle:
    case AnnouncementMenuAction::sendPush:
        return !announcement.testRunning();
    case AnnouncementMenuAction::resendPush:
        return !announcement.testRunning() && announcement.pushSentAt.has_value();
    case AnnouncementMenuAction::preview:
    case AnnouncementMenuAction::remove:
        return true;
    }
    return false;
}

QVariantList adminAnnouncementMenu(const AdminAnnouncement &announcement)
{
    using Action = AnnouncementMenuAction;
    const bool testing = announcement.testRunning();
    // A disabled announcement under test gets preview, test, stopTest and remove; an enabled one
    // without a test whose push went out gets preview, toggle, sendPush, resendPush and remove.
    QVariantList items{entry(Action::preview, u"preview"_s, u"menu_preview_description"_s)};
    if (adminAnnouncementActionAllowed(announcement, Action::test))
        items.append(entry(Action::test, testing ? u"repeat_test"_s : u"test_admins"_s,
                           u"menu_test_description"_s));
    if (adminAnnouncementActionAllowed(announcement, Action::stopTest))
        items.append(entry(Action::stopTest, u"stop_test"_s, u"menu_stop_test_description"_s));
    if (adminAnnouncementActionAllowed(announcement, Action::toggle))
        items.append(entry(Action::toggle, announcement.enabled ? u"disable"_s : u"enable"_s,
                           announcement.enabled ? u"menu_disable_description"_s
                                                : u"menu_enable_description"_s));
    if (adminAnnouncementActionAllowed(announcement, Action::sendPush))
        items.append(entry(Action::sendPush, u"send_push"_s,
                           announcement.enabled ? u"menu_push_description"_s
                                                : u"menu_push_draft_description"_s));
    if (adminAnnouncementActionAllowed(announcement, Action::resendPush))
        items.append(
            entry(Action::resendPush, u"resend_push"_s, u"menu_resend_description"_s, true));
    items.append(entry(Action::remove, u"delete"_s, u"menu_delete_description"_s, true, true));
    return items;
}

std::optional<AdminAnnouncement> adminAnnouncementOf(const QVariant &value)
{
    // From QML a card map arrives as a script value.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return adminAnnouncementOf(value.value<QJSValue>().toVariant());
    // Accepts a card map or a bare announcement. A map without record gives an invalid variant,
    // which the check below rejects.
    const QVariant record =
        value.typeId() == QMetaType::QVariantMap ? value.toMap().value(u"record"_s) : value;
    // The exact type is required, since canConvert alone would also admit types that merely
    // convert to an announcement.
    if (!record.canConvert<AdminAnnouncement>() ||
        record.metaType() != QMetaType::fromType<AdminAnnouncement>())
        return std::nullopt;
    return record.value<AdminAnnouncement>();
}

} // namespace melodeck
