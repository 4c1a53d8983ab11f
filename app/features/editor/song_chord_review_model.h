#pragma once

#include "models/api/song_chord_validation.h"
#include "models/api/song_notation.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What the chord review of an imported song lists: the issues still to look at, one
// summary line for those a notation choice settles, and the undecided segments.
class SongChordReviewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant chordValidation READ chordValidationValue WRITE setChordValidationValue
                   NOTIFY changed)
    Q_PROPERTY(QVariantList segments READ segmentsValue WRITE setSegmentsValue NOTIFY changed)
    Q_PROPERTY(bool importMode MEMBER m_importMode NOTIFY changed)
    Q_PROPERTY(bool hasSegmentBuilder MEMBER m_hasSegmentBuilder NOTIFY changed)
    // Maps: key, token, code, explanationKey, candidates.
    Q_PROPERTY(QVariantList issues READ issues NOTIFY changed)
    Q_PROPERTY(bool showsSummary READ showsSummary NOTIFY changed)
    // Maps: segmentIndex, segment.
    Q_PROPERTY(QVariantList listedSegments READ listedSegments NOTIFY changed)
public:
    explicit SongChordReviewModel(QObject *parent = nullptr);

    QVariant chordValidationValue() const;
    void setChordValidationValue(const QVariant &value);
    QVariantList segmentsValue() const;
    void setSegmentsValue(const QVariantList &segments);
    void setInputs(std::optional<SongChordValidation> validation,
                   QList<SongNotationSegment> segments, bool importMode, bool hasSegmentBuilder);

    QVariantList issues() const;
    bool showsSummary() const;
    QVariantList listedSegments() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<SongChordValidation> m_validation;
    QList<SongNotationSegment> m_segments;
    bool m_importMode = false;
    bool m_hasSegmentBuilder = false;
};

} // namespace melodeck
