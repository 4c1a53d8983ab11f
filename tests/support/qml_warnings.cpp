/*
 * Puts a message handler in front of the current one, stores matching messages in a static list
 * and forwards each message, matching or not. Uninstalling restores the earlier handler and leaves
 * the list as it is.
 */
#include "qml_warnings.h"

#include <QtGlobal>

namespace melodeck::test {

namespace {
QStringList g_markers;
QtMessageHandler g_previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg) {
        for (const QString &marker : std::as_const(g_markers)) {
            if (message.contains(marker)) {
                qmlWarnings().append(message);
                // One match is enough: a text holding both ".qml" and "QML" is stored once.
                break;
            }
        }
    }
    g_previousHandler(type, context, message);
}
} // namespace

QStringList qmlWarningMarkers()
{
    return {QStringLiteral(".qml"), QStringLiteral("QML")};
}

QStringList &qmlWarnings()
{
    static QStringList warnings;
    return warnings;
}

void installQmlWarningCollector(QStringList markers)
{
    g_markers = std::move(markers);
    g_previousHandler = qInstallMessageHandler(collect);
}

void uninstallQmlWarningCollector()
{
    qInstallMessageHandler(g_previousHandler);
}

} // namespace melodeck::test
