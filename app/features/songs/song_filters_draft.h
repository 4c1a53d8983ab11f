#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/library/all_songs_state.h"

#include <QCoroTask>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

// The tags to suggest: the loaded suggestions in order, without the selected ones (by tag
// key) and, with a query, only those holding it (case-insensitive); at most `limit`.
QStringList visibleTagSuggestions(const QStringList &suggestions, const QStringList &selected,
                                  const QString &query, int limit);

// The working copy of the library's sort, search options and tag filters while the filters
// popover (workspace) or dialog (compact screen) is open. Tag suggestions are asked of the
// service 220 ms after the last change of the tag query; only the latest answer counts.
class SongFiltersDraft : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // 10 in the popover, 12 in the dialog.
    Q_PROPERTY(int suggestionLimit MEMBER m_limit NOTIFY changed)
    // The popover asks again after a tag is picked; the dialog filters what it has.
    Q_PROPERTY(bool fetchAfterSelect MEMBER m_fetchAfterSelect NOTIFY changed)
    Q_PROPERTY(QString sortField READ sortField NOTIFY changed)
    Q_PROPERTY(bool ascending READ ascending NOTIFY changed)
    Q_PROPERTY(bool searchAuthor READ searchAuthor NOTIFY changed)
    Q_PROPERTY(bool searchLyrics READ searchLyrics NOTIFY changed)
    Q_PROPERTY(QStringList selectedTags READ selectedTags NOTIFY changed)
    Q_PROPERTY(QString tagQuery READ tagQuery NOTIFY changed)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY changed)
    Q_PROPERTY(bool loadingSuggestions READ loadingSuggestions NOTIFY changed)
    // Whether any suggestion is known, before the query and the picked tags filter them.
    Q_PROPERTY(bool hasSuggestions READ hasSuggestions NOTIFY changed)
public:
    static constexpr auto suggestionDelay = std::chrono::milliseconds(220);

    explicit SongFiltersDraft(QObject *parent = nullptr);
    ~SongFiltersDraft() override;

    QString sortField() const;
    bool ascending() const { return m_sortOrder == SongSortOrder::asc; }
    bool searchAuthor() const { return m_searchAuthor; }
    bool searchLyrics() const { return m_searchLyrics; }
    QStringList selectedTags() const;
    QString tagQuery() const { return m_tagQuery; }
    QStringList suggestions() const;
    bool loadingSuggestions() const { return m_loading; }
    bool hasSuggestions() const { return !m_suggestions.isEmpty(); }

    // Takes the library's current choices and the tags of the songs listed now.
    Q_INVOKABLE void open(const QStringList &knownTags, const QVariant &organizationId);
    // "lastViewed", "dateCreated" or "title"; each brings its natural order.
    Q_INVOKABLE void chooseSortField(const QString &field);
    Q_INVOKABLE void chooseAscending(bool ascending);
    Q_INVOKABLE void toggleAuthor();
    Q_INVOKABLE void toggleLyrics();
    Q_INVOKABLE void setTagQuery(const QString &text);
    Q_INVOKABLE void selectTag(const QString &tag);
    Q_INVOKABLE void removeTag(const QString &tag);
    Q_INVOKABLE void reset();
    // Hands the working copy to the library.
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void scheduleSuggestions();
    QCoro::Task<> loadSuggestions();

    int m_limit = 10;
    bool m_fetchAfterSelect = true;
    AllSongsSearchSortField m_sortField = AllSongsSearchSortField::lastViewed;
    SongSortOrder m_sortOrder = SongSortOrder::desc;
    bool m_searchAuthor = false;
    bool m_searchLyrics = false;
    QStringList m_selectedTags;
    QStringList m_initialTags;
    QStringList m_knownTags;
    std::optional<qint64> m_organizationId;
    QString m_tagQuery;
    QStringList m_suggestions;
    // The query of the service's last answer, kept until the panel opens again.
    std::optional<QString> m_answeredQuery;
    bool m_loading = false;
    qint64 m_request = 0;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace melodeck
