/*
 * Declares the QML view model whose computed properties share one notify signal, because a single
 * pick can alter several sections at once. The two writable inputs have their own signal,
 * inputsChanged(), which leads to rebuild() and from there to changed(). The signals must stay
 * apart: a rebuild triggered by the signal it emits would never end.
 */
#pragma once

#include "features/chords/pickers/advanced_chord_choice.h"
#include "features/chords/pickers/catalog_bound_object.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The advanced chord picker's sections as chips ({id, label, selected, enabled}).
// `status` is "loading", "unavailable" (the profile or style is unknown to the
// catalogue) or "ready"; a new catalogue keeps the choices made so far.
class AdvancedChordPickerModel : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString profileId MEMBER m_profileId NOTIFY inputsChanged)
    Q_PROPERTY(QString styleId MEMBER m_styleId NOTIFY inputsChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QVariantList roots READ roots NOTIFY changed)
    Q_PROPERTY(QVariantList families READ families NOTIFY changed)
    Q_PROPERTY(QVariantList extensions READ extensions NOTIFY changed)
    Q_PROPERTY(QVariantList alterations READ alterations NOTIFY changed)
    Q_PROPERTY(QVariantList basses READ basses NOTIFY changed)
    Q_PROPERTY(bool hasFamily READ hasFamily NOTIFY changed)
    Q_PROPERTY(bool showsExtensions READ showsExtensions NOTIFY changed)
    Q_PROPERTY(bool showsAlterations READ showsAlterations NOTIFY changed)
    Q_PROPERTY(bool showsBass READ showsBass NOTIFY changed)
    Q_PROPERTY(bool canInsert READ canInsert NOTIFY changed)
    Q_PROPERTY(QString chordText READ chordText NOTIFY changed)
public:
    explicit AdvancedChordPickerModel(QObject *parent = nullptr);

    QString status() const { return m_status; }
    QVariantList roots() const;
    QVariantList families() const;
    QVariantList extensions() const;
    QVariantList alterations() const;
    QVariantList basses() const;
    // Tests whether the optional holds a group, not whether that group has forms.
    bool hasFamily() const { return m_choice && m_choice->groupId(); }
    // Choosing a family already picks its first form, so a family with one form leaves nothing to
    // choose: 1 form gives false, 2 give true.
    bool showsExtensions() const { return m_choice && m_choice->formsInGroup().size() > 1; }
    bool showsAlterations() const;
    bool showsBass() const;
    // Assembles the chord on each read and keeps only whether that succeeded.
    bool canInsert() const { return m_choice && m_choice->chord(); }
    // Can be non-empty while canInsert() is false, so a filled text does not mean a complete
    // chord.
    QString chordText() const { return m_choice ? m_choice->chordText() : QString(); }

    Q_INVOKABLE void chooseRoot(const QString &noteId);
    Q_INVOKABLE void chooseFamily(const QString &groupId);
    Q_INVOKABLE void chooseExtension(const QString &formId);
    Q_INVOKABLE void toggleAlteration(const QString &modifierId);
    Q_INVOKABLE void chooseBass(const QString &noteId);
    Q_INVOKABLE void reset();
    // "[" + chord + "]", or "" while no chord is complete.
    Q_INVOKABLE QString token() const;

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    void rebuild() override;

private:
    // Runs step on the choice, if there is one, and then emits changed().
    template <typename F> void change(F &&step);
    // The selection is optional so that roots and basses can share the code, though a bass may be
    // unset.
    QVariantList noteChips(const std::optional<QString> &selected) const;

    // Both ids must exist in the catalogue, or rebuild() reports "unavailable".
    QString m_profileId = QStringLiteral("standard");
    QString m_styleId = QStringLiteral("shorthand");
    QString m_status = QStringLiteral("loading");
    // Holds a value exactly while m_status is "ready"; rebuild() changes the two together.
    std::optional<AdvancedChordChoice> m_choice;
};

} // namespace melodeck
