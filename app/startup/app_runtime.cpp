/*
 * Builds and tears down one running instance of the program, either the main window or a lyrics
 * output window. Both paths open the preferences, build the provider container, prepare the
 * objects QML needs and start the engine last, which loads the root view. The main path also
 * listens for links from later starts and gives the window hub a starter, through which output
 * windows come up as further runtimes in this process. Teardown takes the engine down before the
 * container it reads from.
 */
#include "app_runtime.h"

#include "app_root.h"
#include "bundled_fonts.h"
#include "chat/chat_overrides.h"
#include "chat/conversation/conversation_overrides.h"
#include "chat/screens/chat_screens_overrides.h"
#include "core/api_image_cache.h"
#include "core/app_config.h"
#include "core/app_paths.h"
#include "core/device_identity_service.h"
#include "core/offline_error.h"
#include "features/account/account_overrides.h"
#include "features/admin/admin_overrides.h"
#include "features/admin/screens/admin_screens.h"
#include "features/app_updates/app_updates_overrides.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/screens/app_update_screens.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/auth_overrides.h"
#include "features/auth/application/auth_screen_hooks.h"
#include "features/auth/presentation/auth_screen_urls.h"
#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "features/chords/chord_diagram_license.h"
#include "features/chords/editing/chord_signs_font_license.h"
#include "features/editor/editor_overrides.h"
#include "features/library/library_overrides.h"
#include "features/live/controls/live_controls_overrides.h"
#include "features/live/live_overrides.h"
#include "features/lyrics_presentation/canvas/presentation_fonts.h"
#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "features/presentation_cockpit/presentation_cockpit_overrides.h"
#include "features/presentation_cockpit/workspace/control_screen_preparation.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "features/setlists/application/setlists_overrides.h"
#include "features/setlists/screens/setlists_screens_overrides.h"
#include "features/song_export/pdf/song_print_font_notices.h"
#include "features/song_export/song_export_overrides.h"
#include "features/song_import/application/song_import_overrides.h"
#include "features/song_recordings/presentation/song_recordings_screens.h"
#include "features/song_recordings/presentation/viewer/viewer_recordings.h"
#include "features/song_recordings/song_recordings_overrides.h"
#include "features/song_recordings/upload/upload_overlay_hook.h"
#include "features/songbooks/songbooks_overrides.h"
#include "features/songs/songs_overrides.h"
#include "features/viewer/viewer_overrides.h"
#include "localization/qt_translations.h"
#include "localization/translator.h"
#include "multi_window/process_multi_window.h"
#include "notifications/notifications_overrides.h"
#include "notifications/ports/notification_live_sessions_fill.h"
#include "notifications/screens/notifications_screens_overrides.h"
#include "organizations/application/organizations_qml_holders.h"
#include "organizations/screens/organization_screens_overrides.h"
#include "output_window_arguments.h"
#include "platform_providers.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/qml_holder.h"
#include "rendering/scene_graph_renderer.h"
#include "shell/dashboards/dashboards_overrides.h"
#include "shell/shell_overrides.h"
#include "startup_hooks.h"
#include "startup_timing/startup_phase.h"
#include "theme/theme_holders.h"
#include "json/bounded_json.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcStartup, "melodeck.startup", QtInfoMsg)

namespace melodeck {

namespace {

// Every area's registry entries, in the order they are offered (the first override of a
// provider wins).
using AreaOverrides = std::vector<Override> (*)();
// The order is part of the behaviour: when two areas fill the same provider, moving one of them
// changes which entry is used.
const AreaOverrides kAreaOverrides[] = {
    authProviderOverrides,
    shellProviderOverrides,
    organizationScreensProviderOverrides,
    libraryProviderOverrides,
    notificationsProviderOverrides,
    setlistsProviderOverrides,
    liveProviderOverrides,
    presentationMediaProviderOverrides,
    songRecordingsProviderOverrides,
    viewerRecordingsProviderOverrides,
    liveControlsProviderOverrides,
    viewerProviderOverrides,
    songbooksProviderOverrides,
    editorProviderOverrides,
    songsProviderOverrides,
    setlistsScreensProviderOverrides,
    presentationCockpitProviderOverrides,
    songImportProviderOverrides,
    accountProviderOverrides,
    adminProviderOverrides,
    adminScreensProviderOverrides,
    songExportProviderOverrides,
    appUpdatesProviderOverrides,
    appUpdatesScreensProviderOverrides,
    dashboardsProviderOverrides,
    chatProviderOverrides,
    conversationProviderOverrides,
    chatScreensProviderOverrides,
    notificationsScreensProviderOverrides,
};

// "Main" gives "qrc:/Melodeck/App/qml/Main.qml".
QUrl rootUrl(const QString &type)
{
    return QUrl(QStringLiteral("qrc:/Melodeck/App/qml/%1.qml").arg(type));
}

// An output window this process started: its runtime ends with it.
class OutputWindowHost final : public HostedWindow
{
public:
    // Takes the runtime over, so destroying the host also destroys that runtime's engine and the
    // window in it.
    explicit OutputWindowHost(std::unique_ptr<AppRuntime> runtime) : m_runtime(std::move(runtime))
    {
    }
    QWindow *window() const override { return m_runtime->mainWindow(); }

private:
    std::unique_ptr<AppRuntime> m_runtime;
};

} // namespace

StartupPaths StartupPaths::defaults()
{
    QString configuration = qEnvironmentVariable("MELODECK_CONFIG");
    // A variable that is set but empty counts as unset, and the file beside the executable is
    // used. applicationDirPath() needs the application object, so that has to exist before this
    // call.
    if (configuration.isEmpty())
        configuration =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".env"));
    return StartupPaths{configuration, PreferencesStore::defaultPath()};
}

AppRuntime::~AppRuntime()
{
    // The translator lives as long as the process, but the preferences belong to this runtime, so
    // it has to let go of them first. An output runtime beside the main window must not do this,
    // or the main one would lose its preferences.
    if (m_preferences && m_mode == Mode::Main)
        Translator::instance().attachPreferences(nullptr);
    if (m_mode == Mode::Main) {
        // The output windows end with the main window, before the engine they report to.
        MultiWindowHub::instance().closeAll();
        // The hub outlives this runtime too. Clearing both entries while the engine still exists
        // leaves it no pointer to a window that is about to be destroyed.
        MultiWindowHub::instance().setStarter({});
        MultiWindowHub::instance().setMainWindow(nullptr);
    }
    // The engine goes first, because its QML holds the output screen as a property and reads the
    // container. The app object and the session listener were made from the container, so they go
    // before it.
    m_engine.reset();
    m_outputScreen.reset();
    m_app.reset();
    m_sessionTiming.reset();
    m_container.reset();
}

std::unique_ptr<AppRuntime> AppRuntime::start(const QStringList &arguments,
                                              const StartupPaths &paths)
{
    // These registrations run before the output window branch below, so a process started only for
    // an output window has the fonts and theme holders too. Output windows started inside the main
    // process skip this method and rely on its earlier run.
    registerChordDiagramLicense();
    registerChordSignsFontLicense();
    registerSongPrintFontNotices();
    registerPresentationFontNotices();
    registerBundledFonts();
    registerThemeHolders();
    registerChordDiagramHolders();

    // The presentation output window: its own registry, no configuration file.
    if (const auto output = parseOutputWindowArguments(arguments))
        return startOutputWindow(output->windowId, output->payload, paths);

    // From here on an exception destroys a half-built runtime through the destructor, which
    // therefore checks m_preferences before it touches the translator.
    std::unique_ptr<AppRuntime> runtime(new AppRuntime(Mode::Main));
    const AppConfig config = AppConfig::load(paths.configurationFile);
    // Later starts hand their links to this instance.
    auto links =
        std::make_shared<ProcessIncomingLinks>(ProcessIncomingLinks::linkFromArguments(arguments));
    runtime->m_singleInstance = std::make_unique<SingleInstance>();
    // handOverToRunningInstance() derives the server name from the same path, so both sides must
    // be given the same preferences file to meet.
    runtime->m_singleInstance->listen(SingleInstance::serverName(paths.preferencesFile));
    // The connection does not keep the receiver alive. The override of incomingLinksProvider
    // further down does, by sharing ownership of links with the container.
    QObject::connect(runtime->m_singleInstance.get(), &SingleInstance::linkReceived, links.get(),
                     &ProcessIncomingLinks::deliver);
    QObject::connect(runtime->m_singleInstance.get(), &SingleInstance::linkRefused, links.get(),
                     &ProcessIncomingLinks::refuse);
    QObject::connect(runtime->m_singleInstance.get(), &SingleInstance::activationRequested,
                     runtime.get(), &AppRuntime::bringWindowForward);
    AppPaths::init();
    runtime->m_preferences = PreferencesStore::open(paths.preferencesFile, {deviceIdPreferenceKey});
    Translator::instance().attachPreferences(runtime->m_preferences.get());
    runtime->m_qtTranslations = std::make_unique<QtTranslations>(Translator::instance());
    markStartupPhase("settings");
    std::vector<Override> overrides;
    for (const AreaOverrides areaOverrides : kAreaOverrides) {
        // The vector returned by the call lives until the inner loop ends, so its entries can be
        // moved out. Their order within the area is kept.
        for (Override &override : areaOverrides())
            overrides.push_back(std::move(override));
    }
    // Everything appended from here on stands behind the areas' entries, so it takes effect only
    // for a provider that no area has overridden.
    overrides.push_back(notificationLiveSessionsOverride());
    overrides.push_back(appUpdateCheckProvider.overrideWith([](Ref &ref) -> AppUpdateCheck {
        // The returned function runs after this factory has ended, so it captures the container
        // and not the Ref. The notifier is looked up anew on each call.
        ProviderContainer *container = &ref.container();
        return [container](bool force) -> QCoro::Task<> {
            auto checking = container->notifier(appUpdateProvider).check(force);
            co_await checking;
        };
    }));
    // The control screen's types take longer to load than its first frame may: they are
    // compiled once the first screen has shown.
    overrides.push_back(
        screenPreparationProvider.overrideWithValue(ScreenPreparation([self = runtime.get()] {
            // The engine exists only from startEngine() until the destructor resets it; a call
            // outside that span does nothing.
            if (!self->m_engine)
                return;
            // Not awaited: it ends on its own once compiled.
            auto preparing = prepareLyricsPresentationControlScreen(*self->m_engine);
        })));
    overrides.push_back(incomingLinksProvider.overrideWithValue(links));
    // The container gets a bare pointer. The destructor resets the container explicitly, so it is
    // gone before the store is destroyed with the members.
    overrides.push_back(sharedPreferencesProvider.overrideWithValue(runtime->m_preferences.get()));
    overrides.push_back(appConfigProvider.overrideWithValue(config));
    // This hook and the next go to the process-wide AppRoot and need nothing from the runtime.
    // Repeated calls change nothing, as AppRoot returns early once its flag has changed.
    overrides.push_back(
        splashRemoverProvider.overrideWithValue([] { AppRoot::instance()->removeSplash(); }));
    overrides.push_back(uploadOverlayHookProvider.overrideWithValue(
        UploadOverlayHook([] { AppRoot::instance()->showUploadOverlay(); })));
    // The list is moved into the container here, so an override has to be added above this line to
    // count.
    runtime->m_container = std::make_unique<ProviderContainer>(
        ProviderContainer::Options{std::move(overrides), offlineAwareRetryPolicy});
    markStartupPhase("registry");
    // The session decides the first screen: reading it from the credential store runs while
    // the engine loads the root view.
    runtime->m_container->read(authProvider);
    // With the category off nothing listens and m_sessionTiming stays null. The test asks only
    // whether loading is over, so a read that ends in an error marks the phase as well.
    if (startupTimingCategory().isDebugEnabled()) {
        runtime->m_sessionTiming = runtime->m_container->listen(
            authProvider, [](const auto &, const AsyncValue<AuthState> &next) {
                if (!next.isLoading())
                    markStartupPhase("session");
            });
    }
    // The holders have to be registered before startEngine(), because loading the root view
    // already resolves the types it uses.
    registerAuthQmlHolders();
    registerLibraryQmlHolders();
    registerNotificationsQmlHolders();
    registerOrganizationsQmlHolders();
    registerEditorQmlHolders();
    registerSongImportQmlHolders();
    registerAccountQmlHolders();
    registerAppUpdatesQmlHolders();
    registerLyricsPresentationQmlHolders();
    registerChatQmlHolders();
    registerLiveQmlHolders();
    registerPresentationMediaQmlHolders();
    // Both addresses are CONSTANT properties of AppRoot, so a value set after the root view has
    // loaded would not reach its bindings.
    AppRoot::instance()->setStartScreen(authScreenUrl(QStringLiteral("AppStartScreen")));
    AppRoot::instance()->setUploadOverlay(
        songRecordingsScreenUrl(QStringLiteral("RecordingUploadOverlay")));
    runtime->m_app = std::make_unique<MelodeckApp>(*runtime->m_container);
    // Throws when no root object was created, so rootObjects() is not empty in the lines below.
    runtime->startEngine(rootUrl(QStringLiteral("Main")), {});
    // The output window starts in this process, its payload handed over in memory.
    MultiWindowHub::instance().setMainWindow(runtime->mainWindow());
    // The hub keeps this function after start() has returned, so paths is captured by copy. Each
    // call parses the argument text and returns a host that owns a new runtime in output mode.
    MultiWindowHub::instance().setStarter([paths](qint64 id, const QString &argument) {
        const QByteArray text = argument.toUtf8();
        const auto payload = parseJsonOrDiscarded(text);
        return std::make_unique<OutputWindowHost>(startOutputWindow(id, payload, paths));
    });
    runtime->m_windowToFront = std::make_unique<WindowToFront>(*runtime->mainWindow());
    const auto lifecycle = runtime->m_container->read(appLifecycleProvider);
    // The provider may hold another kind of lifecycle; the cast then gives null and no window is
    // watched.
    if (auto *qtLifecycle = dynamic_cast<QtAppLifecycle *>(lifecycle.get()))
        qtLifecycle->watchWindow(
            qobject_cast<QWindow *>(runtime->m_engine->rootObjects().constFirst()));
    return runtime;
}

std::unique_ptr<AppRuntime> AppRuntime::startOutputWindow(qint64 windowId,
                                                          const nlohmann::ordered_json &payload,
                                                          const StartupPaths &paths)
{
    // A payload that does not read starts nothing: the control side gives up waiting.
    LyricsPresentationOutputPayload first = LyricsPresentationOutputPayload::fromJson(payload);
    std::unique_ptr<AppRuntime> runtime(new AppRuntime(Mode::OutputWindow));
    // This runtime opens a store of its own, even beside a main runtime that has the same file
    // open, so each store ends with its own runtime.
    runtime->m_preferences = PreferencesStore::open(paths.preferencesFile, {deviceIdPreferenceKey});
    // The translator is the process's: a window started beside the main one leaves it alone.
    if (MultiWindowHub::instance().window(0) == nullptr) {
        // Reached when the hub has no main window, as in a process started only for the output
        // window.
        Translator::instance().attachPreferences(runtime->m_preferences.get());
        runtime->m_qtTranslations = std::make_unique<QtTranslations>(Translator::instance());
    }
    // Shared by the container's override and the output screen, so neither depends on the other to
    // keep it alive.
    auto windows = std::make_shared<ProcessMultiWindow>(windowId);
    // Only these two providers are overridden and no retry policy is passed; the areas' entries
    // are left out, so other providers keep their defaults.
    runtime->m_container = std::make_unique<ProviderContainer>(ProviderContainer::Options{
        {sharedPreferencesProvider.overrideWithValue(runtime->m_preferences.get()),
         multiWindowProvider.overrideWithValue(std::static_pointer_cast<MultiWindow>(windows))}});
    // Has to exist before the engine starts, because the root view receives it as its initial
    // property "screen". The payload is moved in, so first is not to be read afterwards.
    runtime->m_outputScreen = std::make_unique<LyricsPresentationOutputWindowScreenState>(
        windowId, std::move(first), windows);
    runtime->startEngine(
        QUrl(QStringLiteral("qrc:/Melodeck/LyricsPresentation/LyricsPresentationOutputWindow.qml")),
        {{QStringLiteral("screen"),
          QVariant::fromValue<QObject *>(runtime->m_outputScreen.get())}});
    // The window needs the screen to load and the screen needs the window to work on, so they are
    // joined in this second step. A root that is no QQuickWindow leaves the screen unattached.
    if (auto *window = qobject_cast<QQuickWindow *>(runtime->mainWindow()))
        runtime->m_outputScreen->attach(window);
    return runtime;
}

bool AppRuntime::handOverToRunningInstance(const QStringList &arguments, const StartupPaths &paths)
{
    // A start with output window arguments goes on in its own process, so no running instance is
    // asked.
    if (parseOutputWindowArguments(arguments))
        return false;
    const auto link = ProcessIncomingLinks::linkFromArguments(arguments);
    // Without a link an empty URL is forwarded, so a plain second start still reaches the running
    // instance.
    const SingleInstance::Handover handover = SingleInstance::forward(
        SingleInstance::serverName(paths.preferencesFile), link.value_or(QUrl()));
    if (handover == SingleInstance::Handover::Refused)
        qCWarning(lcStartup) << "The running instance refused the link";
    else if (handover == SingleInstance::Handover::Unanswered)
        qCWarning(lcStartup) << "The running instance did not answer; it reads the link later";
    // Refused and Unanswered count as handed over too, since an instance exists in both cases.
    // Only NoInstance gives false.
    return handover != SingleInstance::Handover::NoInstance;
}

QWindow *AppRuntime::mainWindow() const
{
    // value(0) gives null for an empty list, where constFirst() would be invalid, so this may be
    // asked before or after a failed load. A root object that is no window gives null too.
    return m_engine ? qobject_cast<QWindow *>(m_engine->rootObjects().value(0)) : nullptr;
}

void AppRuntime::bringWindowForward()
{
    // Null until start() has nearly finished, so an activation request that comes earlier is
    // dropped.
    if (m_windowToFront)
        m_windowToFront->bringForward();
}

void AppRuntime::startEngine(const QUrl &root, const QVariantMap &properties)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    markStartupPhase("engine");
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    installApiImageCache(*m_engine);
    // The container has to be attached before load(), as objects created during the load may
    // already look it up through their engine. The initial properties must be set by then for the
    // same reason.
    setContainerForEngine(*m_engine, *m_container);
    m_engine->setInitialProperties(properties);
    m_engine->load(root);
    dropSystemLocaleCatalogue(*m_engine);
    markStartupPhase("root-view");
    // load() does not throw when the QML fails; an empty list of root objects is the sign of it.
    if (m_engine->rootObjects().isEmpty())
        throw StartupError("The main window could not be created");
    if (auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst())) {
        auto &scheduler = m_container->scheduler();
        // Set only when there is a window whose swaps are reported below; otherwise the scheduler
        // would expect frames that nobody announces.
        scheduler.setFramesReported(true);
        // With the threaded render loop this signal comes from the render thread. Passing this as
        // the context runs the lambda in the runtime's own thread and ends the connection with the
        // runtime.
        QObject::connect(window, &QQuickWindow::frameSwapped, this,
                         [&scheduler] { scheduler.frameRendered(); });
        // Where the processor draws each frame whole, the loops of the screens hold still.
        followSceneGraphRenderer(*window, *m_container);
    }
}

bool showStartupError(const QString &message)
{
    qCCritical(lcStartup).noquote() << "Start-up failed:" << message;
    // Static, because the window has to stay open after this function returns. A second call
    // deletes the earlier engine and its window before it shows the new message.
    static QQmlApplicationEngine *engine = nullptr;
    delete engine;
    // As a child of the application the engine is deleted with it, so the application object must
    // exist here.
    engine = new QQmlApplicationEngine(qApp);
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->setInitialProperties({{QStringLiteral("message"), message}});
    engine->load(rootUrl(QStringLiteral("StartupErrorWindow")));
    // False when even this window could not be created; the message then stands only in the log.
    return !engine->rootObjects().isEmpty();
}

} // namespace melodeck
