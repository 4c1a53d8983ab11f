/*
 * Builds a dialog from QML text in the engine of the host window, opens it and suspends until it
 * is answered. FileDialogAnswer turns the two possible signals into the single one awaited. The
 * dialog and its answer live in the coroutine's frame, so they outlast the wait.
 */
#include "file_chooser/quick_dialog.h"

#include "file_chooser/dialog_window.h"
#include "file_chooser/file_dialog_answer.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QWindow>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

struct DialogDeleter
{
    // Deletion is left to the event loop, so an object still emitting its signal is not destroyed
    // in the middle of it.
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

QCoro::Task<std::optional<QUrl>> runQuickDialog(QByteArray qml, QVariantMap properties,
                                                QByteArray resultProperty)
{
    QPointer<QWindow> window = dialogHostWindow();
    QQmlEngine *engine = window ? qmlEngine(window.data()) : nullptr;
    if (!engine)
        throw std::runtime_error("No window to open the dialog over.");
    QQmlComponent component(engine);
    component.setData(qml, QUrl());
    // Inserted last, so it replaces a parentWindow the caller may have passed.
    properties.insert(u"parentWindow"_s, QVariant::fromValue<QWindow *>(window.data()));
    const std::unique_ptr<QObject, DialogDeleter> dialog(
        component.createWithInitialProperties(properties));
    if (!dialog)
        throw std::runtime_error("The dialog cannot be made: " +
                                 component.errorString().toStdString());
    const std::unique_ptr<FileDialogAnswer, DialogDeleter> answer(new FileDialogAnswer);
    QObject::connect(dialog.get(), SIGNAL(accepted()), answer.get(), SLOT(accept()));
    QObject::connect(dialog.get(), SIGNAL(rejected()), answer.get(), SLOT(reject()));
    QMetaObject::invokeMethod(dialog.get(), "open");
    co_await qCoro(answer.get(), &FileDialogAnswer::answered);
    // Both signals end the wait, so only this flag tells a choice from a cancel.
    if (!answer->accepted())
        co_return std::nullopt;
    co_return dialog->property(resultProperty.constData()).toUrl();
}

} // namespace melodeck
