/*
 * Declares the state behind a form that either edits a held songbook or creates a new one. QML
 * writes the starting record and library, the pick methods and setters change the form, and the
 * getters derive what is displayed from the stored members. The properties share a single changed
 * signal, so one emission makes QML read all of them again. Submitting leads to runSave, a static
 * coroutine that gets the dialog as a guarded pointer and the data to save by value, while m_open
 * records whether the dialog is still showing.
 */
#pragma once

#include "components/screen_state.h"
#include "features/songbooks/rules/songbook_editor_target.h"
#include "models/api/organization_response.h"
#include "models/api/songbook_response.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The songbook editor dialog: name, cover colour, icon and image, and for a new songbook the
// library it is created in. Saving goes through the songbook list's state holder; the cover
// image is uploaded or deleted afterwards, even when the dialog is already gone.
class CreateEditSongbookDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant songbook READ songbook WRITE setSongbook NOTIFY changed)
    Q_PROPERTY(QVariant initialOrganizationId READ initialOrganizationId WRITE
                   setInitialOrganizationId NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString submitHint READ submitHint NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(QString selectedColor READ selectedColor NOTIFY changed)
    Q_PROPERTY(QString selectedColorNameKey READ selectedColorNameKey NOTIFY changed)
    Q_PROPERTY(QVariant selectedIcon READ selectedIcon NOTIFY changed)
    Q_PROPERTY(QString iconPickerSelection READ iconPickerSelection NOTIFY changed)
    Q_PROPERTY(bool hasPickedCover READ hasPickedCover NOTIFY changed)
    Q_PROPERTY(QString pickedCoverUrl READ pickedCoverUrl NOTIFY changed)
    Q_PROPERTY(QString existingCoverImageUrl READ existingCoverImageUrl NOTIFY changed)
    Q_PROPERTY(bool removeExistingCover READ removeExistingCover NOTIFY changed)
    Q_PROPERTY(bool showsCoverImage READ showsCoverImage NOTIFY changed)
    Q_PROPERTY(bool canRemoveCover READ canRemoveCover NOTIFY changed)
    Q_PROPERTY(bool organizationsLoading READ organizationsLoading NOTIFY changed)
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(QString organizationLabel READ organizationLabel NOTIFY changed)
    Q_PROPERTY(bool organizationChosen READ organizationChosen NOTIFY changed)
    Q_PROPERTY(bool organizationIsPersonal READ organizationIsPersonal NOTIFY changed)
    Q_PROPERTY(QVariant selectedOrganization READ selectedOrganization NOTIFY changed)
    Q_PROPERTY(QVariant organizationPickerSelection READ organizationPickerSelection NOTIFY changed)
public:
    explicit CreateEditSongbookDialogState(QObject *parent = nullptr);
    ~CreateEditSongbookDialogState() override;

    QVariant songbook() const;
    void setSongbook(const QVariant &songbook);
    QVariant initialOrganizationId() const;
    void setInitialOrganizationId(const QVariant &id);
    // No separate mode flag exists: the dialog edits exactly while m_songbook holds a record, and
    // an empty one means a new songbook is being created.
    bool isEditing() const { return m_songbook.has_value(); }
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool canSubmit() const;
    // Why a new songbook cannot be created yet although the list of libraries is there: no
    // library is chosen. Empty otherwise.
    QString submitHint() const;
    bool isSubmitting() const { return m_isSubmitting; }
    QString selectedColor() const { return m_selectedColor; }
    QString selectedColorNameKey() const;
    QVariant selectedIcon() const { return m_selectedIcon; }
    QString iconPickerSelection() const;
    // Judged by the bytes alone, so a picked file with a name but no content counts as no pick.
    bool hasPickedCover() const { return !m_pickedBytes.isEmpty(); }
    QString pickedCoverUrl() const;
    // A missing url reads as an empty string, so QML tests for an empty value and not for null.
    QString existingCoverImageUrl() const { return m_existingCoverImageUrl.value_or(QString()); }
    bool removeExistingCover() const { return m_removeExistingCover; }
    bool showsCoverImage() const;
    bool canRemoveCover() const;
    bool organizationsLoading() const;
    QVariantList organizations() const;
    QString organizationLabel() const;
    // Whether a library was chosen and whether it is the personal one are separate questions, both
    // answered from m_target, so there is no second copy to keep in step.
    bool organizationChosen() const { return m_target.chosen; }
    bool organizationIsPersonal() const { return m_target.isPersonal(); }
    QVariant selectedOrganization() const;
    QVariant organizationPickerSelection() const;

    Q_INVOKABLE void pickColor(const QString &value);
    Q_INVOKABLE void pickIcon(const QString &name);
    Q_INVOKABLE void setPickedCover(const QByteArray &bytes, const QString &fileName);
    Q_INVOKABLE void removeCoverImage();
    // -1 for the personal library, else an organisation id.
    Q_INVOKABLE void pickOrganization(const QVariant &value);
    // The confirm button and the keyboard's done action.
    Q_INVOKABLE void submit();
    // The dialog went away: later steps of a running save leave it alone.
    Q_INVOKABLE void dismiss() { m_open = false; }

    // QML calls this after the element's initial property values are assigned, so work that
    // depends on both songbook and initialOrganizationId does not hang on the order in which they
    // are written.
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    // The save succeeded: the dialog closes with true.
    void saved();

private:
    void attached() override;
    // Translated texts are worked out when read, so announcing a change is enough to show them in
    // the new language.
    void languageSwitched() override { Q_EMIT changed(); }
    // Only declared here; the full type has to be known where runSave is defined or called,
    // because it is passed by value.
    struct Save;
    // Static, with guarded pointers and its own Save, so the coroutine does not rely on the dialog
    // staying alive. Either pointer can turn null while it is suspended and has to be tested again
    // after a co_await.
    static QCoro::Task<void> runSave(QPointer<CreateEditSongbookDialogState> dialog,
                                     QPointer<ProviderContainer> container, Save save);
    void onOrganizationsChanged();
    // Answers from the stored copy and not from the registry. QList shares its data, so returning
    // it by value is cheap.
    QList<OrganizationResponse> organizationList() const { return m_lastOrganizations; }

    std::optional<SongbookResponse> m_songbook;
    // Empty means that no library was preset, which keeps that case apart from every id value.
    std::optional<qint64> m_initialOrganizationId;
    QString m_name;
    QString m_selectedColor;
    QVariant m_selectedIcon;
    // Belongs together with m_pickedFileName: both arrive in one setPickedCover call, and they
    // should be replaced or dropped together.
    QByteArray m_pickedBytes;
    QString m_pickedFileName;
    std::optional<QString> m_existingCoverImageUrl;
    bool m_removeExistingCover = false;
    SongbookEditorTarget m_target;
    QList<OrganizationResponse> m_lastOrganizations;
    bool m_isSubmitting = false;
    // Not the same as the object's lifetime: after dismiss() the object may still exist, so a
    // guarded pointer that is not null does not prove that the dialog is showing.
    bool m_open = true;
    bool m_settleScheduled = false;
};

} // namespace melodeck
