#pragma once

#include <QObject>
#include <QString>

namespace melodeck {

class SongPreviewScreenState;

// The keyboard of one viewer screen: the arrows move through the songs, plus and minus
// change the text or diagram size, and the system back closes through the close guard;
// each only while nothing covers the screen. It watches the application's key presses
// while the screen is shown. The screen owns it.
class SongPreviewScreenKeys : public QObject
{
    Q_OBJECT
public:
    explicit SongPreviewScreenKeys(SongPreviewScreenState &screen);

    // Starts and stops watching the application's key presses.
    void start();
    void stop();

    // True when the key was the viewer's.
    bool handlePreviewKey(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    void adjustTextSizeFromShortcut(double step);
    void goToAdjacentSongFromShortcut(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isTopmost() const;

    SongPreviewScreenState &m_screen;
};

} // namespace melodeck
