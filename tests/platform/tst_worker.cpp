// A worker gives what its work gave or threw, its handle waits for it, and it starts on a
// core other than its starter's wherever the starter may use another, so that it does not
// take the starter's core for a time slice; once started it may run wherever the starter may.
#include <QtTest>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/worker.h"

namespace {

struct Cores {
    cpu_set_t set;
};

Cores allowedCores()
{
    Cores c;
    pthread_getaffinity_np(pthread_self(), sizeof c.set, &c.set);
    return c;
}

void keepTo(const Cores &c) { pthread_setaffinity_np(pthread_self(), sizeof c.set, &c.set); }

// The first n cores this thread may use; fewer when it may use fewer.
Cores firstCores(const Cores &allowed, int n)
{
    Cores c;
    CPU_ZERO(&c.set);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&c.set) < n; ++core)
        if (CPU_ISSET(core, &allowed.set))
            CPU_SET(core, &c.set);
    return c;
}

struct Seen {
    int core = -1;
    Cores cores;
};

Seen whereItRuns()
{
    return Seen{sched_getcpu(), allowedCores()};
}

} // namespace

class TestWorker : public QObject {
    Q_OBJECT
private slots:
    void givesWhatTheWorkGaveOrThrew()
    {
        Worker<int> answer([] { return 6 * 7; });
        QCOMPARE(answer.get(), 42);
        QCOMPARE(answer.get(), 42); // asked again, as a shared result

        Worker<void> failing([] { throw std::runtime_error("store damaged"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, failing.get());

        Worker<int> none;
        QVERIFY(!none.valid());
        Worker<int> moved = std::move(answer);
        QVERIFY(moved.valid());
        QCOMPARE(moved.get(), 42);
    }

    void handleWaitsForItsThread()
    {
        std::atomic<bool> done{false};
        {
            Worker<void> slow([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                done = true;
            });
        }
        QVERIFY(done);
    }

    void startsOffTheStartersCore()
    {
        const Cores all = allowedCores();
        if (CPU_COUNT(&all.set) < 2)
            QSKIP("this machine lets the test use one core only");
        const Cores two = firstCores(all, 2);
        keepTo(two);
        // The starter may move between its two cores while it starts the worker; a start
        // where it stayed is the one that tells.
        bool told = false;
        for (int attempt = 0; attempt < 100 && !told; ++attempt) {
            const int before = sched_getcpu();
            Worker<Seen> worker(whereItRuns);
            const int after = sched_getcpu();
            const Seen seen = worker.get();
            if (before != after)
                continue;
            told = true;
            QVERIFY(seen.core != before);
            QVERIFY(CPU_EQUAL(&seen.cores.set, &two.set)); // free again to go where the starter may
        }
        keepTo(all);
        QVERIFY(told);
    }

    void oneCoreOnlyStillRuns()
    {
        const Cores all = allowedCores();
        const Cores one = firstCores(all, 1);
        keepTo(one);
        Worker<Seen> worker(whereItRuns);
        const Seen seen = worker.get();
        keepTo(all);
        QCOMPARE(seen.core, [&] {
            for (int core = 0; core < CPU_SETSIZE; ++core)
                if (CPU_ISSET(core, &one.set))
                    return core;
            return -1;
        }());
    }
};

QTEST_GUILESS_MAIN(TestWorker)
#include "tst_worker.moc"
