/*
 * Gives QML a single object for the theme: fixed colours and font families are constant
 * properties, and results that depend on input are invokable methods. A binding on a constant
 * property isn't told of changes, so those values have to stay the same while the instance lives.
 * A binding that calls a method runs again when a property it passes in changes, which is how
 * hover or press states reach the colours.
 */
#pragma once

#include "theme/app_palette.h"
#include "theme/linear_gradient_spec.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The dark theme for screens: AppTheme.pageBackground, AppTheme.overlayColor(...).
class ThemeBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppTheme)
    QML_SINGLETON
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor schemeBackground READ schemeBackground CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)
    Q_PROPERTY(QColor inputFill READ inputFill CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor tertiary READ tertiary CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor textPrimary READ textPrimary CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textMuted READ textMuted CONSTANT)
    Q_PROPERTY(QColor teal READ teal CONSTANT)
    Q_PROPERTY(QColor lavender READ lavender CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor liveRed READ liveRed CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString symbolFontFamily READ symbolFontFamily CONSTANT)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
public:
    using QObject::QObject;

    // These getters back the constant properties above. A new colour needs a getter and a
    // Q_PROPERTY line with the same type, or QML can't see it.
    QColor pageBackground() const;
    QColor schemeBackground() const;
    QColor surface() const;
    QColor card() const;
    QColor inputFill() const;
    QColor divider() const;
    QColor outline() const;
    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor error() const;
    QColor textPrimary() const;
    QColor textSecondary() const;
    QColor textMuted() const;
    // The five accent colours are defined inline, which is why this header includes app_palette.h
    // itself.
    QColor teal() const { return QColor::fromRgba(AppPalette::teal); }
    QColor lavender() const { return QColor::fromRgba(AppPalette::lavender); }
    QColor amber() const { return QColor::fromRgba(AppPalette::amber); }
    QColor pink() const { return QColor::fromRgba(AppPalette::pink); }
    QColor liveRed() const { return QColor::fromRgba(AppPalette::liveRed); }
    QString fontFamily() const;
    QString symbolFontFamily() const;
    QString iconFontFamily() const;

    // Holds no pointer state of its own: the caller passes the current flags each time, as in
    // overlayColor(area.pressed, area.containsMouse, item.activeFocus).
    Q_INVOKABLE QColor overlayColor(bool pressed, bool hovered, bool focused) const;
    Q_INVOKABLE QColor withOpacity(const QColor &color, double opacity) const;
    Q_INVOKABLE QColor lerp(const QColor &a, const QColor &b, double t) const;
    // A JavaScript array reaches C++ as a QVariantList, so the colours are taken in that form and
    // converted one by one.
    Q_INVOKABLE QColor maxContrast(const QVariantList &colors) const;
    Q_INVOKABLE QColor hexToColor(const QString &text) const;
    // The gradient type is written with its namespace because moc records the name as text, and
    // QML looks the type up by it.
    Q_INVOKABLE melodeck::LinearGradientSpec songbookGradient(const QString &coverColor) const;
    Q_INVOKABLE melodeck::LinearGradientSpec avatarGradient(const QString &themeValue) const;
    Q_INVOKABLE QColor avatarForeground(const QString &themeValue) const;
    // All three arguments are required; pass an empty string when there is no e-mail.
    Q_INVOKABLE QString avatarInitials(const QString &firstName, const QString &lastName,
                                       const QString &email) const;
};

} // namespace melodeck
