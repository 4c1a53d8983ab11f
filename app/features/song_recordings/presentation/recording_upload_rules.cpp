/*
 * Computes the upload card's position, its look for a status and its progress text, from the
 * arguments alone.
 */
#include "features/song_recordings/presentation/recording_upload_rules.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck::RecordingUploadRules {

namespace {
// Glyphs of the icon font.
constexpr int kUploadingIcon = 0xE1AE;  // cloud with an arrow up
constexpr int kProcessingIcon = 0xE2B8; // hourglass
constexpr int kSuccessIcon = 0xE182;    // check, as the recorder's save button
constexpr int kFailureIcon = 0xE4E2;    // warning circle
} // namespace

Placement placement(double screenWidth, double bottomPadding, double bottomInset, bool canGoBack)
{
    Placement placed;
    placed.compact = screenWidth < 600;
    if (!placed.compact)
        return placed;
    // With a padding of 20, an inset of 34 and no way back, this gives 34 + 64 + 12 = 110.
    placed.bottom = std::max(bottomPadding, bottomInset) + (canGoBack ? 0 : 64) + 12;
    placed.right = 12;
    placed.width = screenWidth - 24;
    return placed;
}

Look look(SongRecordingUploadStatus status)
{
    switch (status) {
    case SongRecordingUploadStatus::uploading:
        return {QColor(0xFF6C63FFu), u"song_recording.upload_uploading"_s, kUploadingIcon};
    case SongRecordingUploadStatus::processing:
        return {QColor(0xFF6C63FFu), u"song_recording.upload_processing"_s, kProcessingIcon};
    case SongRecordingUploadStatus::succeeded:
        return {QColor(0xFF4ADE80u), u"song_recording.upload_success"_s, kSuccessIcon};
    // Failure shares the final return, which also covers a value outside the enum. Without a
    // default label, compilers can warn when a new status is not handled.
    case SongRecordingUploadStatus::failed:
        break;
    }
    return {QColor(0xFFFF5555u), u"song_recording.upload_failed"_s, kFailureIcon};
}

QString percentText(double progress)
{
    // NaN is replaced first because clamp would let it through, and lround has no defined result
    // for it. Rounding means 0.996 already reads "100%".
    const double clamped = std::clamp(std::isnan(progress) ? 0.0 : progress, 0.0, 1.0);
    return QString::number(std::lround(clamped * 100)) + u'%';
}

} // namespace melodeck::RecordingUploadRules
