/*
 * Checks a chord's parts against a notation system and joins them back into text. The parts are
 * kept as they were read; toStyle changes only local copies, so symbols such as "°" remain in the
 * model while the output spells them out. Writing does not check validity: isValidInSystem does
 * that.
 */
#include "features/chords/chord_model.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool isValidRoot(const QString &root, const MusicalNotationSystem &system)
{
    if (system.id() == u"standard") {
        static const QRegularExpression standard(u"^[A-G][♯♭]?\\z"_s);
        return standard.match(root).hasMatch();
    }
    // Refused first, because the pattern below would accept this spelling through [A-G][♯♭].
    if (root == u"B♭")
        return false;
    static const QRegularExpression other(u"^(H[♯♭]?|[A-H]|[A-G][♯♭])\\z"_s);
    return other.match(root).hasMatch();
}

} // namespace

ChordModel::ChordModel(QString root, QString quality, QString extension, QString suffix,
                       QStringList alterations, std::optional<QString> bass, bool invalid)
    : m_root(std::move(root)), m_quality(std::move(quality)), m_extension(std::move(extension)),
      m_suffix(std::move(suffix)), m_alterations(std::move(alterations)), m_bass(std::move(bass)),
      m_invalid(invalid)
{
}

bool ChordModel::isValidInSystem(const MusicalNotationSystem &system) const
{
    if (m_invalid || m_root.isEmpty())
        return false;
    if (!isValidRoot(m_root, system))
        return false;
    // A chord without a bass passes; a bass that is present but empty, as from "C/", fails the
    // pattern.
    return !m_bass || isValidRoot(*m_bass, system);
}

QString ChordModel::toStyle() const
{
    QString quality = m_quality;
    if (quality == u"+")
        quality = u"aug"_s;
    else if (quality == u"°")
        quality = u"dim"_s;

    QString extension = m_extension;
    // "Δ7" becomes "maj7": only the sign is replaced and the number stays.
    if (extension.startsWith(u'Δ'))
        extension = u"maj"_s + extension.sliced(1);
    else if (extension == u"ma")
        extension = u"maj"_s;

    QString suffix = m_suffix;
    QStringList alterations = m_alterations;
    // The sign stands for three parts, so "Bø7" gives "Bm7♭5". The check keeps a ♭5 that is
    // already listed from appearing twice.
    if (suffix == u"ø7" || suffix == u"ø") {
        if (!alterations.contains(u"♭5"_s))
            alterations.prepend(u"♭5"_s);
        suffix.clear();
        extension = u"7"_s;
        quality = u"m"_s;
    }

    QString result = m_root + quality + extension + suffix + alterations.join(QString());
    if (m_bass)
        result += u'/' + *m_bass;
    return result;
}

} // namespace melodeck
