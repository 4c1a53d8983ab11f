#pragma once

#include <QList>
#include <QObject>
#include <QRect>

#include <optional>

class QScreen;

namespace melodeck {

struct DisplayInfo
{
    QString id;
    QRect geometry; // logical pixels
    double scale = 1.0;
    bool primary = false;
    // The display's own name, its model as its user knows it (none when the platform gives none).
    std::optional<QString> name = {};
    // The part not taken by task bars and docks (logical pixels); none when unknown.
    std::optional<QRect> visibleArea = {};
    // Displays of one desktop share their coordinates; those of another (a separate X screen)
    // count from 0, 0 again.
    int desktop = 0;

    bool operator==(const DisplayInfo &) const = default;
};

// The connected displays and their changes (for the presentation output).
class Displays : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QList<DisplayInfo> displays() const = 0;

Q_SIGNALS:
    void displaysChanged();
};

// The desktop of a screen as `DisplayInfo::desktop` numbers it.
int displayDesktop(const QScreen *screen);
// The application's screens as displays, in the order of QGuiApplication::screens().
QList<DisplayInfo> screenDisplays();

class QtDisplays final : public Displays
{
    Q_OBJECT
public:
    explicit QtDisplays(QObject *parent = nullptr);
    QList<DisplayInfo> displays() const override;

private:
    void watch(QScreen *screen);
};

} // namespace melodeck
