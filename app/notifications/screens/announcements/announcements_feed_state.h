#pragma once

#include "components/screen_state.h"
#include "notifications/domain/announcement.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

// What the announcement cards show and do, for the inbox feed and the home carousel: one map
// per announcement (its texts as the service sent them, for plain-text drawing) and the
// seen, dismiss, open and read-more operations, each for the account the list was shown for.
class AnnouncementsFeedState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The home carousel's items (not dismissed from the home) instead of all.
    Q_PROPERTY(bool homeItems MEMBER m_homeItems NOTIFY changed)
    // Each { id, kind, kindLabel, kindGlyph ("general", "feature", "maintenance"), title,
    // body, imageUrl, hasImage, ctaLabel, showsCta, hasAction, seen, pinned }.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // The announcement the feed is to bring into view, or -1.
    Q_PROPERTY(qint64 readingTarget READ readingTarget NOTIFY changed)
public:
    explicit AnnouncementsFeedState(QObject *parent = nullptr);
    ~AnnouncementsFeedState() override;

    QVariantList items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    bool isLoading() const;
    bool isRefreshing() const;
    bool hasError() const;
    QString errorMessage() const;
    qint64 readingTarget() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void markSeen(qint64 id);
    // After the user confirmed; a refusal shows the toast while the feed is shown.
    Q_INVOKABLE void dismiss(qint64 id);
    // The carousel's dismissal: without a question.
    Q_INVOKABLE void dismissHome(qint64 id);
    Q_INVOKABLE bool contains(qint64 id) const;
    Q_INVOKABLE void openAction(qint64 id);
    // The carousel's read more: the announcement's full text in the inbox.
    Q_INVOKABLE void readMore(qint64 id);
    // The feed brought the target into view.
    Q_INVOKABLE void clearReadingTarget(qint64 id);

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT update(); }
    void update();
    std::optional<Announcement> find(qint64 id) const;
    std::optional<qint64> userId() const;

    QVariantList m_items;
    bool m_homeItems = false;
};

} // namespace melodeck
