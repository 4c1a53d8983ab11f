/*
 * Follows GNOME's animation switch without blocking: the constructor asks the settings portal over
 * D-Bus, and a missing bus, an error or an unreadable reply leads to one run of the gsettings tool
 * instead. Portal change signals arrive separately through portalSettingChanged. Every readable
 * answer ends in applyAnimationsEnabled, which passes it to the base class; an unreadable one
 * leaves the state as it was.
 */
#include "accessibility/gnome_desktop_accessibility.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
const QString kPortalService = u"org.freedesktop.portal.Desktop"_s;
const QString kPortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString kPortalInterface = u"org.freedesktop.portal.Settings"_s;
const QString kGroup = u"org.gnome.desktop.interface"_s;
const QString kKey = u"enable-animations"_s;
// A portal that is slow to start must not leave the question open for long.
constexpr int kPortalTimeoutMs = 3000;
} // namespace

GnomeDesktopAccessibility::GnomeDesktopAccessibility(QObject *parent) : DesktopAccessibility(parent)
{
    askPortal();
}

std::optional<bool> GnomeDesktopAccessibility::parseGsettingsBool(const QByteArray &output)
{
    // The tool ends its output with a line break, so "true\n" has to be trimmed before the
    // comparison.
    const QByteArray word = output.trimmed();
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

std::optional<bool> GnomeDesktopAccessibility::parsePortalValue(const QVariant &value)
{
    QVariant inner = value;
    // Peels one wrapper per round, at most four: a bool inside two D-Bus variants takes two
    // rounds. What remains must really be a bool; a string "true" or a number is refused rather
    // than converted.
    for (int depth = 0; depth < 4 && inner.canConvert<QDBusVariant>() &&
                        inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        inner = inner.value<QDBusVariant>().variant();
    if (inner.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return inner.toBool();
}

void GnomeDesktopAccessibility::askPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        askGsettings();
        return;
    }
    // Subscribed before the first read, so that a change made while the read is under way is not
    // missed. The subscription also stays when the read fails and gsettings answers.
    bus.connect(kPortalService, kPortalPath, kPortalInterface, u"SettingChanged"_s, this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, u"Read"_s);
    call << kGroup << kKey;
    // The watcher is a child of this object, so the reply handler cannot run after its
    // destruction.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kPortalTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                const std::optional<bool> enabled =
                    reply.isError() ? std::nullopt
                                    : parsePortalValue(QVariant::fromValue(reply.value()));
                if (enabled)
                    applyAnimationsEnabled(*enabled);
                else
                    askGsettings();
            });
}

void GnomeDesktopAccessibility::askGsettings()
{
    auto *process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus) {
        process->deleteLater();
        if (code != 0)
            return;
        if (const auto enabled = parseGsettingsBool(process->readAllStandardOutput()))
            applyAnimationsEnabled(*enabled);
    });
    // Not installed: the defaults stay.
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(u"gsettings"_s, {u"get"_s, kGroup, kKey}, QIODevice::ReadOnly);
}

void GnomeDesktopAccessibility::portalSettingChanged(const QString &group, const QString &key,
                                                     const QDBusVariant &value)
{
    // The portal sends this signal for other settings too.
    if (group != kGroup || key != kKey)
        return;
    if (const auto enabled = parsePortalValue(QVariant::fromValue(value)))
        applyAnimationsEnabled(*enabled);
}

void GnomeDesktopAccessibility::applyAnimationsEnabled(bool enabled)
{
    // Starts from the current state so that the text scale is kept; the switch is stored inverted,
    // enabled true giving animationsDisabled false.
    DesktopAccessibilityState next = current();
    next.animationsDisabled = !enabled;
    update(next);
}

} // namespace melodeck
