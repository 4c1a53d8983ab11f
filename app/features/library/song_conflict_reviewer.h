#pragma once

#include "features/library/song_conflict_review.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// One comparison the reviewer asked its view to show: the view opens the dialog on
// `differences` and hands back the route; the route's result true means overwrite.
class SongConflictReviewRequest : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList differences READ differences CONSTANT)
public:
    SongConflictReviewRequest(QVariantList differences, QObject *parent);

    QVariantList differences() const { return m_differences; }
    // The route: an object with the signal `finished(result)`; null when none opened.
    Q_INVOKABLE void attach(QObject *route);
    // Waits for the route; false unless it closed with true.
    QCoro::Task<bool> answer();

Q_SIGNALS:
    void answered();

private Q_SLOTS:
    void routeFinished(const QVariant &result);
    void routeDestroyed();

private:
    QVariantList m_differences;
    bool m_answered = false;
    bool m_overwrite = false;
};

// The conflict review of a view that saves songs: the view's state holder passes it to
// saveSongWithConflictReview; SongConflictReview.qml opens the dialog for each request.
class SongConflictReviewer : public QObject, public SongConflictReviewPresenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *caller READ caller WRITE setCaller NOTIFY callerChanged)
public:
    using QObject::QObject;

    QQuickItem *caller() const { return m_caller; }
    void setCaller(QQuickItem *caller);

    bool callerShown() const override;
    QCoro::Task<bool> review(QList<SongConflictDifference> differences) override;

    // Each difference as the dialog shows it: field, label, current and draft texts.
    static QVariantList differencesForView(const QList<SongConflictDifference> &differences);

Q_SIGNALS:
    void callerChanged();
    void reviewRequested(melodeck::SongConflictReviewRequest *request);

private:
    QPointer<QQuickItem> m_caller;
};

} // namespace melodeck
