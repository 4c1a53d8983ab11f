#include "features/library/song_conflict_reviewer.h"

#include "localization/translator.h"

#include <QCoroSignal>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace melodeck {

SongConflictReviewRequest::SongConflictReviewRequest(QVariantList differences, QObject *parent)
    : QObject(parent), m_differences(std::move(differences))
{
}

void SongConflictReviewRequest::attach(QObject *route)
{
    if (!route) {
        routeDestroyed();
        return;
    }
    connect(route, SIGNAL(finished(QVariant)), this, SLOT(routeFinished(QVariant)));
    connect(route, &QObject::destroyed, this, &SongConflictReviewRequest::routeDestroyed);
}

void SongConflictReviewRequest::routeFinished(const QVariant &result)
{
    if (m_answered)
        return;
    m_answered = true;
    m_overwrite = result.typeId() == QMetaType::Bool && result.toBool();
    // The save goes on from the next turn, not from inside the route's own signal.
    QMetaObject::invokeMethod(this, &SongConflictReviewRequest::answered, Qt::QueuedConnection);
}

void SongConflictReviewRequest::routeDestroyed()
{
    routeFinished(QVariant());
}

QCoro::Task<bool> SongConflictReviewRequest::answer()
{
    if (!m_answered)
        co_await qCoro(this, &SongConflictReviewRequest::answered);
    co_return m_overwrite;
}

void SongConflictReviewer::setCaller(QQuickItem *caller)
{
    if (m_caller == caller)
        return;
    m_caller = caller;
    Q_EMIT callerChanged();
}

bool SongConflictReviewer::callerShown() const
{
    return m_caller && m_caller->window() && m_caller->window()->isVisible();
}

QCoro::Task<bool> SongConflictReviewer::review(QList<SongConflictDifference> differences)
{
    QPointer<SongConflictReviewer> self(this);
    auto *request = new SongConflictReviewRequest(differencesForView(differences), this);
    QPointer<SongConflictReviewRequest> guard(request);
    Q_EMIT reviewRequested(request);
    if (!guard)
        co_return false;
    const bool overwrite = co_await request->answer();
    if (guard)
        request->deleteLater();
    co_return overwrite &&self;
}

QVariantList
SongConflictReviewer::differencesForView(const QList<SongConflictDifference> &differences)
{
    QVariantList rows;
    for (const SongConflictDifference &difference : differences) {
        rows.append(QVariantMap{
            {u"field"_s, difference.field},
            {u"label"_s, Tr::t(songConflictFieldLabelKey(difference.field))},
            {u"current"_s, songConflictValueText(difference.current)},
            {u"draft"_s, songConflictValueText(difference.draft)},
        });
    }
    return rows;
}

} // namespace melodeck
