/*
 * Runs parec on one source and turns its byte stream into timed samples. Every read goes through
 * readAvailable(), which appends whole samples and tightens m_origin, the estimated moment of
 * sample 0. sampleAt() and timeOf() convert through that origin, and bursts(), peak() and
 * samples() rely on them. Those queries read nothing new, so listen() or listenUntil() must first
 * have covered the span asked about.
 */
#include "soundrecorder.h"

#include "soundserver.h"

#include <QProcess>

#include <QProcessEnvironment>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>

using namespace std::chrono;

SoundRecorder::SoundRecorder(const SoundServer &server, const QString &source)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(server.clientEnvironment());
    m_process = new QProcess;
    m_process->setProcessEnvironment(environment);
    // Gone with the test even when the test is killed before its clean-up runs.
    m_process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // A short latency makes the server hand samples over as soon as they are played.
    // WirePlumber moves a recording of the default output's monitor along when another output
    // becomes the default; a recorder listens to one output, whatever the default.
    m_process->start(QStringLiteral("parec"),
        { QStringLiteral("--device=") + source, QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
            QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(Rate),
            QStringLiteral("--latency-msec=5"), QStringLiteral("--property=node.dont-reconnect=true") });
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("parec could not be started");
        return;
    }
    const auto deadline = Clock::now() + seconds(10);
    while (m_samples.isEmpty() && Clock::now() < deadline && m_process->state() == QProcess::Running)
        listen(milliseconds(20));
    if (m_samples.isEmpty())
        m_error = QStringLiteral("parec delivers nothing");
}

SoundRecorder::~SoundRecorder()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    delete m_process;
}

void SoundRecorder::listen(milliseconds duration)
{
    const auto deadline = Clock::now() + duration;
    do {
        // At least 1 ms, since a negative timeout would make QProcess wait without limit.
        m_process->waitForReadyRead(
            int(std::max<qint64>(1, duration_cast<milliseconds>(deadline - Clock::now()).count())));
        readAvailable();
    } while (Clock::now() < deadline && m_process->state() == QProcess::Running);
}

void SoundRecorder::listenUntil(Clock::time_point until)
{
    // Comes to about ten seconds past `until`, so a source that falls silent cannot hold the loop
    // forever.
    const auto deadline = Clock::now() + seconds(10) + (until - Clock::now());
    // Before the first read m_origin is time_point::max(), which would pass for later than `until`
    // and end the wait at once.
    while ((m_samples.isEmpty() || timeOf(m_samples.size()) < until) && Clock::now() < deadline
        && m_process->state() == QProcess::Running)
        listen(milliseconds(10));
}

void SoundRecorder::readAvailable()
{
    const QByteArray data = m_process->readAllStandardOutput();
    const auto now = Clock::now();
    if (data.isEmpty())
        return;
    // A read can end inside a sample: of 5 bytes, two samples are stored and the last byte waits
    // here for the next read.
    m_partial += data;
    const qsizetype whole = m_partial.size() / 2;
    const qsizetype first = m_samples.size();
    m_samples.resize(first + whole);
    std::memcpy(m_samples.data() + first, m_partial.constData(), size_t(whole) * 2);
    m_partial.remove(0, whole * 2);
    // With 4410 samples in, 100 ms have been played, so this read puts sample 0 at 100 ms ago; a
    // delayed read gives a later moment, which min() discards.
    const auto played = duration_cast<Clock::duration>(duration<double>(double(m_samples.size()) / Rate));
    m_origin = std::min(m_origin, now - played);
}

// Moments before the recording give 0 and those past its end give the sample count, so the result
// is a valid bound but not always a valid index.
qint64 SoundRecorder::sampleAt(Clock::time_point moment) const
{
    const double seconds = duration<double>(moment - m_origin).count();
    return std::clamp<qint64>(qint64(seconds * Rate), 0, m_samples.size());
}

SoundRecorder::Clock::time_point SoundRecorder::timeOf(qint64 sample) const
{
    return m_origin + duration_cast<Clock::duration>(duration<double>(double(sample) / Rate));
}

QList<SoundRecorder::Burst> SoundRecorder::bursts(Clock::time_point from, int threshold, int quietMs) const
{
    QList<Burst> found;
    // The default 60 ms is 2646 samples.
    const qint64 quiet = qint64(quietMs) * Rate / 1000;
    qint64 start = -1, last = -1;
    int peak = 0;
    // Sound already under way at `from` is reported as a burst starting about there.
    for (qint64 i = sampleAt(from); i < m_samples.size(); ++i) {
        const int level = std::abs(int(m_samples[i]));
        if (level < threshold)
            continue;
        // Shorter dips, such as the zero crossings of a tone, stay inside the burst.
        if (start >= 0 && i - last > quiet) {
            found << Burst { timeOf(start), timeOf(last + 1), peak };
            start = -1;
        }
        if (start < 0) {
            start = i;
            peak = 0;
        }
        last = i;
        peak = std::max(peak, level);
    }
    // A burst still open when the samples run out ends at its last loud sample.
    if (start >= 0)
        found << Burst { timeOf(start), timeOf(last + 1), peak };
    return found;
}

int SoundRecorder::peak(Clock::time_point from, Clock::time_point to) const
{
    int largest = 0;
    for (qint64 i = sampleAt(from), end = sampleAt(to); i < end; ++i)
        largest = std::max(largest, std::abs(int(m_samples[i])));
    return largest;
}

QVector<qint16> SoundRecorder::samples(Clock::time_point from, Clock::time_point to) const
{
    const qint64 first = sampleAt(from);
    // mid() takes a negative length as "all the rest", so reversed moments are held to an empty
    // result.
    return m_samples.mid(first, std::max<qint64>(0, sampleAt(to) - first));
}
