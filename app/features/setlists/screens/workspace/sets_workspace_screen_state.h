#pragma once

#include "features/setlists/screens/sets/sets_screen_state.h"
#include "features/setlists/screens/workspace/sets_board.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The large layout's board of set lists: the upcoming, unscheduled and past sections of one
// scope, a title search and a date filter, selection with the bulk delete, and the one set
// list whose detail page stands over the board. Like the phone's list it keeps no set lists:
// the board is cut from the collection on every change.
class SetsWorkspaceScreenState : public SetsScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The record of `pendingSetlistId` when the caller has it (a QVariant holding a
    // SetlistResponse).
    Q_PROPERTY(QVariant pendingSetlist MEMBER m_pendingSetlist NOTIFY changed)
    Q_PROPERTY(qint64 openSetId READ openSetId NOTIFY changed)
    Q_PROPERTY(QString openSetTitle READ openSetTitle NOTIFY changed)
    Q_PROPERTY(QVariant openSetRecord READ openSetRecord NOTIFY changed)
    // "all", "upcoming" or "past".
    Q_PROPERTY(QString dateFilter READ dateFilter NOTIFY changed)
    Q_PROPERTY(QString dateFilterLabel READ dateFilterLabel NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY changed)
    Q_PROPERTY(int minLengthRemaining READ minLengthRemaining NOTIFY changed)
    // Each { key, titleKey, descriptionKey, icon, past, count, setlists: [{ id, setlist }] }.
    // Told only when what the sections hold changed, so the tiles are not made again for a
    // change of selection or of anything else.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed)
    // "skeleton", "error", "sections", "noResults" or "starter".
    Q_PROPERTY(QString bodyKind READ bodyKind NOTIFY changed)
    Q_PROPERTY(QString contentKey READ contentKey NOTIFY changed)
    Q_PROPERTY(bool showControls READ showControls NOTIFY changed)
public:
    explicit SetsWorkspaceScreenState(QObject *parent = nullptr);

    qint64 openSetId() const { return m_openSetId.value_or(-1); }
    QString openSetTitle() const { return m_openSetTitle.value_or(QString()); }
    QVariant openSetRecord() const;
    QString dateFilter() const { return setWorkspaceDateFilterPreference(m_dateFilter); }
    QString dateFilterLabel() const;
    QString searchText() const { return m_search; }
    QString searchHint() const;
    int minLengthRemaining() const { return setSearchMissingCharacters(m_search); }
    QVariantList sections() const { return m_sections; }
    int visibleCount() const { return m_board.visibleCount; }
    QString bodyKind() const { return m_bodyKind; }
    QString contentKey() const { return m_contentKey; }
    bool showControls() const { return m_showControls; }
    const SetsBoard &board() const { return m_board; }

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch() { setSearchText(QString()); }
    // Stores a changed filter under "sets_filter_date".
    Q_INVOKABLE void setDateFilter(const QString &filter);
    // The date filter menu's options: { value, label, icon }.
    Q_INVOKABLE QVariantList dateFilterOptions() const;
    Q_INVOKABLE void closeSetDetail();
    // The scope menu's answer: -1 personal, an organisation id, or undefined for all. The scope
    // already in force changes nothing.
    Q_INVOKABLE void setOrganizationScope(const QVariant &scope);
    Q_INVOKABLE static int columnsForWidth(qreal width) { return setSectionColumns(width); }

Q_SIGNALS:
    void sectionsChanged();

protected:
    void attached() override;
    void recompute() override;
    void openDetail(qint64 id, const std::optional<SetlistResponse> &summary) override;
    void openExternalSetlist(std::optional<qint64> id) override;
    void handleAccessLoss(const OrganizationAccessLoss &loss) override;
    void resetView() override;
    void longPressInSelectionMode(qint64 id) override;
    void finishDelete(const QList<qint64> &ids, std::exception_ptr failure) override;

private:
    void clearOpenSet();
    QVariantList buildSections() const;

    QVariant m_pendingSetlist;
    std::optional<qint64> m_openSetId;
    std::optional<QString> m_openSetTitle;
    std::optional<SetlistResponse> m_openSetRecord;
    SetWorkspaceDateFilter m_dateFilter = SetWorkspaceDateFilter::all;
    QString m_search;
    SetsBoard m_board;
    QVariantList m_sections;
    QString m_bodyKind = QStringLiteral("skeleton");
    QString m_contentKey = QStringLiteral("loading");
    bool m_showControls = true;
};

} // namespace melodeck
