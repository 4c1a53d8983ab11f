#include "features/song_recordings/capture/take_file.h"

#include "features/song_recordings/domain/recording_format.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "features/song_recordings/recording_log.h"

namespace melodeck {

TakeFile::~TakeFile()
{
    close();
}

bool TakeFile::open(const QString &path)
{
    close();
    m_dataLength = 0;
    m_failed = false;
    m_file.setFileName(path);
    // Unbuffered: every append reaches the system at once, so a crash loses nothing written.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qCWarning(lcRecording) << "The take's file cannot be created:" << m_file.errorString();
        return false;
    }
    writeHeader();
    return !m_failed;
}

void TakeFile::append(QByteArrayView pcm, bool headerDue)
{
    if (!m_file.isOpen() || m_failed)
        return;
    if (m_file.write(pcm.data(), pcm.size()) != pcm.size()) {
        // The take goes on in memory; only the copy on disk stops.
        m_failed = true;
        qCWarning(lcRecording) << "The take's file cannot be written:" << m_file.errorString();
        return;
    }
    m_dataLength += pcm.size();
    if (headerDue)
        writeHeader();
}

void TakeFile::close()
{
    if (m_file.isOpen()) {
        if (!m_failed)
            writeHeader();
        m_file.close();
    }
    // Whatever happens to the take now is its owner's; a later discard leaves this file alone.
    m_file.setFileName(QString());
}

void TakeFile::discard()
{
    if (m_file.isOpen())
        m_file.close();
    if (!m_file.fileName().isEmpty() && m_file.exists())
        m_file.remove();
}

void TakeFile::writeHeader()
{
    const qint64 end = m_file.pos();
    const QByteArray header = WavEncoder::buildHeader(kTakeChannels, m_dataLength, kTakeSampleRate);
    if (!m_file.seek(0) || m_file.write(header) != header.size() ||
        !m_file.seek(std::max(end, qint64(header.size())))) {
        m_failed = true;
        qCWarning(lcRecording) << "The take's header cannot be written:" << m_file.errorString();
    }
}

} // namespace melodeck
