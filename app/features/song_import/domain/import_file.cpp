/*
 * Holds an upload as a path or as bytes. A set path marks the disk form, and length and read then
 * go to the disk on each call, so their results can differ between calls.
 */
#include "features/song_import/domain/import_file.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

ImportFile ImportFile::onDisk(QString path)
{
    ImportFile file;
    // Must come before the path is moved away below. "C:\in\a.txt" and "in/a.txt" both give
    // "a.txt"; a path ending in a separator gives an empty name.
    file.m_name = path.section(QRegularExpression(u"[/\\\\]"_s), -1);
    file.m_path = std::move(path);
    return file;
}

ImportFile ImportFile::inMemory(QByteArray bytes, QString name, QString contentType)
{
    ImportFile file;
    file.m_bytes = std::move(bytes);
    file.m_name = std::move(name);
    file.m_contentType = std::move(contentType);
    return file;
}

QString ImportFile::name() const
{
    return m_name;
}

qint64 ImportFile::length() const
{
    if (!m_path)
        return m_bytes.size();
    const QFileInfo info(*m_path);
    // A folder fails here just like a missing path.
    if (!info.isFile())
        throw std::runtime_error("The file to import is missing");
    return info.size();
}

QByteArray ImportFile::read() const
{
    if (!m_path)
        return m_bytes;
    QFile file(*m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // readAll returns what it got even when it stops on an error, so without the check below a
    // cut-off file would pass as whole.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    return bytes;
}

QString ImportFile::contentType() const
{
    if (!m_contentType.isEmpty())
        return m_contentType;
    if (m_name.isEmpty())
        return u"application/octet-stream"_s;
    return QMimeDatabase().mimeTypeForFile(m_name, QMimeDatabase::MatchExtension).name();
}

QString ImportFile::extension() const
{
    const qsizetype dot = m_name.lastIndexOf(u'.');
    // "Song.tar.GZ" gives "gz", and a name ending in a dot gives empty text.
    return dot < 0 ? QString() : m_name.mid(dot + 1).toLower();
}

} // namespace melodeck
