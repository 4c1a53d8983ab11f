// Drives the real `melodeck` program against the real `melodeck-standin`, as two separate
// processes under a virtual display and a private keyring: sign in through the screens,
// restart the program into the kept session, sign out.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int stepTimeoutMs = 20'000;

class Program
{
public:
    explicit Program(const QString &socketName) : m_socketName(socketName) {}
    ~Program() { stop(); }

    bool start(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(MELODECK_PROGRAM), {});
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor(
            [&] {
                m_socket.connectToServer(m_socketName);
                return m_socket.waitForConnected(100);
            },
            stepTimeoutMs);
    }

    void stop()
    {
        m_socket.abort();
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The reply to this command: a busy program may answer late, and a late reply to an
    // earlier command must not pass for this one's.
    QJsonObject send(QJsonObject command)
    {
        const int id = ++m_lastId;
        command.insert(u"id"_s, id);
        m_socket.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        QJsonObject reply;
        QTest::qWaitFor(
            [&] {
                while (m_socket.canReadLine()) {
                    reply = QJsonDocument::fromJson(m_socket.readLine()).object();
                    if (reply.value(u"id"_s).toInt() == id)
                        return true;
                }
                reply = {};
                return !m_socket.isOpen();
            },
            stepTimeoutMs);
        return reply;
    }

    // Waits until the item is shown and the navigator has settled.
    bool waitFor(const QString &name)
    {
        return QTest::qWaitFor(
            [&] {
                return send({{u"op"_s, u"find"_s}, {u"name"_s, name}})[u"usable"_s].toBool();
            },
            stepTimeoutMs);
    }
    // The item's text once it is shown and reads `expected` (or what it reads at the
    // time-out): texts that come from the service fill in after the item shows.
    QString text(const QString &name, const QString &expected)
    {
        QString text;
        QTest::qWaitFor(
            [&] {
                text = send({{u"op"_s, u"find"_s}, {u"name"_s, name}})[u"text"_s].toString();
                return text == expected;
            },
            stepTimeoutMs);
        return text;
    }
    bool click(const QString &name)
    {
        return waitFor(name) && send({{u"op"_s, u"click"_s}, {u"name"_s, name}})[u"ok"_s].toBool();
    }
    // Types once the field can take keys (the window is active and the field focused).
    bool type(const QString &name, const QString &text)
    {
        return QTest::qWaitFor(
            [&] {
                return waitFor(name) &&
                       send({{u"op"_s, u"type"_s}, {u"name"_s, name}, {u"text"_s, text}})[u"ok"_s]
                           .toBool();
            },
            stepTimeoutMs);
    }
    void grab(const QString &fileName)
    {
        const QString directory = qEnvironmentVariable("MELODECK_SCREENSHOT_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        QTest::qWait(300); // transitions settle
        send({{u"op"_s, u"grab"_s}, {u"path"_s, QDir(directory).filePath(fileName)}});
    }

private:
    QString m_socketName;
    QProcess m_process;
    QLocalSocket m_socket;
    int m_lastId = 0;
};

} // namespace

class SignInEndToEndTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QProcess m_standin;
    QString m_baseUrl;

    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"MELODECK_CONFIG"_s, m_dir.filePath(u"melodeck.env"_s));
        environment.insert(u"MELODECK_AUTOMATION_SOCKET"_s, m_dir.filePath(u"automation"_s));
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(MELODECK_AUTOMATION_HOOK));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
        return environment;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "Run under a virtual display");
        m_standin.start(QStringLiteral(MELODECK_STANDIN),
                        {u"--port"_s, u"0"_s, u"--data"_s, m_dir.filePath(u"standin"_s),
                         u"--fixed-code"_s, u"123456"_s, u"--token-lifetime"_s, u"60s"_s});
        static const QRegularExpression listening(u"listening on (http://127\\.0\\.0\\.1:\\d+)"_s);
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_standin.waitForReadyRead(50);
                const auto match = listening.match(QString::fromUtf8(m_standin.peek(4096)));
                if (match.hasMatch())
                    m_baseUrl = match.captured(1);
                return !m_baseUrl.isEmpty() || m_standin.state() == QProcess::NotRunning;
            },
            stepTimeoutMs));
        QVERIFY2(!m_baseUrl.isEmpty(), m_standin.readAllStandardError().constData());

        QFile example(QStringLiteral(MELODECK_SOURCE_DIR "/config/melodeck.env.example"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QString configuration = QString::fromUtf8(example.readAll());
        configuration.replace(
            QRegularExpression(u"^API_BASE_URL=.*$"_s, QRegularExpression::MultilineOption),
            u"API_BASE_URL="_s + m_baseUrl);
        QFile config(m_dir.filePath(u"melodeck.env"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(configuration.toUtf8());
    }

    void cleanupTestCase()
    {
        m_standin.terminate();
        m_standin.waitForFinished(5000);
    }

    void signInRestartAndSignOut()
    {
        {
            Program program(m_dir.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.waitFor(u"loginScreen"_s));
            program.grab(u"e2e_login.png"_s);
            QVERIFY(program.type(u"emailField"_s, u"mara@melodeck.test"_s));
            QVERIFY(program.click(u"sendCodeButton"_s));
            QVERIFY(program.type(u"otpHiddenField"_s, u"123456"_s));
            QVERIFY(program.click(u"confirmButton"_s));
            QVERIFY(program.waitFor(u"mainScreen"_s));
            program.grab(u"e2e_main.png"_s);
            QVERIFY(program.click(u"accountButton"_s));
            QVERIFY(program.waitFor(u"profileDisplayName"_s));
            QCOMPARE(program.text(u"profileDisplayName"_s, u"Mara Lind"_s), u"Mara Lind"_s);
            program.grab(u"e2e_account.png"_s);
        }
        {
            // The kept session opens the main screen without signing in again.
            Program program(m_dir.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.click(u"accountButton"_s));
            QVERIFY(program.waitFor(u"profileDisplayName"_s));
            QCOMPARE(program.text(u"profileDisplayName"_s, u"Mara Lind"_s), u"Mara Lind"_s);
            QVERIFY(program.click(u"logOutButton"_s));
            QVERIFY(program.click(u"dialogPrimaryButton"_s));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
        {
            Program program(m_dir.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
    }

    // A new user names themselves, deletes the account and lands on the sign-in screen; the
    // next start has no session.
    void aNewUserDeletesTheAccount()
    {
        {
            Program program(m_dir.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.type(u"emailField"_s, u"ida.berg@melodeck.test"_s));
            QVERIFY(program.click(u"sendCodeButton"_s));
            QVERIFY(program.type(u"otpHiddenField"_s, u"123456"_s));
            QVERIFY(program.click(u"confirmButton"_s));
            QVERIFY(program.type(u"firstNameField"_s, u"Ida"_s));
            QVERIFY(program.type(u"lastNameField"_s, u"Berg"_s));
            QVERIFY(program.click(u"letMeInButton"_s));
            QVERIFY(program.waitFor(u"mainScreen"_s));
            QVERIFY(program.click(u"accountButton"_s));
            QCOMPARE(program.text(u"profileDisplayName"_s, u"Ida Berg"_s), u"Ida Berg"_s);
            QVERIFY(program.click(u"delete-account-button"_s));
            QVERIFY(program.type(u"deleteAccountEmailField"_s, u"ida.berg@melodeck.test"_s));
            program.grab(u"e2e_delete_account.png"_s);
            QVERIFY(program.click(u"dialogPrimaryButton"_s));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
        {
            Program program(m_dir.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
    }
};

QTEST_GUILESS_MAIN(SignInEndToEndTest)
#include "sign_in_e2e_test.moc"
