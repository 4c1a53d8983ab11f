#pragma once

#include "features/chords/pickers/catalog_bound_object.h"

#include <QtQml/qqmlregistration.h>

namespace melodeck {

// `ChordNotationLabel { choiceId: "german" }.text`: the name of a notation profile (or,
// with `isStyle`, a display style) in the interface language; the id until the
// catalogue is loaded.
class ChordNotationLabel : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString choiceId MEMBER m_id NOTIFY inputsChanged)
    Q_PROPERTY(bool isStyle MEMBER m_isStyle NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit ChordNotationLabel(QObject *parent = nullptr);

    QString text() const { return m_text; }

Q_SIGNALS:
    void inputsChanged();
    void textChanged();

protected:
    void rebuild() override;

private:
    QString m_id;
    bool m_isStyle = false;
    QString m_text;
};

} // namespace melodeck
