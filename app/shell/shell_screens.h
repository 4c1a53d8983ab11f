/*
 * Hands QML the addresses of views that other areas supply, computed from the ports when a
 * property is read. The properties are CONSTANT and have no change signal, so the overrides must
 * be in place before QML binds to them.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;

// Screens of other areas that the shell's own views embed, from their ports.
class ShellScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl organizationsSection READ organizationsSection CONSTANT)
    Q_PROPERTY(QUrl songbookCoverCard READ songbookCoverCard CONSTANT)
    Q_PROPERTY(QUrl songbookCoverIcon READ songbookCoverIcon CONSTANT)
    Q_PROPERTY(QUrl createSongbookDialog READ createSongbookDialog CONSTANT)
    Q_PROPERTY(QStringList songbookCoverPalette READ songbookCoverPalette CONSTANT)
public:
    using QObject::QObject;
    QUrl organizationsSection() const;
    QUrl songbookCoverCard() const;
    QUrl songbookCoverIcon() const;
    QUrl createSongbookDialog() const;
    QStringList songbookCoverPalette() const;

private:
    // May be null, which each getter checks before it reads a port.
    ProviderContainer *container() const;
};

} // namespace melodeck
