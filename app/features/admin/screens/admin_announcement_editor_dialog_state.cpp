/*
 * Holds the form behind the announcement editor. open() fills the fields from an announcement or
 * prepares a new one, and it needs the registry's clock, so it runs once the state is attached and
 * again when the announcement is replaced. Setters change the form and emit `changed`, while
 * `m_item` stays the stored announcement that the card, the details and the targeting question are
 * read from. Times are kept in local time, and the automatic slug follows the title until a slug
 * is typed.
 */
#include "admin_announcement_editor_dialog_state.h"

#include "features/admin/application/admin_access.h"
#include "features/admin/presentation/admin_announcement_view.h"
#include "features/admin/presentation/admin_format.h"
#include "localization/translator.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Indexed by the value of Section, and changeSection casts an index back to it, so the order must
// follow the enum.
const char *const kSections[] = {"content", "schedule", "settings", "test"};

QString editorText(const QString &key)
{
    return Tr::t(u"admin."_s + key);
}

// An empty, null or unconvertible value means no time, which is how the optional times are
// cleared.
std::optional<QDateTime> timeOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QDateTime time = value.toDateTime();
    return time.isValid() ? std::optional<QDateTime>(time.toLocalTime()) : std::nullopt;
}

QVariant variantOf(const std::optional<QDateTime> &time)
{
    return time ? QVariant(*time) : QVariant();
}

// A missing key or a value that isn't text gives an empty string; without the type check, get()
// would throw on a number or null.
QString actionEntry(const nlohmann::ordered_json &action, const char *key)
{
    const auto found = action.find(key);
    return found != action.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

} // namespace

// Turns a title into lower-case ASCII words joined by hyphens: "Žive pjesme!" becomes "zive
// pjesme!", then "zive-pjesme-", then "zive-pjesme".
QString adminAnnouncementSlugBase(const QString &title)
{
    QString slug = title.trimmed().toLower();
    // These letters are replaced before the pattern runs, which would turn them into hyphens.
    // Lower-casing comes first, so the small forms are enough.
    slug.replace(u"č"_s, u"c"_s).replace(u"ć"_s, u"c"_s).replace(u"š"_s, u"s"_s);
    slug.replace(u"ž"_s, u"z"_s).replace(u"đ"_s, u"dj"_s);
    static const QRegularExpression others(u"[^a-z0-9]+"_s);
    slug.replace(others, u"-"_s);
    while (slug.startsWith(u'-'))
        slug.remove(0, 1);
    while (slug.endsWith(u'-'))
        slug.chop(1);
    // A title with no usable letter or digit still needs a base, so the slug never starts with the
    // hyphen before the date.
    return slug.isEmpty() ? u"objava"_s : slug;
}

AdminAnnouncementEditorDialogState::AdminAnnouncementEditorDialogState(QObject *parent)
    : AdminAnnouncementDialogHost(parent)
{
}

void AdminAnnouncementEditorDialogState::attached()
{
    m_adminSubscription = registry()->listen(
        adminUiUserIdProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    // Opens what setAnnouncement stored before the registry was available, or a new announcement
    // when nothing was set.
    open(adminAnnouncementOf(m_announcement));
}

void AdminAnnouncementEditorDialogState::setAnnouncement(const QVariant &announcement)
{
    m_announcement = announcement;
    // Without a registry there is no clock to open with, so the value waits for attached(). Later
    // calls open at once and replace the fields being edited.
    if (registry())
        open(adminAnnouncementOf(announcement));
}

void AdminAnnouncementEditorDialogState::open(const std::optional<AdminAnnouncement> &announcement)
{
    m_initialised = true;
    m_opened = announcement;
    m_item = announcement;
    // Taken once per opening, so the automatic slug changes with the title and not with the
    // passing time. It reads like "20250503-210507-042", down to the millisecond.
    m_slugDateSuffix = registry()->clock().now().toLocalTime().toString(u"yyyyMMdd-HHmmss-zzz"_s);
    m_startsAt = registry()->clock().now().toLocalTime();
    m_section = Section::content;
    m_rejected.clear();
    m_errorText.clear();
    m_savedInput.reset();
    if (announcement) {
        const AdminAnnouncement &a = *announcement;
        m_slug = a.slug;
        // An existing announcement keeps its slug when its title is edited.
        m_autoSlug = false;
        // The form edits the English texts; a missing one shows as empty.
        m_title = englishText(a.title).value_or(QString());
        m_body = englishText(a.body).value_or(QString());
        m_ctaLabel = a.ctaLabel ? englishText(*a.ctaLabel).value_or(QString()) : QString();
        m_kind = a.kind.isEmpty() ? u"NEWS"_s : a.kind;
        m_actionType = actionEntry(a.action, "type");
        if (m_actionType.isEmpty())
            m_actionType = u"none"_s;
        m_url = actionEntry(a.action, "url");
        m_screen = actionEntry(a.action, "screen");
        if (m_screen.isEmpty())
            m_screen = u"library"_s;
        // A label that isn't blank in any language turns the button on, so it can be on while the
        // English label field is empty.
        m_showButton = a.ctaLabel &&
                       std::any_of(a.ctaLabel->begin(), a.ctaLabel->end(), [](const auto &entry) {
                           return !entry.second.trimmed().isEmpty();
                       });
        m_imageUrl = a.imageUrl.value_or(QString());
        m_startsAt = a.startsAt.toLocalTime();
        m_endsAt = a.endsAt ? std::optional<QDateTime>(a.endsAt->toLocalTime()) : std::nullopt;
        m_pushAt = a.pushAt ? std::optional<QDateTime>(a.pushAt->toLocalTime()) : std::nullopt;
        m_enabled = a.enabled;
        m_pinned = a.pinned;
        m_priority = int(a.priority);
        const auto ids = a.audienceUserIds();
        // A list that is present but empty still counts as targeting; no list means targeting is
        // off.
        m_targetUsers = ids.has_value();
        m_audience.clear();
        // The id list decides who is in the audience and in which order; the user records just add
        // details. With ids 3 and 9 and a record for 9 alone, 3 is kept as a bare entry counted as
        // active.
        for (const qint64 id : ids.value_or(QList<qint64>())) {
            AdminAnnouncementAudienceUser user{id, std::nullopt, std::nullopt, std::nullopt, true};
            for (const auto &known :
                 a.audienceUsers.value_or(QList<AdminAnnouncementAudienceUser>())) {
                if (known.id == id)
                    user = known;
            }
            m_audience.append(user);
        }
        const auto after = a.audienceCreatedAfter();
        m_createdAfter = after ? std::optional<QDateTime>(after->toLocalTime()) : std::nullopt;
    } else {
        m_autoSlug = true;
    }
    // Does nothing for an existing announcement. A new one with an empty title gets "objava-" and
    // the date.
    updateAutoSlug();
    if (announcement) {
        // Taken after the fields are filled, because input() builds it from them. The button label
        // is then put in from the announcement itself: null without a label, and an "en" entry of
        // null when the label has no English text.
        nlohmann::ordered_json saved = input();
        if (!announcement->ctaLabel) {
            saved["cta_label"] = nullptr;
        } else {
            const auto english = englishText(*announcement->ctaLabel);
            saved["cta_label"] = {{"en", english ? nlohmann::ordered_json(english->toStdString())
                                                 : nlohmann::ordered_json()}};
        }
        m_savedInput = std::move(saved);
    }
    Q_EMIT changed();
}

void AdminAnnouncementEditorDialogState::updateAutoSlug()
{
    if (!m_autoSlug)
        return;
    m_slug = adminAnnouncementSlugBase(m_title) + u'-' + m_slugDateSuffix;
}

void AdminAnnouncementEditorDialogState::setSlug(const QString &slug)
{
    // Without this check, a text field writing the automatic slug back would end the automatic
    // mode.
    if (slug == m_slug)
        return;
    m_autoSlug = false;
    m_slug = slug;
    Q_EMIT changed();
}

void AdminAnnouncementEditorDialogState::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    // Runs before the signal, so title and slug are seen changing together.
    updateAutoSlug();
    Q_EMIT changed();
}

void AdminAnnouncementEditorDialogState::setStartsAt(const QDateTime &time)
{
    // The start is never removed.
    if (!time.isValid())
        return;
    m_startsAt = time.toLocalTime();
    Q_EMIT changed();
}

QVariant AdminAnnouncementEditorDialogState::endsAt() const
{
    return variantOf(m_endsAt);
}

void AdminAnnouncementEditorDialogState::setEndsAt(const QVariant &time)
{
    m_endsAt = timeOf(time);
    Q_EMIT changed();
}

QVariant AdminAnnouncementEditorDialogState::pushAt() const
{
    return variantOf(m_pushAt);
}

void AdminAnnouncementEditorDialogState::setPushAt(const QVariant &time)
{
    m_pushAt = timeOf(time);
    Q_EMIT changed();
}

QVariant AdminAnnouncementEditorDialogState::createdAfter() const
{
    return variantOf(m_createdAfter);
}

void AdminAnnouncementEditorDialogState::setCreatedAfter(const QVariant &time)
{
    m_createdAfter = timeOf(time);
    Q_EMIT changed();
}

QVariant AdminAnnouncementEditorDialogState::itemCard() const
{
    // Shows the stored announcement, not the unsaved fields, as of the clock's current time; a new
    // announcement has no card.
    return m_item ? QVariant(adminAnnouncementCard(*m_item, registry()->clock().now()))
                  : QVariant();
}

QString AdminAnnouncementEditorDialogState::section() const
{
    return QString::fromLatin1(kSections[int(m_section)]);
}

// Drops the error shown for the section being left. It doesn't emit `changed`, so the caller has
// to.
void AdminAnnouncementEditorDialogState::setSection(Section section)
{
    m_section = section;
    m_errorText.clear();
}

void AdminAnnouncementEditorDialogState::changeSection(const QString &name)
{
    // An unknown name matches nothing and changes nothing. Focus is cleared while the old section
    // is still current, and scrolling is asked for after the new one is announced.
    for (int i = 0; i < int(std::size(kSections)); ++i) {
        if (name == QLatin1StringView(kSections[i])) {
            Q_EMIT focusCleared();
            setSection(Section(i));
            Q_EMIT changed();
            Q_EMIT scrollToTop();
            return;
        }
    }
}

void AdminAnnouncementEditorDialogState::clearError()
{
    m_errorText.clear();
    Q_EMIT changed();
}

QVariantList AdminAnnouncementEditorDialogState::audienceUsers() const
{
    QVariantList users;
    for (const AdminAnnouncementAudienceUser &user : m_audience) {
        users.append(QVariantMap{{u"id"_s, user.id},
                                 {u"email"_s, user.email.value_or(QString())},
                                 {u"firstName"_s, user.firstName.value_or(QString())},
                                 {u"lastName"_s, user.lastName.value_or(QString())},
                                 {u"active"_s, user.active},
                                 {u"name"_s, user.name()}});
    }
    return users;
}

// Joins the rejected ids with those of inactive users; an id in both appears once.
QSet<qint64> AdminAnnouncementEditorDialogState::invalidAudienceIds() const
{
    QSet<qint64> ids = m_rejected;
    for (const AdminAnnouncementAudienceUser &user : m_audience) {
        if (!user.active)
            ids.insert(user.id);
    }
    return ids;
}

QVariantList AdminAnnouncementEditorDialogState::invalidAudienceUserIds() const
{
    QList<qint64> ids = invalidAudienceIds().values();
    // A QSet has no fixed order, so sorting keeps the list the same from one read to the next.
    std::sort(ids.begin(), ids.end());
    QVariantList list;
    for (const qint64 id : ids)
        list.append(id);
    return list;
}

void AdminAnnouncementEditorDialogState::addAudienceUser(const QVariantMap &user)
{
    // Keeps a missing or null entry apart from an empty text: the first gives no value, the second
    // an empty string.
    auto text = [&](const QString &key) {
        const QString value = user.value(key).toString();
        return user.value(key).isNull() || !user.contains(key) ? std::optional<QString>()
                                                               : std::optional<QString>(value);
    };
    // A user map without an "active" entry counts as active.
    const AdminAnnouncementAudienceUser added{user.value(u"id"_s).toLongLong(), text(u"email"_s),
                                              text(u"firstName"_s), text(u"lastName"_s),
                                              user.value(u"active"_s, true).toBool()};
    // Adding a user already held replaces the entry in place, so ids stay unique and the position
    // is kept.
    auto held = std::find_if(m_audience.begin(), m_audience.end(),
                             [&](const auto &entry) { return entry.id == added.id; });
    if (held != m_audience.end())
        *held = added;
    else
        m_audience.append(added);
    // Picking a user again lifts an earlier rejection; the user still counts as invalid if
    // inactive.
    m_rejected.remove(added.id);
    m_errorText.clear();
    Q_EMIT changed();
}

void AdminAnnouncementEditorDialogState::removeAudienceUser(qint64 id)
{
    m_audience.removeIf([id](const auto &user) { return user.id == id; });
    m_rejected.remove(id);
    m_errorText.clear();
    Q_EMIT changed();
}

void AdminAnnouncementEditorDialogState::removeInvalidAudienceUsers()
{
    // Collected before the removal, since it reads the same list that removeIf is changing.
    const QSet<qint64> invalid = invalidAudienceIds();
    m_audience.removeIf([&](const auto &user) { return invalid.contains(user.id); });
    m_rejected.clear();
    m_errorText.clear();
    Q_EMIT changed();
}

void AdminAnnouncementEditorDialogState::setUserTargeting(bool value)
{
    // The coroutine starts at once and goes on after its task is dropped, so this returns while
    // the confirmation may still be open.
    auto switching = runSetUserTargeting(value);
    static_cast<void>(switching);
}

QCoro::Task<> AdminAnnouncementEditorDialogState::runSetUserTargeting(bool value)
{
    if (!authorized() || m_saving)
        co_return;
    // Taken before the wait, because this object may be destroyed while the dialog is open.
    const auto life = aliveGuard();
    // The question comes up only when targeting is switched off for a stored announcement that is
    // enabled and has a user list. Otherwise the switch takes effect directly.
    if (!value && m_item && m_item->enabled && m_item->audienceUserIds()) {
        auto asking = confirm(
            u"admin/dialog/remove-user-targeting"_s, editorText(u"remove_user_targeting"_s),
            editorText(u"remove_user_targeting_confirm"_s), Tr::t(u"common.confirm"_s), false);
        const bool confirmed = co_await asking;
        // `life` is tested first, as authorized() would use a destroyed object. The admin is
        // checked again because the account may have changed during the wait.
        if (!life || !confirmed || !authorized())
            co_return;
    }
    if (!value)
        Q_EMIT focusCleared();
    m_targetUsers = value;
    m_errorText.clear();
    Q_EMIT changed();
}

QString AdminAnnouncementEditorDialogState::detailsText() const
{
    // A new announcement has no id or dates yet, so its details are empty.
    if (!m_item)
        return {};
    QString text = u"#"_s + QString::number(m_item->id) + u" · "_s + editorText(u"created_at"_s) +
                   u": "_s + adminDate(m_item->createdAt) + u'\n' + editorText(u"updated_at"_s) +
                   u": "_s + adminDate(m_item->updatedAt);
    // The creator and push lines appear only when the stored announcement has those values.
    if (m_item->createdBy)
        text += u'\n' + editorText(u"created_by"_s) + u": "_s + QString::number(*m_item->createdBy);
    if (m_item->pushSentAt)
        text += u'\n' + editorText(u"push_sent_at"_s) + u": "_s + adminDate(*m_item->pushSentAt);
    return text;
}

} // namespace melodeck
