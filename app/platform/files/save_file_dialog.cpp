/*
 * Shows a Qt Quick save dialog and gives the chosen local path. The coroutine finds a window with
 * a QML engine, builds the dialog in that engine, opens it and suspends until DialogAnswer emits
 * answered. Only then does it read the dialog's selectedFile.
 */
#include "files/save_file_dialog.h"

#include <QCoroSignal>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The dialog's answer, from either of its two signals.
class DialogAnswer : public QObject
{
    Q_OBJECT
public:
    // Stays false on a rejection, which is how the coroutine tells the two answers apart.
    bool accepted = false;
public Q_SLOTS:
    void accept()
    {
        // Set before the signal goes out, because whoever wakes on answered reads the flag next.
        accepted = true;
        Q_EMIT answered();
    }
    void reject() { Q_EMIT answered(); }
Q_SIGNALS:
    void answered();
};

// A window made by a QML engine: the focused one, else the first one shown.
QWindow *activeWindow()
{
    QWindow *focused = QGuiApplication::focusWindow();
    if (focused && qmlEngine(focused))
        return focused;
    // With no usable focused window, for instance while another application has the focus, a
    // visible window still serves.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && qmlEngine(window))
            return window;
    }
    return nullptr;
}

} // namespace

QCoro::Task<std::optional<QString>> QtSaveFileDialog::chooseSavePath(QString suggestedName,
                                                                     QString extension)
{
    QPointer<QWindow> window = activeWindow();
    QQmlEngine *engine = window ? qmlEngine(window.data()) : nullptr;
    // A throw in a coroutine is kept in its task and reaches the caller when the task is awaited.
    if (!engine)
        throw std::runtime_error("No window to open the save dialog over.");
    QQmlComponent component(engine);
    component.setData("import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.SaveFile }",
                      QUrl());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The properties are set while the dialog is being made, so it is complete before it opens.
    // The extension "pdf" gives the filter "PDF (*.pdf)".
    const std::unique_ptr<QObject> dialog(component.createWithInitialProperties(
        {{u"parentWindow"_s, QVariant::fromValue<QWindow *>(window.data())},
         {u"currentFolder"_s, QUrl::fromLocalFile(folder)},
         {u"selectedFile"_s, QUrl::fromLocalFile(QDir(folder).filePath(suggestedName))},
         {u"defaultSuffix"_s, extension},
         {u"nameFilters"_s, QStringList{extension.toUpper() + u" (*."_s + extension + u')'}}}));
    if (!dialog)
        throw std::runtime_error("The save dialog cannot be made: " +
                                 component.errorString().toStdString());
    DialogAnswer answer;
    // The dialog is known only as a QObject, so its signals are connected by name, and these
    // strings must match the signal and slot signatures.
    QObject::connect(dialog.get(), SIGNAL(accepted()), &answer, SLOT(accept()));
    QObject::connect(dialog.get(), SIGNAL(rejected()), &answer, SLOT(reject()));
    QMetaObject::invokeMethod(dialog.get(), "open");
    co_await qCoro(&answer, &DialogAnswer::answered);
    if (!answer.accepted)
        co_return std::nullopt;
    const QUrl chosen = dialog->property("selectedFile").toUrl();
    // A choice that is not a local file gives nothing, as a cancel does.
    co_return chosen.isLocalFile() ? std::optional(chosen.toLocalFile()) : std::nullopt;
}

} // namespace melodeck

#include "save_file_dialog.moc"
