#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace melodeck {

// The take's file while it is recorded: every captured byte is appended at once and the
// header's sizes are brought up to date at least once a second, so a crash or a failed stop
// leaves a WAV file that the audio file import can take back.
class TakeFile
{
public:
    TakeFile() = default;
    TakeFile(const TakeFile &) = delete;
    TakeFile &operator=(const TakeFile &) = delete;
    ~TakeFile();

    // Creates the file (replacing one of that name) with a header of no samples.
    bool open(const QString &path);
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }

    // Appends the bytes; the header follows when `headerDue` says so.
    void append(QByteArrayView pcm, bool headerDue);
    // Brings the header up to date and closes the file; it stays on disk, no longer this
    // object's.
    void close();
    // Closes and deletes the file.
    void discard();

private:
    void writeHeader();

    QFile m_file;
    qint64 m_dataLength = 0;
    bool m_failed = false;
};

} // namespace melodeck
