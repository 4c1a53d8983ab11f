#pragma once

#include "features/viewer/song_preview_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The controls of the text settings, each changing one thing of the shown state.
namespace TextSettingControlKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(TextSettingControl)

enum TextSettingControl {
    FontSize,
    UppercaseLyrics,
    DimLyrics,
    ShowInColumns,
    AlignCenter,
    ChordSize,
    ChordColorHue,
    WhiteChords,
    ChordOpacity,
    ShowChords,
    DiagramZoom,
    GuitarVariant,
};
Q_ENUM_NS(TextSettingControl)
} // namespace TextSettingControlKind

using TextSettingControl = TextSettingControlKind::TextSettingControl;

namespace TextSettingsRules {

// The chord size relative to the lyric size: "90%", "108%", "126%" or "144%" (unknown
// levels read as 1).
QString chordSizeLabel(int level);
// "100%" for a zoom of 1.0.
QString diagramZoomLabel(double zoom);
// The section tab a form opens on: diagrams while the viewer shows chord diagrams.
int initialTab(bool showsChordDiagrams);

// The state after one control reported `value`.
SongPreviewState changed(const SongPreviewState &state, TextSettingControl control,
                         const QVariant &value);
// The values the text settings show, by the names the panels use.
QVariantMap shownValues(const SongPreviewState &state);

} // namespace TextSettingsRules

// The labels of the text settings for QML.
class TextSettingsMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString chordSizeLabel(int level) const
    {
        return TextSettingsRules::chordSizeLabel(level);
    }
    Q_INVOKABLE QString diagramZoomLabel(double zoom) const
    {
        return TextSettingsRules::diagramZoomLabel(zoom);
    }
};

} // namespace melodeck
