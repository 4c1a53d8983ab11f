#pragma once

#include "features/chords/pickers/catalog_bound_object.h"
#include "features/chords/pickers/song_key_choice.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The song key picker: note, accidental and major or minor, read once from the initial
// key when the catalogue is first there. `status` is "loading", "unavailable" (the
// notation is unknown to the catalogue) or "ready".
class SongKeyPickerModel : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialKey MEMBER m_initialKey NOTIFY inputsChanged)
    Q_PROPERTY(QString notationSystem MEMBER m_system NOTIFY inputsChanged)
    Q_PROPERTY(QString notationStyle MEMBER m_style NOTIFY inputsChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QStringList noteLabels READ noteLabels NOTIFY changed)
    Q_PROPERTY(int letterIndex READ letterIndex NOTIFY changed)
    Q_PROPERTY(int accidental READ accidental NOTIFY changed)
    Q_PROPERTY(bool minor READ minor NOTIFY changed)
    Q_PROPERTY(QString key READ key NOTIFY changed)
public:
    explicit SongKeyPickerModel(QObject *parent = nullptr);

    QString status() const { return m_status; }
    QStringList noteLabels() const { return m_labels; }
    int letterIndex() const { return int(m_naturals.indexOf(m_choice.letter)); }
    int accidental() const { return m_choice.accidental; }
    bool minor() const { return m_choice.minor; }
    QString key() const { return m_choice.key(); }

    Q_INVOKABLE void chooseLetter(int index);
    Q_INVOKABLE void chooseAccidental(int accidental);
    Q_INVOKABLE void chooseMinor(bool minor);

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    void rebuild() override;

private:
    QString m_initialKey;
    QString m_system = QStringLiteral("standard");
    QString m_style = QStringLiteral("shorthand");
    QString m_status = QStringLiteral("loading");
    QStringList m_naturals;
    QStringList m_labels;
    SongKeyChoice m_choice;
    bool m_read = false;
};

} // namespace melodeck
