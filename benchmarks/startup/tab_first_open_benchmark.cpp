// The first open of each of the main screen's tabs, as a signed-in user meets it: the whole
// program (its runtime, registry, engine and root view) against the stand-in, started once,
// as a process starts only once, so each tab's module, types and data come for the first
// time. Home opens when the start screen hands it the main screen; every other tab when it is
// chosen on the settled home, which it goes back to afterwards. Each time runs to the tab's
// settled frame: the first frame whose scene shows the tab's screen made and nothing in it
// waiting (no skeleton, busy indicator or endless animation). Counters: `made_ms` (the screen's
// objects made), `first_frame_ms` and `still_ms`, the last frame before the window stayed still
// for 300 ms, which also holds the screen's entrance animations. A second run of the program
// gives the next figure of each.
//
// Needs a credential store: scripts/with_keyring.sh build/benchmarks/startup/bench_tab_first_open
// (offscreen unless QT_QPA_PLATFORM says otherwise; under xvfb-run it draws as the program does).
#include "app_root.h"
#include "app_runtime.h"
#include "features/auth/presentation/app_start_screen_state.h"
#include "preferences/preferences_store.h"
#include "secure_storage/keychain_secure_storage.h"
#include "shell/main_screen/main_screen_state.h"
#include "static_qml_modules.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

using Json = nlohmann::ordered_json;

constexpr int quietMs = 300;
const QString email = u"mara@melodeck.test"_s;
const char *const tabNames[] = {"home",    "songs",  "set lists",     "songbooks",
                                "account", "import", "notifications", "chats"};

// Runs the event loop until `done` holds or `timeoutMs` has passed.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The stand-in as a process of its own, so that its work is not the program's.
class Standin
{
public:
    Standin()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(MELODECK_STANDIN),
                        {u"--port"_s, u"0"_s, u"--data"_s, m_dir.filePath(u"standin"_s),
                         u"--fixed-code"_s, u"123456"_s});
        static const QRegularExpression listening(u"listening on (http://127\\.0\\.0\\.1:\\d+)"_s);
        QByteArray log;
        const bool up = waitFor([&] {
            log += m_process.readAll();
            const auto match = listening.match(QString::fromUtf8(log));
            if (match.hasMatch())
                m_baseUrl = match.captured(1);
            return !m_baseUrl.isEmpty() || m_process.state() == QProcess::NotRunning;
        });
        if (!up || m_baseUrl.isEmpty())
            qFatal("The stand-in did not start: %s", log.constData());
    }
    ~Standin()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    QString baseUrl() const { return m_baseUrl; }

    // The token pair of a sign-in with the fixed code from this device.
    Json signIn(const QString &deviceId)
    {
        post(u"/auth/otp"_s, {{"email", email.toStdString()}}, deviceId);
        const Json answer =
            post(u"/auth/token"_s,
                 {{"email", email.toStdString()}, {"one_time_password", "123456"}}, deviceId);
        if (!answer.contains("content"))
            qFatal("The stand-in refused the sign-in");
        return answer["content"];
    }

private:
    Json post(const QString &path, const Json &body, const QString &deviceId)
    {
        QNetworkRequest request(QUrl(m_baseUrl + path));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("device-id", deviceId.toUtf8());
        QNetworkReply *reply = m_network.post(request, QByteArray::fromStdString(body.dump()));
        waitFor([reply] { return reply->isFinished(); });
        const QByteArray text = reply->readAll();
        reply->deleteLater();
        return Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_baseUrl;
    QNetworkAccessManager m_network;
};

Standin &standin()
{
    static Standin process;
    return process;
}

// One signed-in start of the program in a folder of its own: its configuration, its
// preferences with the session's address and device, and the tokens in the credential store.
struct SignedInStart
{
    SignedInStart()
    {
        const QString deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const Json tokens = standin().signIn(deviceId);
        {
            auto preferences = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
            preferences->setString(u"melodeck_device_id"_s, deviceId);
            preferences->setString(u"auth_email"_s, email);
        }
        KeychainSecureStorage store;
        auto writeAccess = store.write(
            u"access_token"_s, QString::fromStdString(tokens["access_token"].get<std::string>()));
        QCoro::waitFor(writeAccess);
        auto writeRefresh = store.write(
            u"refresh_token"_s, QString::fromStdString(tokens["refresh_token"].get<std::string>()));
        QCoro::waitFor(writeRefresh);
        QFile config(dir.filePath(u"melodeck.env"_s));
        if (!config.open(QIODevice::WriteOnly))
            qFatal("No configuration file");
        config.write("API_BASE_URL=" + standin().baseUrl().toUtf8() + "\n");
    }

    QTemporaryDir dir;
};

// The program's window: the time of its last swapped frame.
class FrameWatch
{
public:
    // `content` tells, as a frame's scene is taken, whether it shows the settled content.
    explicit FrameWatch(QQuickWindow *window, std::function<bool()> content = {})
        : m_content(std::move(content))
    {
        m_clock.start();
        m_connections.push_back(
            QObject::connect(window, &QQuickWindow::afterAnimating, window, [this] {
                if (m_content && m_contentFrameMs < 0 && !m_contentTaken && m_content())
                    m_contentTaken = true;
            }));
        m_connections.push_back(
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
                m_lastFrameMs = m_clock.nsecsElapsed() / 1e6;
                if (m_firstFrameMs < 0)
                    m_firstFrameMs = m_lastFrameMs;
                if (m_contentTaken && m_contentFrameMs < 0)
                    m_contentFrameMs = m_lastFrameMs;
                ++m_frames;
            }));
    }
    ~FrameWatch()
    {
        for (const auto &connection : m_connections)
            QObject::disconnect(connection);
    }

    // From `fromMs` (on this watch's clock) to the last frame before the window stayed still;
    // negative when it never settled.
    double settledAfter(double fromMs, const std::function<bool()> &ready)
    {
        const bool settled = waitFor([&] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            return m_lastFrameMs > fromMs && ready() && now - m_lastFrameMs >= quietMs;
        });
        return settled ? m_lastFrameMs - fromMs : -1;
    }
    double now() const { return m_clock.nsecsElapsed() / 1e6; }
    double firstFrameMs() const { return m_firstFrameMs; }
    double contentFrameMs() const { return m_contentFrameMs; }
    int frameCount() const { return m_frames; }

private:
    QElapsedTimer m_clock;
    double m_lastFrameMs = -1;
    double m_firstFrameMs = -1;
    double m_contentFrameMs = -1;
    bool m_contentTaken = false;
    int m_frames = 0;
    std::function<bool()> m_content;
    std::vector<QMetaObject::Connection> m_connections;
};

// The first object of that type held by an item shown in the window (pages a navigator
// shows need not be its children as objects).
template <typename T> T *findIn(QQuickItem *item)
{
    if (auto *found = item->findChild<T *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    for (QQuickItem *child : item->childItems()) {
        if (auto *found = findIn<T>(child))
            return found;
    }
    return nullptr;
}
template <typename T> T *findObject(QQuickWindow *window)
{
    return findIn<T>(window->contentItem());
}

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Looked up once: the stack makes its eight loaders with the main screen.
QQuickItem *tabLoader(QQuickWindow *window, int tab)
{
    static QPointer<QQuickItem> loaders[8];
    if (!loaders[tab])
        loaders[tab] = findNamed(window->contentItem(), u"tab%1"_s.arg(tab));
    return loaders[tab];
}

bool tabReady(QQuickWindow *window, int tab)
{
    QQuickItem *loader = tabLoader(window, tab);
    return loader && loader->property("status").toInt() == 1 /* Loader.Ready */;
}

// Whether anything under the object still shows that it waits: a visible skeleton, busy
// indicator or endless animation (shimmers and spinners loop until their data is in).
bool waiting(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item && !item->isVisible())
        return false;
    if (item) {
        for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
            const QByteArray name(type->className());
            if (name.contains("Skeleton") ||
                (name.contains("BusyIndicator") && item->property("running").toBool()))
                return true;
        }
    }
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool() &&
        object->property("loops").toInt() < 0) {
        auto *owner = qobject_cast<QQuickItem *>(object->parent());
        if (!owner || owner->isVisible())
            return true;
    }
    const QObjectList children = object->children();
    for (QObject *child : children) {
        if (waiting(child))
            return true;
    }
    if (item) {
        const QList<QQuickItem *> childItems = item->childItems();
        for (QQuickItem *child : childItems) {
            if (child->parent() != item && waiting(child))
                return true;
        }
    }
    return false;
}

// The tab shows its content: its screen is made and nothing in it waits any more.
bool tabSettled(QQuickWindow *window, int tab)
{
    return tabReady(window, tab) && !waiting(tabLoader(window, tab));
}

// Starts the program signed in; the time from the start screen's choice of the main screen to
// home's settled frame.
double startOnHome(SignedInStart &start, std::unique_ptr<AppRuntime> &runtime)
{
    runtime = AppRuntime::start(
        {}, {start.dir.filePath(u"melodeck.env"_s), start.dir.filePath(u"preferences.json"_s)});
    auto *window = qobject_cast<QQuickWindow *>(runtime->mainWindow());
    if (!window)
        qFatal("No main window");
    FrameWatch frames(window, [window] {
        auto *state = findObject<MainScreenState>(window);
        return state && state->selectedTab() == 0 && tabSettled(window, 0);
    });
    double chosenAt = -1;
    auto *startScreen = findObject<AppStartScreenState>(window);
    if (!startScreen)
        qFatal("No start screen");
    const auto chosen = [&] {
        return !startScreen->property("loading").toBool() &&
               !startScreen->property("resolvedScreen").toUrl().isEmpty();
    };
    QObject::connect(startScreen, &AppStartScreenState::changed, window, [&] {
        if (chosenAt < 0 && chosen())
            chosenAt = frames.now();
    });
    if (chosen())
        qFatal("The start screen chose before it was watched");
    if (!waitFor([&] { return chosenAt >= 0; }))
        qFatal("The start screen never chose");
    const double still = frames.settledAfter(chosenAt, [&] {
        auto *state = findObject<MainScreenState>(window);
        return state && state->selectedTab() == 0 && tabReady(window, 0);
    });
    if (still < 0 || frames.contentFrameMs() < 0)
        qFatal("Home never settled");
    return frames.contentFrameMs() - chosenAt;
}

// The one start of this process and home's first open in it.
struct Program
{
    Program() { homeMs = startOnHome(start, runtime); }

    SignedInStart start;
    std::unique_ptr<AppRuntime> runtime;
    double homeMs = -1;
};

// Gone before the application object.
std::unique_ptr<Program> &startedProgram()
{
    static std::unique_ptr<Program> started;
    return started;
}

Program &program()
{
    if (!startedProgram())
        startedProgram() = std::make_unique<Program>();
    return *startedProgram();
}

void BM_TabFirstOpen(benchmark::State &state)
{
    const int tab = int(state.range(0));
    state.SetLabel(tabNames[tab]);
    Program &running = program();
    auto *window = qobject_cast<QQuickWindow *>(running.runtime->mainWindow());
    auto *mainState = findObject<MainScreenState>(window);
    for (auto _ : state) {
        double elapsed = running.homeMs;
        if (tab != 0) {
            FrameWatch frames(window, [&] { return tabSettled(window, tab); });
            const double chosenAt = frames.now();
            mainState->selectTab(tab);
            // The tab's screen is made inside the call.
            state.counters["made_ms"] = frames.now() - chosenAt;
            const double still =
                frames.settledAfter(chosenAt, [&] { return tabReady(window, tab); });
            if (still < 0 || frames.contentFrameMs() < 0)
                qFatal("The %s tab never settled", tabNames[tab]);
            elapsed = frames.contentFrameMs() - chosenAt;
            state.counters["first_frame_ms"] = frames.firstFrameMs() - chosenAt;
            // Its entrance animations ended: the last frame before the window stayed still.
            state.counters["still_ms"] = still;
            mainState->selectTab(0);
            frames.settledAfter(frames.now(), [] { return true; });
        }
        state.SetIterationTime(elapsed / 1e3);
    }
}
BENCHMARK(BM_TabFirstOpen)
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A widgets application, as the program's host makes.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Melodeck"_s);
    QGuiApplication::setOrganizationName(u"Melodeck"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    startedProgram().reset();
    return 0;
}
