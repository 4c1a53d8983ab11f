#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QWindow;

namespace melodeck {

// Brings the window a dialog opens in to the front and gives it the keys while another of
// the program's windows is shown (the presentation's output, which may cover it): what a
// window asks is answered there, not under the other window.
void bringDialogWindowForward(QWindow *window);

// The same for screens: DialogWindow.bringForward(navigator) before a dialog opens.
class DialogWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE void bringForward(QQuickItem *item) const;
};

} // namespace melodeck
