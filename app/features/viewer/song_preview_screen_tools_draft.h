#pragma once

#include "features/viewer/song_preview_tools_draft.h"

#include <QPointer>

namespace melodeck {

class SongPreviewScreenState;

// The viewer screen's own tools-panel draft, as the side, tablet and bottom panels edit
// it: the baseline, the draft and the panel's flags are the fields of the screen's tools,
// so that opening, switching and cancelling panels (the tools' part) and editing and saving
// (this one) work on the same state.
//   SongPreviewScreenToolsDraft { screen: viewer }
class SongPreviewScreenToolsDraft : public SongPreviewToolsDraft
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *screen READ screenObject WRITE setScreenObject NOTIFY screenChanged)
public:
    explicit SongPreviewScreenToolsDraft(QObject *parent = nullptr);
    ~SongPreviewScreenToolsDraft() override;

    QObject *screenObject() const;
    void setScreenObject(QObject *screen);

    std::optional<SongPreviewState> baseline() const override;
    std::optional<SongPreviewState> draft() const override;
    bool saveTransposedToSong() const override;
    void setSaveTransposedToSong(bool on) override;
    int textSettingsTab() const override;
    void setTextSettingsTab(int tab) override;
    bool applyToSetlist() const override;
    void setApplyToSetlist(bool on) override;
    bool busy() const override;
    void cancel() override;
    void clear() override;

Q_SIGNALS:
    void screenChanged();

protected:
    void storeDraft(const SongPreviewState &draft) override;
    void setBusy(bool busy) override;

private:
    void screenStateChanged();

    QPointer<SongPreviewScreenState> m_screen;
    QMetaObject::Connection m_connection;
};

} // namespace melodeck
