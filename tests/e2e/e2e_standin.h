#pragma once

// The end-to-end test case's folder with the stand-in of the service running for the whole
// case: on a free port, its state in the folder's "standin", its log kept for when a test fails.
#include "e2e_program.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace melodeck::e2e {

class StandinFixture
{
public:
    StandinFixture() = default;
    StandinFixture(const StandinFixture &) = delete;
    StandinFixture &operator=(const StandinFixture &) = delete;
    ~StandinFixture() { stop(); }

    // In initTestCase: the folder, the virtual display and the stand-in listening, with the
    // extra options. When false, failure() tells why.
    bool start(const QStringList &extraOptions = {})
    {
        if (!m_dir.isValid())
            return fail("No test folder: " + m_dir.errorString().toUtf8());
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return fail("Run under a virtual display");
        m_standin.setProcessChannelMode(QProcess::MergedChannels);
        m_standin.start(QStringLiteral(MELODECK_STANDIN),
                        QStringList{u"--port"_s, u"0"_s, u"--data"_s, dataFolder(),
                                    u"--fixed-code"_s, u"123456"_s, u"--token-lifetime"_s,
                                    u"60s"_s} +
                            extraOptions);
        static const QRegularExpression listening(u"listening on (http://127\\.0\\.0\\.1:\\d+)"_s);
        const bool ended = QTest::qWaitFor(
            [&] {
                m_standin.waitForReadyRead(50);
                m_log += m_standin.readAll();
                const auto match = listening.match(QString::fromUtf8(m_log));
                if (match.hasMatch())
                    m_baseUrl = match.captured(1);
                return !m_baseUrl.isEmpty() || m_standin.state() == QProcess::NotRunning;
            },
            stepTimeoutMs);
        if (!ended || m_baseUrl.isEmpty())
            return fail("The stand-in did not listen:\n" + m_log + m_standin.readAll());
        m_reported = m_log.size();
        return true;
    }
    const char *failure() const { return m_failure.constData(); }

    // The test's folder, and a path in it.
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Where the stand-in keeps its state.
    QString dataFolder() const { return m_dir.filePath(u"standin"_s); }
    QString baseUrl() const { return m_baseUrl; }

    // The program's configuration ("melodeck.env") in the folder, by default the test's, with
    // the stand-in's address.
    bool configure(const QString &folder = {}) const
    {
        return writeConfiguration(
            QDir(folder.isEmpty() ? path() : folder).filePath(u"melodeck.env"_s), m_baseUrl);
    }

    // In cleanup: what the stand-in logged during a test function that failed (its refused
    // requests), which the test's own messages do not show.
    void reportIfFailed()
    {
        m_log += m_standin.readAll();
        if (QTest::currentTestFailed() && m_log.size() > m_reported)
            qWarning().noquote() << "The stand-in's log:\n" + m_log.mid(m_reported);
        m_reported = m_log.size();
    }

    void stop() { endProcess(m_standin); }

private:
    bool fail(const QByteArray &why)
    {
        m_failure = why;
        return false;
    }

    QTemporaryDir m_dir;
    QProcess m_standin;
    QString m_baseUrl;
    QByteArray m_log;
    qsizetype m_reported = 0;
    QByteArray m_failure;
};

} // namespace melodeck::e2e
