/*
 * Asks the service whether a given user would see an announcement at a chosen moment and prepares
 * the answer for display. load() starts runLoad(), which checks the typed id, clears the previous
 * result and then fills either m_preview or m_errorText. The verdict, reason and item are derived
 * from m_preview on each read, so changed() is enough to update them. An answer that arrives after
 * the object went or another admin signed in is dropped.
 */
#include "admin_announcement_preview_dialog_state.h"

#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/data/admin_announcement_repository.h"
#include "features/admin/presentation/admin_format.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString textOf(const nlohmann::ordered_json &item, const char *key)
{
    // A missing key and a value that is not a string, such as null or a number, both give an empty
    // text; get() would throw for the latter.
    const auto found = item.find(key);
    if (found == item.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

AdminAnnouncementPreviewDialogState::AdminAnnouncementPreviewDialogState(QObject *parent)
    : AdminAnnouncementDialogHost(parent)
{
}

void AdminAnnouncementPreviewDialogState::attached()
{
    // authorized() compares with the current admin on each read, so a change of admin has to be
    // announced here.
    m_adminSubscription = registry()->listen(
        adminUiUserIdProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    Q_EMIT changed();
}

void AdminAnnouncementPreviewDialogState::setAdminUserId(qint64 id)
{
    m_adminUserId = id;
    // The admin previews for themselves unless they type another id.
    m_userIdText = QString::number(id);
    Q_EMIT changed();
}

void AdminAnnouncementPreviewDialogState::setMoment(const QVariant &moment)
{
    const QDateTime time = moment.toDateTime();
    // An undefined, null or unreadable value clears the moment, and the request then goes out
    // without one.
    m_moment = moment.isValid() && !moment.isNull() && time.isValid()
                   ? std::optional<QDateTime>(time)
                   : std::nullopt;
    Q_EMIT changed();
}

void AdminAnnouncementPreviewDialogState::load()
{
    auto loading = runLoad();
    static_cast<void>(loading);
}

QCoro::Task<> AdminAnnouncementPreviewDialogState::runLoad()
{
    // One load at a time, and only for the admin the dialog was opened for.
    if (m_loading || !registry() || !authorized())
        co_return;
    bool ok = false;
    const qint64 userId = m_userIdText.trimmed().toLongLong(&ok);
    // " 42 " is accepted as 42. Empty text, letters, 0, negative numbers and numbers too large for
    // 64 bits end here without a request.
    if (!ok || userId <= 0) {
        m_errorText = Tr::t(u"admin.invalid_user_id"_s);
        Q_EMIT changed();
        co_return;
    }
    const auto life = aliveGuard();
    ProviderContainer &container = *registry();
    m_loading = true;
    m_errorText.clear();
    // The old answer goes before the new request, so it is never shown beside a question it does
    // not belong to.
    m_preview.reset();
    Q_EMIT changed();
    try {
        auto repository = container.read(adminAnnouncementRepositoryProvider);
        auto previewing = repository->preview(m_announcementId, m_moment, userId);
        AdminAnnouncementPreview preview = co_await previewing;
        // Both conditions are tested after the wait, as either can change during it; life comes
        // first because authorized() reads members.
        if (life && authorized())
            m_preview = std::move(preview);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (life && authorized())
            reportAdminWidgetError(container, error, m_adminUserId);
        // Tested a second time because the report above runs other code before m_errorText is
        // written.
        if (life && authorized())
            m_errorText =
                buildApiErrorMessage(error, Tr::t(u"admin.request_failed"_s), appTextLookup());
    }
    if (!life)
        co_return;
    // Cleared even if the admin changed and the answer was dropped, or the dialog would refuse
    // each later load.
    m_loading = false;
    Q_EMIT changed();
}

QString AdminAnnouncementPreviewDialogState::verdict() const
{
    if (!m_preview)
        return {};
    return Tr::t(m_preview->visible ? u"admin.preview_visible"_s : u"admin.preview_hidden"_s);
}

QString AdminAnnouncementPreviewDialogState::reasonLine() const
{
    if (!m_preview || !m_preview->reason)
        return {};
    // The code "audience" gets a translated text; another reason appears just as the service sent
    // it.
    const QString reason = *m_preview->reason == u"audience"_s
                               ? Tr::t(u"admin.preview_outside_audience"_s)
                               : *m_preview->reason;
    return adminLabelValue(Tr::t(u"admin.preview_reason"_s), reason);
}

QVariantMap AdminAnnouncementPreviewDialogState::item() const
{
    if (!m_preview || !m_preview->item)
        return {};
    const auto &item = *m_preview->item;
    return {{u"title"_s, textOf(item, "title")},
            {u"body"_s, textOf(item, "body")},
            {u"imageUrl"_s, textOf(item, "image_url")},
            {u"ctaLabel"_s, textOf(item, "cta_label")}};
}

QString AdminAnnouncementPreviewDialogState::itemJson() const
{
    if (!m_preview || !m_preview->item)
        return {};
    // Indented by two spaces, with the keys in the order they were received, which ordered_json
    // keeps.
    return QString::fromStdString(m_preview->item->dump(2));
}

} // namespace melodeck
