#pragma once

#include "admin_announcement_dialog_host.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "registry/subscription.h"

#include <QDateTime>
#include <QSet>
#include <QVariantList>

#include <nlohmann/json.hpp>

namespace melodeck {

// The editor of one announcement (or a new one): its fields, the automatic slug, the user
// audience, and saving (validation, a create or only what differs from what the service holds,
// a test to administrators after it) and stopping a test. The English copy only; the service
// translates the rest.
class AdminAnnouncementEditorDialogState : public AdminAnnouncementDialogHost
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the card map of the announcement (undefined for a new one) and the admin id.
    Q_PROPERTY(QVariant announcement READ announcement WRITE setAnnouncement NOTIFY changed)
    Q_PROPERTY(qint64 adminUserId MEMBER m_adminUserId NOTIFY changed)

    Q_PROPERTY(bool authorized READ authorized NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QVariant item READ itemCard NOTIFY changed)
    Q_PROPERTY(QString section READ section NOTIFY changed)
    Q_PROPERTY(bool showTestTab READ showTestTab NOTIFY changed)
    Q_PROPERTY(bool testRunning READ testRunning NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString body MEMBER m_body NOTIFY changed)
    Q_PROPERTY(QString ctaLabel MEMBER m_ctaLabel NOTIFY changed)
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(QString actionType MEMBER m_actionType NOTIFY changed)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY changed)
    Q_PROPERTY(QString screen MEMBER m_screen NOTIFY changed)
    Q_PROPERTY(bool showButton MEMBER m_showButton NOTIFY changed)
    Q_PROPERTY(QString imageUrl MEMBER m_imageUrl NOTIFY changed)
    Q_PROPERTY(QDateTime startsAt READ startsAt WRITE setStartsAt NOTIFY changed)
    Q_PROPERTY(QVariant endsAt READ endsAt WRITE setEndsAt NOTIFY changed)
    Q_PROPERTY(QVariant pushAt READ pushAt WRITE setPushAt NOTIFY changed)
    Q_PROPERTY(QVariant createdAfter READ createdAfter WRITE setCreatedAfter NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY changed)
    Q_PROPERTY(bool pinned MEMBER m_pinned NOTIFY changed)
    Q_PROPERTY(int priority MEMBER m_priority NOTIFY changed)
    // The segment of the priority: -1, 0 or 1.
    Q_PROPERTY(int prioritySegment READ prioritySegment NOTIFY changed)
    Q_PROPERTY(bool targetUsers READ targetUsers NOTIFY changed)
    Q_PROPERTY(bool testPush MEMBER m_testPush NOTIFY changed)
    // [{id, email, firstName, lastName, active, name}] in the order added.
    Q_PROPERTY(QVariantList audienceUsers READ audienceUsers NOTIFY changed)
    Q_PROPERTY(QVariantList invalidAudienceUserIds READ invalidAudienceUserIds NOTIFY changed)
    Q_PROPERTY(bool showEnabledSwitch READ showEnabledSwitch NOTIFY changed)
    Q_PROPERTY(QString detailsText READ detailsText NOTIFY changed)
public:
    enum class Section { content, schedule, settings, test };

    explicit AdminAnnouncementEditorDialogState(QObject *parent = nullptr);

    QVariant announcement() const { return m_announcement; }
    void setAnnouncement(const QVariant &announcement);
    bool authorized() const { return adminId() == m_adminUserId; }
    bool isNew() const { return !m_opened.has_value(); }
    QVariant itemCard() const;
    const std::optional<AdminAnnouncement> &item() const { return m_item; }
    QString section() const;
    Section sectionValue() const { return m_section; }
    bool showTestTab() const { return !m_item || !m_item->enabled; }
    bool testRunning() const { return m_item && m_item->testRunning(); }
    bool saving() const { return m_saving; }
    QString errorText() const { return m_errorText; }
    QString slug() const { return m_slug; }
    // Typed by the admin: the slug stops following the title for good.
    void setSlug(const QString &slug);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QDateTime startsAt() const { return m_startsAt; }
    void setStartsAt(const QDateTime &time);
    QVariant endsAt() const;
    void setEndsAt(const QVariant &time);
    QVariant pushAt() const;
    void setPushAt(const QVariant &time);
    QVariant createdAfter() const;
    void setCreatedAfter(const QVariant &time);
    int prioritySegment() const { return m_priority < 0 ? -1 : m_priority > 0 ? 1 : 0; }
    bool targetUsers() const { return m_targetUsers; }
    QVariantList audienceUsers() const;
    QVariantList invalidAudienceUserIds() const;
    QSet<qint64> invalidAudienceIds() const;
    bool showEnabledSwitch() const { return !m_item || !m_item->testRunning(); }
    QString detailsText() const;
    const QString &slugDateSuffix() const { return m_slugDateSuffix; }

    Q_INVOKABLE void changeSection(const QString &section);
    Q_INVOKABLE void setUserTargeting(bool value);
    Q_INVOKABLE void addAudienceUser(const QVariantMap &user);
    Q_INVOKABLE void removeAudienceUser(qint64 id);
    Q_INVOKABLE void removeInvalidAudienceUsers();
    // The primary button: a test with `testPush` in the test section, else a plain save.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void stopTest();
    Q_INVOKABLE void clearError();
    // The form's validators: a message, or an empty text when the value passes.
    Q_INVOKABLE static QString required(const QString &text);
    Q_INVOKABLE static QString urlValidator(const QString &text);

    // The request body: every key, null where it has no value.
    nlohmann::ordered_json input() const;
    // The first failing check across the sections: its message and where to mend it.
    std::optional<std::pair<QString, Section>> validateInput() const;
    const std::optional<nlohmann::ordered_json> &savedInput() const { return m_savedInput; }
    QCoro::Task<> save(std::optional<bool> testPush);
    QCoro::Task<> runStopTest();
    QCoro::Task<> runSetUserTargeting(bool value);

Q_SIGNALS:
    void changed();
    // The dialog closes with `result`.
    void closeRequested(bool result);
    // The fields of the current section are to be checked; the first failing one shown.
    void validationFailed();
    void scrollToTop();
    void focusCleared();

protected:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }

private:
    void open(const std::optional<AdminAnnouncement> &announcement);
    void updateAutoSlug();
    void setSection(Section section);
    void applyFailure(std::exception_ptr error, bool test);
    void stopSaving(const AliveGuard &life);
    Section messageSection() const;

    QVariant m_announcement;
    std::optional<AdminAnnouncement> m_opened;
    std::optional<AdminAnnouncement> m_item;
    qint64 m_adminUserId = 0;
    QString m_slug;
    QString m_slugDateSuffix;
    bool m_autoSlug = true;
    QString m_title;
    QString m_body;
    QString m_ctaLabel;
    QString m_kind = QStringLiteral("NEWS");
    QString m_actionType = QStringLiteral("none");
    QString m_url;
    QString m_screen = QStringLiteral("library");
    bool m_showButton = false;
    QString m_imageUrl;
    QDateTime m_startsAt;
    std::optional<QDateTime> m_endsAt;
    std::optional<QDateTime> m_pushAt;
    std::optional<QDateTime> m_createdAfter;
    bool m_enabled = false;
    bool m_pinned = false;
    int m_priority = 0;
    bool m_targetUsers = false;
    QList<AdminAnnouncementAudienceUser> m_audience;
    QSet<qint64> m_rejected;
    Section m_section = Section::content;
    bool m_saving = false;
    bool m_testPush = true;
    QString m_errorText;
    std::optional<nlohmann::ordered_json> m_savedInput;
    bool m_initialised = false;
    Subscription m_adminSubscription;
};

// Objects key by key, lists element by element in order.
bool adminJsonDeepEqual(const nlohmann::ordered_json &a, const nlohmann::ordered_json &b);

// The slug a title gives: lower case, "č"/"ć" c, "š" s, "ž" z, "đ" dj, every other run of
// characters outside a–z and 0–9 one "-", none at the ends; "objava" when nothing is left.
QString adminAnnouncementSlugBase(const QString &title);

} // namespace melodeck
