/*
 * Offers the text roles to QML as a singleton: fixed styles are constant properties, and styles
 * that depend on a colour, size or flag are invokable methods. QML creates the instance through
 * the inherited QObject constructor. CONSTANT tells bindings not to watch for changes, so a getter
 * has to return the same style for as long as the instance lives. A style read here can be passed
 * to with() to get an altered copy.
 */
#pragma once

#include "theme/text_style.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The role text styles for screens: AppText { textStyle: AppTextStyles.labelMedium }.
class TextStylesBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppTextStyles)
    QML_SINGLETON
    Q_PROPERTY(melodeck::TextStyle displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(melodeck::TextStyle displayMedium READ displayMedium CONSTANT)
    Q_PROPERTY(melodeck::TextStyle titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(melodeck::TextStyle titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(melodeck::TextStyle titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(melodeck::TextStyle bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(melodeck::TextStyle bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(melodeck::TextStyle bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(melodeck::TextStyle labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(melodeck::TextStyle labelMedium READ labelMedium CONSTANT)
    Q_PROPERTY(melodeck::TextStyle labelSmall READ labelSmall CONSTANT)
    Q_PROPERTY(melodeck::TextStyle button READ button CONSTANT)
    Q_PROPERTY(melodeck::TextStyle compactButton READ compactButton CONSTANT)
    Q_PROPERTY(melodeck::TextStyle sectionLabel READ sectionLabel CONSTANT)
    Q_PROPERTY(melodeck::TextStyle formLabel READ formLabel CONSTANT)
    Q_PROPERTY(melodeck::TextStyle settingsTileDescription READ settingsTileDescription CONSTANT)
public:
    using QObject::QObject;

    // The getters down to settingsTileDescription back the properties above; a new role needs both
    // a getter and a Q_PROPERTY line before QML can read it.
    TextStyle displayLarge() const;
    TextStyle displayMedium() const;
    TextStyle titleLarge() const;
    TextStyle titleMedium() const;
    TextStyle titleSmall() const;
    TextStyle bodyLarge() const;
    TextStyle bodyMedium() const;
    TextStyle bodySmall() const;
    TextStyle labelLarge() const;
    TextStyle labelMedium() const;
    TextStyle labelSmall() const;
    TextStyle button() const;
    TextStyle compactButton() const;
    TextStyle sectionLabel() const;
    TextStyle formLabel() const;
    TextStyle settingsTileDescription() const;

    // QML may leave out both arguments: the default colour is an invalid QColor, which a TextStyle
    // treats as inherited. The return type carries its namespace because moc records type names as
    // they are written.
    Q_INVOKABLE melodeck::TextStyle metadata(const QColor &color = {}, bool compact = false) const;
    Q_INVOKABLE melodeck::TextStyle songPreviewSection(const QColor &color) const;
    Q_INVOKABLE melodeck::TextStyle songPreviewChord(const QColor &color, double fontSize) const;
    // A call from QML with three arguments gets withChords as true.
    Q_INVOKABLE melodeck::TextStyle songPreviewLyric(const QColor &color, bool emphasized,
                                                     double fontSize, bool withChords = true) const;
    // The style with some properties replaced: { size: 13, weight: 900, color: ..., ... }.
    Q_INVOKABLE melodeck::TextStyle with(const melodeck::TextStyle &style,
                                         const QVariantMap &changes) const;
};

} // namespace melodeck
