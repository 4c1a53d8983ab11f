/*
 * Exposes the C++ rules for recording controls to QML, converting arguments and results at the
 * boundary. Numbers arrive as doubles, because JavaScript has no 64-bit integer number, and are
 * cut to whole milliseconds where a rule needs them; structured results leave as maps. The object
 * keeps no state, so the calls may come in any order.
 */
#include "features/song_recordings/presentation/recording_controls.h"

#include "features/song_recordings/domain/recording_time.h"
#include "features/song_recordings/presentation/compact_controls_rules.h"
#include "features/song_recordings/presentation/recording_upload_rules.h"
#include "features/song_recordings/presentation/upload_job_view.h"

#include <QEasingCurve>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
// The fraction of a millisecond is dropped before scaling: 1234.9 becomes 1,234,000 microseconds,
// not 1,234,900.
Microseconds durationOf(double milliseconds)
{
    return Microseconds(qint64(milliseconds) * 1000);
}
} // namespace

QVariantMap RecordingControls::buttonColors(const QColor &color, bool disabled,
                                            bool keepsEnabledLook) const
{
    const auto colors = CompactControlsRules::buttonColors(color, disabled, keepsEnabledLook);
    // QML reads these entries by name, so a renamed key shows up there as undefined at run time
    // and not as a build error.
    return {{u"usesDisabledColors"_s, colors.usesDisabledColors},
            {u"fill"_s, colors.fill},
            {u"foreground"_s, colors.foreground}};
}

QString RecordingControls::formatDuration(double milliseconds) const
{
    return formatRecordingDuration(Milliseconds(qint64(milliseconds)));
}

// Both ends are computed from the same converted duration, so they cannot differ by rounding of
// the length.
QString RecordingControls::trimRangeText(double durationMs, double startFraction,
                                         double endFraction) const
{
    const Microseconds duration = durationOf(durationMs);
    return formatRecordingDuration(trimPosition(duration, startFraction)) + u" – "_s +
           formatRecordingDuration(trimPosition(duration, endFraction));
}

double RecordingControls::seekValue(double positionMs, double durationMs) const
{
    return CompactControlsRules::seekValue(qint64(positionMs), qint64(durationMs));
}

QVariantList RecordingControls::resample(const QVariantList &values, int count) const
{
    QList<double> numbers;
    numbers.reserve(values.size());
    // A value that does not convert to a number counts as 0 and keeps its slot, so the bars after
    // it do not shift.
    for (const QVariant &value : values)
        numbers.append(value.toDouble());
    QVariantList bars;
    for (const double bar : CompactControlsRules::resample(numbers, count))
        bars.append(bar);
    return bars;
}

int RecordingControls::barCount(double width) const
{
    return CompactControlsRules::barCount(width);
}

QVariantMap RecordingControls::uploadPlacement(double screenWidth, double bottomPadding,
                                               double bottomInset, bool canGoBack) const
{
    const auto placed =
        RecordingUploadRules::placement(screenWidth, bottomPadding, bottomInset, canGoBack);
    return {{u"compact"_s, placed.compact},
            {u"bottom"_s, placed.bottom},
            {u"right"_s, placed.right},
            {u"width"_s, placed.width}};
}

QVariantMap RecordingControls::uploadLook(const QString &status) const
{
    const auto look = RecordingUploadRules::look(uploadStatusFromName(status));
    return {{u"color"_s, look.color}, {u"titleKey"_s, look.titleKey}, {u"icon"_s, look.icon}};
}

// The curve overshoots before it settles: progress 0 gives 0.94, 0.5 gives about 1.005 and 1 gives
// 1.0, so the button briefly grows past its full size.
double RecordingControls::popScale(double progress) const
{
    static const QEasingCurve back(QEasingCurve::OutBack);
    return 0.94 + 0.06 * back.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

QString RecordingControls::percentText(double progress) const
{
    return RecordingUploadRules::percentText(progress);
}

} // namespace melodeck
