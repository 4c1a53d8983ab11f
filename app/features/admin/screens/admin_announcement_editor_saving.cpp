/*
 * Turns the editor's fields into the JSON the service takes, checks them, and runs saves, test
 * starts and test stops as coroutines. submit() leads to save(), which validates, builds the body
 * with input() and sends it whole for a new announcement, or cut down to the keys that differ from
 * m_savedInput. A test starts only once that save has succeeded. m_saving keeps save and stop from
 * overlapping, and after a co_await the life guard and the admin are checked before a reply is
 * stored.
 */
#include "admin_announcement_editor_dialog_state.h"

#include "admin_announcement_test_result.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/application/admin_announcement_providers.h"
#include "features/admin/data/admin_announcement_repository.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "models/api/iso_date_time.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace melodeck {

using Json = nlohmann::ordered_json;

namespace {

Json english(const QString &text)
{
    return {{"en", text.trimmed().toStdString()}};
}

// Blank text becomes JSON null, not an empty string, so clearing a field shows up as a change
// against a saved value.
Json optionalText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? Json() : Json(trimmed.toStdString());
}

Json utc(const std::optional<QDateTime> &time)
{
    return time ? Json(isoUtcText(*time).toStdString()) : Json();
}

} // namespace

// Key order does not matter in objects, though ordered_json's own == would count it, while element
// order does in arrays: [3,7] differs from [7,3].
bool adminJsonDeepEqual(const Json &a, const Json &b)
{
    if (a.is_object() && b.is_object()) {
        // With equal sizes and unique keys, looking up a's keys in b is enough; b cannot hold an
        // extra one.
        if (a.size() != b.size())
            return false;
        for (const auto &[key, value] : a.items()) {
            const auto other = b.find(key);
            if (other == b.end() || !adminJsonDeepEqual(value, *other))
                return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!adminJsonDeepEqual(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

QString AdminAnnouncementEditorDialogState::required(const QString &text)
{
    return text.trimmed().isEmpty() ? Tr::t(u"admin.required"_s) : QString();
}

// Empty text passes because the image address is optional; validateInput() pairs this with
// required() where an address must be given. Otherwise the scheme must be http or https and a host
// must be present, so an ftp address or a bare path fails.
QString AdminAnnouncementEditorDialogState::urlValidator(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty())
        return {};
    return Tr::t(u"admin.invalid_url"_s);
}

Json AdminAnnouncementEditorDialogState::input() const
{
    Json action{{"type", m_actionType.toStdString()}};
    if (m_actionType == u"url"_s)
        action["url"] = m_url.trimmed().toStdString();
    if (m_actionType == u"screen"_s)
        action["screen"] = m_screen.toStdString();
    // Stays null when users are not targeted, which keeps "no targeting" distinct from a list of
    // ids.
    Json userIds;
    if (m_targetUsers) {
        QList<qint64> ids;
        for (const auto &user : m_audience)
            ids.append(user.id);
        // Sorted because the comparison in save() is order-sensitive: users added as 7 then 3 give
        // [3,7], so removing and adding someone again is no change.
        std::sort(ids.begin(), ids.end());
        userIds = Json::array();
        for (const qint64 id : ids)
            userIds.push_back(id);
    }
    // The label goes out only with the button switched on; a label typed earlier stays in the form
    // but is sent as null.
    const bool button = m_showButton && !m_ctaLabel.trimmed().isEmpty();
    return {
        {"slug", m_slug.trimmed().toStdString()},
        {"kind", m_kind.toStdString()},
        {"enabled", testRunning() ? false : m_enabled},
        {"starts_at", utc(m_startsAt)},
        {"ends_at", utc(m_endsAt)},
        {"priority", m_priority},
        {"pinned", m_pinned},
        {"title", english(m_title)},
        {"body", english(m_body)},
        {"cta_label", button ? english(m_ctaLabel) : Json()},
        {"image_url", optionalText(m_imageUrl)},
        {"action", std::move(action)},
        {"audience", {{"user_ids", std::move(userIds)}, {"created_after", utc(m_createdAfter)}}},
        {"push_at", utc(m_pushAt)}};
}

// Picks where errors about the texts, button and action address appear: the test section if the
// admin is there, else content, even when coming from schedule or settings.
AdminAnnouncementEditorDialogState::Section
AdminAnnouncementEditorDialogState::messageSection() const
{
    return m_section == Section::test ? Section::test : Section::content;
}

// The first failure wins, so the order of the checks decides which section save() opens. Nothing
// is changed here.
std::optional<std::pair<QString, AdminAnnouncementEditorDialogState::Section>>
AdminAnnouncementEditorDialogState::validateInput() const
{
    const Section message = messageSection();
    if (m_targetUsers && m_audience.isEmpty())
        return std::pair{Tr::t(u"admin.audience_empty"_s), Section::settings};
    if (m_targetUsers && !invalidAudienceIds().isEmpty())
        return std::pair{Tr::t(u"admin.audience_unknown_users"_s), Section::settings};
    if (m_title.trimmed().isEmpty() || m_body.trimmed().isEmpty() ||
        (m_showButton && m_ctaLabel.trimmed().isEmpty()))
        return std::pair{Tr::t(u"admin.required"_s), message};
    if (m_showButton && m_actionType == u"none"_s)
        return std::pair{Tr::t(u"admin.button_action_required"_s), message};
    if (m_slug.trimmed().isEmpty())
        return std::pair{Tr::t(u"admin.required"_s), Section::settings};
    if (const QString failure = urlValidator(m_imageUrl); !failure.isEmpty())
        return std::pair{failure, Section::content};
    // Checked even with the button off, since input() sends the action's address regardless of
    // m_showButton.
    if (m_actionType == u"url"_s) {
        QString failure = required(m_url);
        if (failure.isEmpty())
            failure = urlValidator(m_url);
        if (!failure.isEmpty())
            return std::pair{failure, message};
    }
    // The end must be strictly later: a start and an end both at 10:00 fail.
    if (m_endsAt && !(*m_endsAt > m_startsAt))
        return std::pair{Tr::t(u"admin.end_after_start"_s), Section::schedule};
    return std::nullopt;
}

void AdminAnnouncementEditorDialogState::submit()
{
    // A QCoro task starts at once and runs on after its Task object is destroyed, so dropping it
    // does not cancel the save; save() handles its own errors.
    auto saving = save(m_section == Section::test ? std::optional<bool>(m_testPush) : std::nullopt);
    static_cast<void>(saving);
}

void AdminAnnouncementEditorDialogState::stopTest()
{
    auto stopping = runStopTest();
    static_cast<void>(stopping);
}

QCoro::Task<> AdminAnnouncementEditorDialogState::save(std::optional<bool> testPush)
{
    if (m_saving || !registry() || !authorized())
        co_return;
    // A test may start only from an announcement that is new or not enabled.
    if (testPush && m_item && m_item->enabled)
        co_return;
    if (const auto failure = validateInput()) {
        m_section = failure->second;
        m_errorText = failure->first;
        Q_EMIT changed();
        Q_EMIT validationFailed();
        co_return;
    }
    Json body = input();
    // The announcement is stored disabled before its test starts, whatever the enabled switch
    // says.
    if (testPush)
        body["enabled"] = false;
    Json changes = Json::object();
    // Without m_savedInput every key counts as changed. The loop fills only `changes`; `body`
    // stays complete for a create and for the next m_savedInput.
    for (const auto &[key, value] : body.items()) {
        if (!m_savedInput || !m_savedInput->contains(key) ||
            !adminJsonDeepEqual(value, m_savedInput->at(key)))
            changes[key] = value;
    }
    // Any update carries the whole audience, even if unchanged: editing just the title sends title
    // and audience. With no differences nothing is added, so `changes` stays empty and no update
    // is sent.
    if (!changes.empty())
        changes["audience"] = body.at("audience");
    const auto life = aliveGuard();
    ProviderContainer &container = *registry();
    const qint64 adminId = m_adminUserId;
    // The order matters: authorized() reads members, so it may run only once the guard shows the
    // dialog still exists.
    auto still = [&] { return life && authorized(); };
    m_saving = true;
    m_errorText.clear();
    Q_EMIT changed();
    auto repository = container.read(adminAnnouncementRepositoryProvider);
    try {
        std::optional<AdminAnnouncement> reply;
        // Decided by m_item, not isNew(): if a create succeeds but the test start fails, m_item is
        // already set and a retry updates that announcement instead of creating a second one.
        if (!m_item) {
            auto creating = repository->create(body);
            reply = co_await creating;
        } else if (!changes.empty()) {
            auto updating = repository->update(m_item->id, changes);
            reply = co_await updating;
        } else {
            reply = m_item;
        }
        if (!still()) {
            stopSaving(life);
            co_return;
        }
        // Stored before the test start, so a failure there keeps the save. m_savedInput takes the
        // body as sent, with the reply's `enabled`; edits made while waiting to fields other than
        // that switch still count as differences next time.
        m_item = reply;
        m_enabled = reply->enabled;
        body["enabled"] = reply->enabled;
        m_savedInput = body;
        container.invalidate(adminAnnouncementsProvider);
        Q_EMIT changed();
        if (testPush) {
            auto starting = repository->startTest(m_item->id, *testPush);
            const AdminAnnouncementTestResult result = co_await starting;
            if (!still()) {
                stopSaving(life);
                co_return;
            }
            m_item = result.announcement;
            container.invalidate(adminAnnouncementsProvider);
            refreshUserAnnouncements(container);
            showAnnouncementTestResult(container, result, *testPush);
        } else if (m_item->testRunning()) {
            refreshUserAnnouncements(container);
        }
        // Cleared before closeRequested, after which no member is touched, as a handler of that
        // signal may dispose of the dialog.
        m_saving = false;
        Q_EMIT changed();
        Q_EMIT closeRequested(true);
        co_return;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (still())
            reportAdminWidgetError(container, error, adminId);
        // Asked again because reporting the error may itself have ended the dialog or changed the
        // admin.
        if (still())
            applyFailure(error, testPush.has_value());
    }
    stopSaving(life);
}

// Every way out of a save clears `saving` while the dialog is shown, also when the admin
// changed meanwhile, so the dialog is not left busy, refusing Escape and its close button.
void AdminAnnouncementEditorDialogState::stopSaving(const AliveGuard &life)
{
    if (!life)
        return;
    m_saving = false;
    Q_EMIT changed();
}

// Shows a failed save or test start in the form. Audience errors also open settings and scroll to
// the top; other errors leave the section as it is. An error without a code matches no case and
// gets the general message, worded by `test`.
void AdminAnnouncementEditorDialogState::applyFailure(std::exception_ptr error, bool test)
{
    const QString code = apiErrorCode(error).value_or(QString());
    if (code == u"ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"_s) {
        const auto params = apiErrorParams(error);
        if (params && params->is_object() && params->contains("user_ids") &&
            params->at("user_ids").is_array()) {
            // Rejected ids are added to those from earlier attempts; entries that are not integers
            // are skipped.
            for (const Json &id : params->at("user_ids")) {
                if (id.is_number_integer())
                    m_rejected.insert(id.get<qint64>());
            }
        }
    }
    const bool audience = code == u"ANNOUNCEMENT_AUDIENCE_EMPTY"_s ||
                          code == u"ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"_s;
    if (audience)
        m_section = Section::settings;
    if (code == u"ANNOUNCEMENT_ENGLISH_ONLY"_s)
        m_errorText = Tr::t(u"admin.english_only_error"_s);
    else if (code == u"ANNOUNCEMENT_AUDIENCE_EMPTY"_s)
        m_errorText = Tr::t(u"admin.audience_empty"_s);
    else if (code == u"ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"_s)
        m_errorText = Tr::t(u"admin.audience_unknown_users"_s);
    else
        m_errorText = buildApiErrorMessage(
            error, Tr::t(test ? u"admin.request_failed"_s : u"admin.save_failed"_s),
            appTextLookup());
    Q_EMIT changed();
    if (audience)
        Q_EMIT scrollToTop();
}

// Stops the running test but keeps the dialog open and the form's edits, as only m_item is
// replaced. m_savedInput is left alone, so the next save still compares against the last saved
// body.
QCoro::Task<> AdminAnnouncementEditorDialogState::runStopTest()
{
    if (m_saving || !registry() || !authorized() || !m_item || !m_item->testRunning())
        co_return;
    const auto life = aliveGuard();
    ProviderContainer &container = *registry();
    const qint64 adminId = m_adminUserId;
    m_saving = true;
    m_errorText.clear();
    Q_EMIT changed();
    try {
        auto repository = container.read(adminAnnouncementRepositoryProvider);
        auto stopping = repository->stopTest(m_item->id);
        AdminAnnouncement reply = co_await stopping;
        if (life && authorized()) {
            m_item = std::move(reply);
            container.invalidate(adminAnnouncementsProvider);
            refreshUserAnnouncements(container);
            container.notifier(appToastProvider).showSuccessToast(Tr::t(u"admin.test_stopped"_s));
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (life && authorized())
            reportAdminWidgetError(container, error, adminId);
        if (life && authorized())
            m_errorText =
                buildApiErrorMessage(error, Tr::t(u"admin.request_failed"_s), appTextLookup());
    }
    // Busy is cleared even if the admin changed meanwhile; only a destroyed dialog leaves without
    // it.
    if (!life)
        co_return;
    m_saving = false;
    Q_EMIT changed();
}

} // namespace melodeck
