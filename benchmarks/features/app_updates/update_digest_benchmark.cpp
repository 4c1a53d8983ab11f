// The digest the Linux installer checks a downloaded release file with: SHA-256 of a 512 MB
// file read in chunks, with the process's peak resident memory beside it.
#include "features/app_updates/domain/signed_update.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>

using namespace melodeck;

namespace {

// Writes a patterned file in 1 MiB blocks, then hashes it three times and reports throughput and
// the growth in peak memory. A hash that held the whole file would show up as growth of about 512
// MB.
constexpr qint64 kFileSize = 512LL * 1024 * 1024;

double peakResidentMegabytes()
{
    // Linux gives ru_maxrss in KiB, so 204,800 becomes 200. It is a high-water mark and does not
    // fall when memory is freed.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_Sha256Of512MegabyteFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Melodeck.AppImage"));
    {
        // The inner scope closes the file, flushing buffered bytes before the hash reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the file");
            return;
        }
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char(i * 31 + 7);
        for (qint64 written = 0; written < kFileSize; written += block.size())
            file.write(block);
    }
    const double residentBefore = peakResidentMegabytes();
    const std::atomic<bool> cancelled{false};
    for (auto _ : state)
        benchmark::DoNotOptimize(sha256OfFile(path, cancelled));
    state.SetBytesProcessed(state.iterations() * kFileSize);
    state.counters["peak_rss_growth_MB"] = peakResidentMegabytes() - residentBefore;
}

} // namespace

BENCHMARK(BM_Sha256Of512MegabyteFile)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
