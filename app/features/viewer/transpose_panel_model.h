#pragma once

#include "features/chords/pickers/catalog_bound_object.h"
#include "registry/subscription.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What the transposition panel shows for a song (a song record, or { originalKey,
// content }): the key it is written in (its stored key as typed, else the root of its
// first chord; none without either), the key it is shown in for the given transposition,
// and the user's notation system.
class TransposePanelModel : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant song MEMBER m_song NOTIFY inputsChanged)
    Q_PROPERTY(int transposeSteps MEMBER m_steps NOTIFY inputsChanged)
    Q_PROPERTY(QVariant preferFlats MEMBER m_preferFlats NOTIFY inputsChanged)
    Q_PROPERTY(QVariant transposeTargetKey MEMBER m_targetKey NOTIFY inputsChanged)
    Q_PROPERTY(bool hasBaseKey READ hasBaseKey NOTIFY changed)
    Q_PROPERTY(QString baseKey READ baseKey NOTIFY changed)
    Q_PROPERTY(QString shownKey READ shownKey NOTIFY changed)
    Q_PROPERTY(QString notationSystem READ notationSystem NOTIFY changed)
public:
    explicit TransposePanelModel(QObject *parent = nullptr);

    bool hasBaseKey() const { return !m_baseKey.isEmpty(); }
    QString baseKey() const { return m_baseKey; }
    QString shownKey() const { return m_shownKey; }
    QString notationSystem() const { return m_system; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    void rebuild() override;

private:
    void attached() override;

    QVariant m_song;
    int m_steps = 0;
    QVariant m_preferFlats;
    QVariant m_targetKey;
    QString m_baseKey;
    QString m_shownKey;
    QString m_system = QStringLiteral("standard");
};

} // namespace melodeck
