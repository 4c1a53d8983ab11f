#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The cover rules for QML: icon glyphs, colour options and names, selection marks and the
// black-or-white foreground.
class SongbookCovers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString defaultColor READ defaultColor CONSTANT)
    Q_PROPERTY(QString defaultIcon READ defaultIcon CONSTANT)
    Q_PROPERTY(QVariantList iconOptions READ iconOptions CONSTANT)
    Q_PROPERTY(QVariantList colorOptions READ colorOptions CONSTANT)
    Q_PROPERTY(QColor defaultAccent READ defaultAccent CONSTANT)
public:
    explicit SongbookCovers(QObject *parent = nullptr) : QObject(parent) {}

    QString defaultColor() const;
    QString defaultIcon() const;
    // [{ name, glyph, badge }] in picker order.
    QVariantList iconOptions() const;
    // [{ value, nameKey }] in picker order.
    QVariantList colorOptions() const;
    QColor defaultAccent() const;

    // { glyph, badge } of a stored icon name (undefined and unknown names: the music note).
    Q_INVOKABLE QVariantMap icon(const QVariant &name) const;
    Q_INVOKABLE QString iconNameOrDefault(const QVariant &name) const;
    // The stored colour, or the default for none.
    Q_INVOKABLE QString colorOrDefault(const QVariant &value) const;
    Q_INVOKABLE QString colorNameKey(const QString &value) const;
    // { showsImage, mark ("none", "lock", "empty", "check"), selectedFrame }.
    Q_INVOKABLE QVariantMap cardLook(const QVariant &coverImageUrl, bool isSelectionMode,
                                     bool isSelectable, bool isSelected) const;
    Q_INVOKABLE QColor foregroundOn(const QColor &color) const;
};

} // namespace melodeck
