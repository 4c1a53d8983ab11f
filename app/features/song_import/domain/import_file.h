#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace melodeck {

// A file to upload: one on disk, read again each time a form is built (so a resent upload
// carries what the file holds then), or one made in memory (a recompressed photo).
class ImportFile
{
public:
    static ImportFile onDisk(QString path);
    static ImportFile inMemory(QByteArray bytes, QString name, QString contentType);

    // The last segment of the path (either separator), or the given name.
    QString name() const;
    // The path on disk; none for a file made in memory.
    const std::optional<QString> &path() const { return m_path; }
    // The known length, else the length on disk; throws when the file cannot be read.
    qint64 length() const;
    // The content; throws std::runtime_error when the file cannot be read.
    QByteArray read() const;
    // The given type, else the one of the name's extension (application/octet-stream when
    // unknown or without a name).
    QString contentType() const;
    // The text after the name's last dot, lower-cased; empty without one.
    QString extension() const;

private:
    std::optional<QString> m_path;
    QString m_name;
    QByteArray m_bytes;
    QString m_contentType;
};

} // namespace melodeck
