#pragma once

#include "registry/subscription.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;
class SongResponse;

// A song as the song tile reads it: id, title, alternativeTitle, author, originalKey,
// toneRangeLow, toneRangeHigh, tags and organizationId (null for a personal song).
QVariantMap songTileData(const SongResponse &song);

// The song list rules for the QML controls. `revision` moves on when what the texts depend
// on changes (chord catalogue, notation, organisation list), so bindings that read it follow.
class SongListTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit SongListTexts(QObject *parent = nullptr);

    int revision() const;

    Q_INVOKABLE QString chapterLabel(const QString &title) const;
    Q_INVOKABLE QString tagPreview(const QStringList &tags) const;
    Q_INVOKABLE QString toneRange(const QVariant &low, const QVariant &high) const;
    Q_INVOKABLE QString relativeDate(const QDateTime &date) const;
    // The key in the user's notation; empty stays empty.
    Q_INVOKABLE QString formatKey(const QString &key) const;
    // The organisation's name from the user's list; empty while it is loading or failed, or
    // when the list does not hold it.
    Q_INVOKABLE QString organizationName(const QVariant &organizationId) const;
    // The metadata line of a tile: { author, key, toneRange, tags }, each empty when absent.
    Q_INVOKABLE QVariantMap tileMetadata(const QVariantMap &song, const QVariant &author,
                                         const QVariant &displayKey) const;
    // { shown, actions: [{ id, label, labelKey, color, enabled }] } of the selection bar.
    Q_INVOKABLE QVariantMap selectionBar(const QVariantMap &input) const;
    // Whether a deleted song's tile this wide takes its wide form.
    Q_INVOKABLE bool deletedTileIsWide(bool allowWideLayout, qreal width) const;

Q_SIGNALS:
    void revisionChanged();

private:
    ProviderContainer *container() const;

    mutable QPointer<ProviderContainer> m_container;
    mutable Subscription m_catalog;
    mutable Subscription m_notation;
    mutable Subscription m_organizations;
    int m_revision = 0;
};

} // namespace melodeck
