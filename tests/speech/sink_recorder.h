#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <optional>
#include <vector>

// Records the null sink's monitor with parec, as it plays, and tells when sound came out.
class SinkRecorder final : public QObject {
public:
    static constexpr int kRate = 22050;

    explicit SinkRecorder(const QElapsedTimer& clock) : clock_(clock)
    {
        connect(&parec_, &QProcess::readyReadStandardOutput, this, [this] {
            samples_ += parec_.readAllStandardOutput();
            arrivals_.push_back({clock_.elapsed(), samples_.size() / 2});
        });
    }
    ~SinkRecorder() override { Stop(); }

    bool Start()
    {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=vivode_sink.monitor"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"), QStringLiteral("--raw"),
                      QStringLiteral("--latency-msec=20")});
        return parec_.waitForStarted(5000);
    }
    void Stop()
    {
        if (parec_.state() != QProcess::NotRunning) {
            parec_.terminate();
            if (!parec_.waitForFinished(5000)) {
                parec_.kill();
                parec_.waitForFinished(5000);
            }
        }
    }

    const QByteArray& Raw() const { return samples_; }
    qsizetype SampleCount() const { return samples_.size() / 2; }

    // When the first loud sample after a moment came out, on the clock: the arrival of its piece of the recording,
    // less the samples after it in that piece. nullopt when none has.
    std::optional<qint64> FirstSoundAfter(qint64 moment) const
    {
        qsizetype first = 0;
        for (const auto& [arrived, end] : arrivals_) {
            for (qsizetype at = first; at < end; ++at) {
                const qint64 when = arrived - (end - at) * 1000 / kRate;
                if (when >= moment && Loud(at)) {
                    return when;
                }
            }
            first = end;
        }
        return std::nullopt;
    }

    // How long the recording has been silent at its end, in milliseconds.
    qint64 SilentForMs() const
    {
        qsizetype at = SampleCount();
        while (at > 0 && !Loud(at - 1)) {
            --at;
        }
        return (SampleCount() - at) * 1000 / kRate;
    }

private:
    bool Loud(qsizetype at) const
    {
        const auto* data = reinterpret_cast<const qint16*>(samples_.constData());
        return std::abs(static_cast<int>(data[at])) > 1600; // about 5 % of full scale
    }

    struct Arrival {
        qint64 at;     // on the clock
        qsizetype end; // samples recorded by then
    };
    const QElapsedTimer& clock_;
    QProcess parec_;
    QByteArray samples_;
    std::vector<Arrival> arrivals_;
};

// Ticks every 10 ms on the window's thread and keeps the worst lateness: the longest the window stalled.
class StallMeter final : public QObject {
public:
    explicit StallMeter(const QElapsedTimer& clock) : clock_(clock)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.elapsed();
            worst_ = std::max(worst_, now - last_ - 10);
            last_ = now;
        });
    }
    void Start()
    {
        worst_ = 0;
        last_ = clock_.elapsed();
        timer_.start();
    }
    qint64 WorstMs() const { return worst_; }

private:
    const QElapsedTimer& clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 worst_ = 0;
};
