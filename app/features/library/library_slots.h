#pragma once

#include "registry/provider.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The songbook screens' cover icon view (a QML component with `iconName`, `size` and
// `color`); until they fill it, a music note.
extern const Provider<QUrl> songbookCoverIconProvider;

// The views other areas lend the library's dialogs, as the engine's registry names them.
class LibrarySlots : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl songbookCoverIcon READ songbookCoverIcon CONSTANT)
public:
    explicit LibrarySlots(QQmlEngine *engine) : m_engine(engine) {}
    static LibrarySlots *create(QQmlEngine *engine, QJSEngine *)
    {
        return new LibrarySlots(engine);
    }

    QUrl songbookCoverIcon() const;

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace melodeck
