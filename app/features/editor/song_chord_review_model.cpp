/*
 * Holds the inputs of the chord review and derives its lists anew at each read, with nothing
 * cached. The setters here emit the one changed signal that all properties share, so bindings
 * reread everything after a change. The same coverage rule decides whether an issue is listed or
 * counts towards the summary.
 */
#include "features/editor/song_chord_review_model.h"

#include "features/editor/song_chord_review_rules.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongChordReviewModel::SongChordReviewModel(QObject *parent) : QObject(parent) {}

QVariant SongChordReviewModel::chordValidationValue() const
{
    return m_validation ? QVariant::fromValue(*m_validation) : QVariant();
}

void SongChordReviewModel::setChordValidationValue(const QVariant &value)
{
    // An invalid variant, or one of another type, clears the validation, which empties the issue
    // list and hides the summary.
    m_validation = value.canConvert<SongChordValidation>() && value.isValid()
                       ? std::optional<SongChordValidation>(value.value<SongChordValidation>())
                       : std::nullopt;
    emit changed();
}

QVariantList SongChordReviewModel::segmentsValue() const
{
    QVariantList list;
    for (const SongNotationSegment &segment : m_segments)
        list.append(QVariant::fromValue(segment));
    return list;
}

void SongChordReviewModel::setSegmentsValue(const QVariantList &segments)
{
    m_segments.clear();
    for (const QVariant &segment : segments) {
        // Values of other types are dropped, so segmentsValue may return fewer entries than were
        // set.
        if (segment.canConvert<SongNotationSegment>())
            m_segments.append(segment.value<SongNotationSegment>());
    }
    emit changed();
}

void SongChordReviewModel::setInputs(std::optional<SongChordValidation> validation,
                                     QList<SongNotationSegment> segments, bool importMode,
                                     bool hasSegmentBuilder)
{
    m_validation = std::move(validation);
    m_segments = std::move(segments);
    m_importMode = importMode;
    m_hasSegmentBuilder = hasSegmentBuilder;
    // Emitted once, after all four inputs are in place, so bindings never see new issues combined
    // with old segments.
    emit changed();
}

QVariantList SongChordReviewModel::issues() const
{
    QVariantList list;
    if (!m_validation)
        return list;
    for (const SongChordIssue &issue : m_validation->issues()) {
        if (coveredByNotationChoice(issue, m_segments, m_importMode, m_hasSegmentBuilder))
            continue;
        // Joins code, token index and token, leaving absent parts empty: UNKNOWN_CHORD|4|Hx, or
        // UNKNOWN_CHORD||Hx without an index. Issues equal in all three parts share a key.
        const QString key =
            issue.code() + u'|' +
            (issue.tokenIndex() ? QString::number(*issue.tokenIndex()) : QString()) + u'|' +
            issue.token().value_or(QString());
        list.append(QVariantMap{{u"key"_s, key},
                                {u"token"_s, issue.token().value_or(QString())},
                                {u"code"_s, issue.code()},
                                {u"explanationKey"_s, chordIssueExplanationKey(issue)},
                                {u"candidates"_s, issue.candidates()}});
    }
    return list;
}

bool SongChordReviewModel::showsSummary() const
{
    if (!m_validation)
        return false;
    for (const SongChordIssue &issue : m_validation->issues()) {
        // Must stay the same test, with the same arguments, as in issues(); otherwise an issue
        // could vanish from both places or show in both.
        if (coveredByNotationChoice(issue, m_segments, m_importMode, m_hasSegmentBuilder))
            return true;
    }
    return false;
}

QVariantList SongChordReviewModel::listedSegments() const
{
    QVariantList list;
    for (const SongNotationSegment &segment : m_segments) {
        if (!isUnresolvedSegment(segment))
            continue;
        // The index is the segment's own, not its position in this list, since settled segments
        // are skipped and positions shift.
        list.append(QVariantMap{{u"segmentIndex"_s, segment.segmentIndex()},
                                {u"segment"_s, QVariant::fromValue(segment)}});
    }
    return list;
}

} // namespace melodeck
