#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Which of the chosen songs that a set already holds go in once more: every one ticked at
// first; with nothing else chosen, confirming needs one tick.
class DuplicateSetlistSongsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // { id, title, author } per song, in the order chosen.
    Q_PROPERTY(QVariantList songs READ songs WRITE setSongs NOTIFY changed)
    Q_PROPERTY(bool allowEmptySelection MEMBER m_allowEmpty NOTIFY changed)
    // The checklist's options: { value, title, subtitle, selected }.
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
public:
    explicit DuplicateSetlistSongsState(QObject *parent = nullptr) : QObject(parent) {}

    QVariantList songs() const { return m_songs; }
    void setSongs(const QVariantList &songs);
    QVariantList options() const;
    bool canConfirm() const { return m_allowEmpty || !m_selected.isEmpty(); }

    Q_INVOKABLE void toggle(const QVariant &songId);
    // The ticked ids, a copy.
    Q_INVOKABLE QVariantList result() const;

Q_SIGNALS:
    void changed();

private:
    QVariantList m_songs;
    QList<qint64> m_selected;
    bool m_allowEmpty = false;
};

} // namespace melodeck
