#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

// The recording controls' rules for QML (module Melodeck.SongRecordings).
class RecordingControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // {usesDisabledColors, fill, foreground}
    Q_INVOKABLE QVariantMap buttonColors(const QColor &color, bool disabled,
                                         bool keepsEnabledLook) const;
    Q_INVOKABLE QString formatDuration(double milliseconds) const;
    // "0:12 – 1:05": the two trim positions of the duration.
    Q_INVOKABLE QString trimRangeText(double durationMs, double startFraction,
                                      double endFraction) const;
    Q_INVOKABLE double seekValue(double positionMs, double durationMs) const;
    Q_INVOKABLE QVariantList resample(const QVariantList &values, int count) const;
    Q_INVOKABLE int barCount(double width) const;
    // {compact, bottom, right, width}
    Q_INVOKABLE QVariantMap uploadPlacement(double screenWidth, double bottomPadding,
                                            double bottomInset, bool canGoBack) const;
    // {color, titleKey, icon} of "uploading", "processing", "succeeded" or "failed".
    Q_INVOKABLE QVariantMap uploadLook(const QString &status) const;
    Q_INVOKABLE QString percentText(double progress) const;
    // The play button's re-enable pop at progress 0..1: 0.94 + 0.06 × easeOutBack.
    Q_INVOKABLE double popScale(double progress) const;
};

} // namespace melodeck
