#pragma once

#include "features/lyrics_presentation/output/lyrics_presentation_output_window_screen_state.h"
#include "localization/qt_translations.h"
#include "melodeck_app.h"
#include "preferences/preferences_store.h"
#include "registry/provider_container.h"
#include "single_instance/single_instance.h"
#include "single_instance/window_to_front.h"

#include <QQmlApplicationEngine>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace melodeck {

class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct StartupPaths
{
    QString configurationFile;
    QString preferencesFile;

    // MELODECK_CONFIG, else ".env" beside the program; the preferences in the app data folder.
    static StartupPaths defaults();
};

// One running engine instance: its preferences, its provider registry, its root
// view and the QML engine that shows it. Members are destroyed in reverse
// order, the engine (and every screen) before the registry.
class AppRuntime : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Main, OutputWindow };

    // Runs the start-up sequence; throws StartupError (or the failing step's error).
    static std::unique_ptr<AppRuntime> start(const QStringList &arguments,
                                             const StartupPaths &paths);
    // A normal start while a main window of this user runs: hands it the start's link and
    // returns true (the caller then leaves), also when the instance refuses the link (it tells
    // its user) or is too busy to answer (it reads the link later). False for the output
    // window and when nothing accepts on the instance's socket.
    static bool handOverToRunningInstance(const QStringList &arguments, const StartupPaths &paths);
    ~AppRuntime() override;

    Mode mode() const { return m_mode; }
    QQmlApplicationEngine &engine() { return *m_engine; }
    ProviderContainer &container() { return *m_container; }
    // The root view's window; null before the engine has loaded it.
    QWindow *mainWindow() const;

private:
    explicit AppRuntime(Mode mode) : m_mode(mode) {}
    // The presentation output window in this process: its own registry and engine.
    static std::unique_ptr<AppRuntime> startOutputWindow(qint64 windowId,
                                                         const nlohmann::ordered_json &payload,
                                                         const StartupPaths &paths);
    void startEngine(const QUrl &root, const QVariantMap &properties);
    void bringWindowForward();

    Mode m_mode;
    std::unique_ptr<PreferencesStore> m_preferences;
    // Set by the runtime that owns the process's translator.
    std::unique_ptr<QtTranslations> m_qtTranslations;
    std::unique_ptr<ProviderContainer> m_container;
    // Told when the session has been read, for the start-up's phase marks.
    Subscription m_sessionTiming;
    std::unique_ptr<MelodeckApp> m_app;
    std::unique_ptr<LyricsPresentationOutputWindowScreenState> m_outputScreen;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<SingleInstance> m_singleInstance;
    std::unique_ptr<WindowToFront> m_windowToFront;
};

// Shows why start-up failed; false when not even that window could be shown.
bool showStartupError(const QString &message);

} // namespace melodeck
