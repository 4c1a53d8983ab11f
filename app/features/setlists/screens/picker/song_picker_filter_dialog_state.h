#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/setlists/domain/song_picker_filter_selection.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class ProviderContainer;

// The song picker's filter dialog: sort field and order, the search scope and a set of tags
// with suggestions from the service, asked for 220 ms after the last change of the tag query
// (only the latest answer counts). Reads the same as the songs screens' filter draft, so the
// tag filters control serves both.
class SongPickerFilterDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // A map of SongPickerFilterSelection::toVariant; read once, when the dialog opens.
    Q_PROPERTY(
        QVariantMap initialSelection READ initialSelection WRITE setInitialSelection NOTIFY changed)
    Q_PROPERTY(QString sortBy READ sortBy NOTIFY changed)
    Q_PROPERTY(bool ascending READ ascending NOTIFY changed)
    Q_PROPERTY(bool searchAuthor READ searchAuthor NOTIFY changed)
    Q_PROPERTY(bool searchLyrics READ searchLyrics NOTIFY changed)
    Q_PROPERTY(QStringList selectedTags READ selectedTags NOTIFY changed)
    Q_PROPERTY(QString tagQuery READ tagQuery NOTIFY changed)
    // The visible suggestions: at most 12, none already chosen.
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY changed)
    Q_PROPERTY(bool loadingSuggestions READ loadingSuggestions NOTIFY changed)
    Q_PROPERTY(bool hasSuggestions READ hasSuggestions NOTIFY changed)
public:
    static constexpr auto suggestionDelay = std::chrono::milliseconds(220);
    static constexpr int suggestionLimit = 12;

    explicit SongPickerFilterDialogState(QObject *parent = nullptr);
    ~SongPickerFilterDialogState() override;

    QVariantMap initialSelection() const { return m_initial; }
    void setInitialSelection(const QVariantMap &selection);
    QString sortBy() const { return pickerSortFieldName(m_selection.sortBy); }
    bool ascending() const { return m_selection.sortOrder == ApiSortOrder::asc; }
    bool searchAuthor() const { return m_selection.searchAuthor; }
    bool searchLyrics() const { return m_selection.searchLyrics; }
    QStringList selectedTags() const;
    QString tagQuery() const { return m_tagQuery; }
    QStringList suggestions() const;
    bool loadingSuggestions() const { return m_loading; }
    bool hasSuggestions() const { return !m_suggestions.isEmpty(); }

    // "title" sorts A to Z, the dates newest first.
    Q_INVOKABLE void selectSortBy(const QString &field);
    Q_INVOKABLE void chooseAscending(bool ascending);
    Q_INVOKABLE void toggleAuthor();
    Q_INVOKABLE void toggleLyrics();
    Q_INVOKABLE void setTagQuery(const QString &text);
    Q_INVOKABLE void clearTagQuery() { setTagQuery(QString()); }
    Q_INVOKABLE void selectTag(const QString &tag);
    Q_INVOKABLE void removeTag(const QString &tag);
    Q_INVOKABLE void reset();
    // What "common.apply" returns: last viewed always descending.
    Q_INVOKABLE QVariantMap result() const;

    SongPickerFilterSelection selection() const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void scheduleSuggestions();
    static QCoro::Task<> loadSuggestions(QPointer<SongPickerFilterDialogState> self);

    QVariantMap m_initial;
    SongPickerFilterSelection m_selection;
    QString m_tagQuery;
    QStringList m_suggestions;
    bool m_loading = false;
    qint64 m_request = 0;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace melodeck
