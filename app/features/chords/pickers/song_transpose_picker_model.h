#pragma once

#include "features/chords/pickers/catalog_bound_object.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The transpose picker: shows the key the song is shown in and reports a chosen key
// as (steps, prefer flats, key) through `transposed`. It keeps nothing of its own.
class SongTransposePickerModel : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString originalKey MEMBER m_originalKey NOTIFY inputsChanged)
    Q_PROPERTY(QString shownKey MEMBER m_shownKey NOTIFY inputsChanged)
    Q_PROPERTY(QString notationSystem MEMBER m_system NOTIFY inputsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QStringList noteLabels READ noteLabels NOTIFY changed)
    Q_PROPERTY(int letterIndex READ letterIndex NOTIFY changed)
    Q_PROPERTY(int accidental READ accidental NOTIFY changed)
public:
    explicit SongTransposePickerModel(QObject *parent = nullptr);

    bool ready() const { return catalog() != nullptr; }
    QStringList noteLabels() const { return m_labels; }
    int letterIndex() const { return m_letterIndex; }
    int accidental() const { return m_accidental; }

    Q_INVOKABLE void select(int letterIndex, int accidental);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void transposed(int steps, bool preferFlats, const QString &key);

protected:
    void rebuild() override;

private:
    QString m_originalKey;
    QString m_shownKey;
    QString m_system = QStringLiteral("standard");
    QStringList m_naturals;
    QStringList m_labels;
    int m_letterIndex = 0;
    int m_accidental = 1;
};

} // namespace melodeck
