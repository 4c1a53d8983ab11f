#pragma once

#include "registry/provider.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The anchor whose action menu is open (or none), so that the anchor button can show
// itself active. A closing menu clears it only while it still names that menu's anchor,
// so switching from one menu to the next keeps the new anchor.
class OpenActionPopupMenuAnchorNotifier : public Notifier<QPointer<QObject>>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject *anchor READ anchor NOTIFY stateChanged)
public:
    explicit OpenActionPopupMenuAnchorNotifier(Ref &ref) : Notifier(ref, {}) {}

    QObject *anchor() const { return state().data(); }
    Q_INVOKABLE void open(QObject *anchor) { setState(anchor); }
    Q_INVOKABLE void clearIfOpen(QObject *anchor)
    {
        if (anchor && state() == anchor)
            setState(nullptr);
    }
};

extern const NotifierProvider<OpenActionPopupMenuAnchorNotifier> openActionPopupMenuAnchorProvider;

} // namespace melodeck
