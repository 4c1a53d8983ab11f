#pragma once

#include "components/screen_state.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace melodeck {

// A plain web address: empty, or http/https (any case) with a host.
bool isAcceptableReferenceLink(const QString &trimmed);

// The panel that adds, changes or removes a song's reference link. The host's `onSave`
// stores the link (none removes it); without one, the song `songId` is updated through
// the song notifier and the change reaches every cache.
class SongReferenceLinkEditorState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link MEMBER m_link NOTIFY inputsChanged)
    Q_PROPERTY(bool canEdit MEMBER m_canEdit NOTIFY inputsChanged)
    Q_PROPERTY(qint64 songId MEMBER m_songId NOTIFY inputsChanged)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY inputsChanged)
    Q_PROPERTY(QString linkText MEMBER m_linkText NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    explicit SongReferenceLinkEditorState(QObject *parent = nullptr);
    ~SongReferenceLinkEditorState() override;

    bool hasLink() const { return !m_link.trimmed().isEmpty(); }
    bool isEditing() const { return m_isEditing; }
    bool isSaving() const { return m_isSaving; }
    QString errorText() const { return m_errorText; }
    void setLink(const QString &link)
    {
        m_link = link;
        emit inputsChanged();
    }
    void setLinkText(const QString &text)
    {
        m_linkText = text;
        emit changed();
    }

    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save() { saveAsync(); }
    QCoro::Task<> saveAsync();

    std::function<QCoro::Task<>(std::optional<QString>)> onSave;

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    QCoro::Task<> saveToSong(std::optional<QString> link);

    QString m_link;
    bool m_canEdit = false;
    qint64 m_songId = -1;
    QString m_linkText;
    bool m_isEditing = false;
    bool m_isSaving = false;
    QString m_errorText;
};

} // namespace melodeck
