/*
 * Lets a state ask for a dialog and wait for its result. ask() emits the request and suspends
 * until answerDialog emits the answer, and confirm() builds a yes or no question on top of it.
 * Answers carry no dialog name, so one dialog should be open at a time per object.
 */
#include "admin_announcement_dialog_host.h"

#include "features/admin/application/admin_access.h"
#include "registry/provider_container.h"

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<qint64> AdminAnnouncementDialogHost::adminId() const
{
    return registry() ? registry()->read(adminUiUserIdProvider) : std::nullopt;
}

bool AdminAnnouncementDialogHost::sameAdmin(std::optional<qint64> id) const
{
    // A missing id never matches, so being signed out at both moments doesn't count as the same
    // admin.
    return id && adminId() == id;
}

void AdminAnnouncementDialogHost::answerDialog(const QVariant &result)
{
    Q_EMIT dialogAnswered(result);
}

QCoro::Task<QVariant> AdminAnnouncementDialogHost::ask(QString routeName, QString source,
                                                       QVariantMap properties,
                                                       bool barrierDismissible)
{
    // The wait starts once the request's direct handlers have returned, so the answer has to come
    // after that.
    Q_EMIT dialogRequested(routeName, source, properties, barrierDismissible);
    const QVariant answer = co_await qCoro(this, &AdminAnnouncementDialogHost::dialogAnswered);
    co_return answer;
}

QCoro::Task<bool> AdminAnnouncementDialogHost::confirm(QString routeName, QString title,
                                                       QString message, QString confirmLabel,
                                                       bool destructive)
{
    const QVariantMap properties{{u"title"_s, title},
                                 {u"message"_s, message},
                                 {u"confirmLabel"_s, confirmLabel},
                                 {u"destructive"_s, destructive}};
    auto asking = ask(routeName, u"qrc:/Melodeck/Components/ConfirmationDialog.qml"_s, properties);
    const QVariant answer = co_await asking;
    // A dismissed dialog gives no bool, and a text such as "true" isn't accepted either.
    co_return answer.typeId() == QMetaType::Bool &&answer.toBool();
}

void AdminAnnouncementAccess::attached()
{
    listen(adminUiUserIdProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    // Before the registry was there, adminId() had no value, so bindings must read `authorized`
    // again.
    Q_EMIT changed();
}

QString adminAnnouncementDialogSource(const QString &name)
{
    return u"qrc:/Melodeck/Admin/%1.qml"_s.arg(name);
}

} // namespace melodeck
