/*
 * Replaces the process-wide Qt message handler for the lifetime of one object and appends each
 * message's text to a static list, without passing it on to the earlier handler. The destructor
 * puts that handler back, and the list keeps its lines until the next capture starts.
 */
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace melodeck::test {

// Captures every log line, debug lines of `debugRules` included, while alive.
class LogCapture
{
public:
    explicit LogCapture(const QString &debugRules = QString())
    {
        lines().clear();
        if (!debugRules.isEmpty()) {
            QLoggingCategory::setFilterRules(debugRules);
            m_ruled = true;
        }
        // The handler is a plain function pointer, so the lambda captures nothing and reaches the
        // list through the static lines().
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                               const QString &text) { lines().append(text); });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        if (m_ruled)
            QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    bool anyContains(const QString &text) const { return count(text) > 0; }
    qsizetype count(const QString &text) const
    {
        return std::count_if(lines().cbegin(), lines().cend(),
                             [&](const QString &line) { return line.contains(text); });
    }

private:
    QtMessageHandler m_previous;
    bool m_ruled = false;
};

} // namespace melodeck::test
