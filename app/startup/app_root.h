#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

// What the root view shows: its start screen, the splash until the start screen
// removes it, and the overlay stacked above every page.
class AppRoot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl startScreen READ startScreen CONSTANT)
    Q_PROPERTY(QUrl uploadOverlay READ uploadOverlay CONSTANT)
    Q_PROPERTY(bool uploadOverlayShown READ uploadOverlayShown NOTIFY uploadOverlayShownChanged)
    Q_PROPERTY(bool splashVisible READ splashVisible NOTIFY splashVisibleChanged)
public:
    static AppRoot *instance();
    static AppRoot *create(QQmlEngine *, QJSEngine *);

    QUrl startScreen() const { return m_startScreen; }
    void setStartScreen(QUrl url) { m_startScreen = std::move(url); }
    QUrl uploadOverlay() const { return m_uploadOverlay; }
    void setUploadOverlay(QUrl url) { m_uploadOverlay = std::move(url); }
    // The overlay is made with the first upload and stays.
    bool uploadOverlayShown() const { return m_uploadOverlayShown; }
    void showUploadOverlay();
    bool splashVisible() const { return m_splashVisible; }

    Q_INVOKABLE void removeSplash();

Q_SIGNALS:
    void splashVisibleChanged();
    void uploadOverlayShownChanged();

private:
    // Not default-constructible from outside, so QML takes the one instance from create().
    AppRoot() = default;

    QUrl m_startScreen;
    QUrl m_uploadOverlay;
    bool m_splashVisible = true;
    bool m_uploadOverlayShown = false;
};

} // namespace melodeck
