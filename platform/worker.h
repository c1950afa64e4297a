#pragma once
// Work done on a thread of its own while its starter goes on, as std::async does, but with
// the new thread started on another core than its starter's. Left to the scheduler, a new
// thread starts on its starter's core and holds it for a whole time slice, so the start of
// the program waited milliseconds for each helper it started. Once running, the worker may
// go to any core its starter may. A handle's destruction waits for its thread to end.
#include <functional>
#include <future>
#include <memory>
#include <pthread.h>
#include <sched.h>
#include <utility>

namespace worker_detail {

struct Start {
    cpu_set_t cores; // where the starter may run, and the worker once under way
    std::function<void()> work;
};

inline void *run(void *start)
{
    std::unique_ptr<Start> s(static_cast<Start *>(start));
    pthread_setaffinity_np(pthread_self(), sizeof s->cores, &s->cores);
    s->work();
    return nullptr;
}

// Starts the work on a new thread off the calling core where another core is allowed;
// false when no thread could be started, the work not run.
inline bool startAway(std::unique_ptr<Start> &start, pthread_t *thread)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    cpu_set_t elsewhere;
    if (pthread_getaffinity_np(pthread_self(), sizeof start->cores, &start->cores) == 0) {
        elsewhere = start->cores;
        const int here = sched_getcpu();
        if (here >= 0)
            CPU_CLR(here, &elsewhere);
        if (CPU_COUNT(&elsewhere) > 0)
            pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
    } else {
        CPU_ZERO(&start->cores);
        for (int core = 0; core < CPU_SETSIZE; ++core)
            CPU_SET(core, &start->cores);
    }
    const bool started = pthread_create(thread, &attributes, run, start.get()) == 0;
    pthread_attr_destroy(&attributes);
    if (started)
        start.release(); // the thread owns it now
    return started;
}

} // namespace worker_detail

template <class R>
class Worker {
public:
    Worker() = default;
    template <class F>
    explicit Worker(F work)
    {
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(work));
        result_ = task->get_future().share();
        auto start = std::make_unique<worker_detail::Start>();
        start->work = [task] { (*task)(); };
        joinable_ = worker_detail::startAway(start, &thread_);
        if (!joinable_)
            (*task)(); // no thread to be had: the work is done here, its result the same
    }
    Worker(Worker &&other) noexcept { *this = std::move(other); }
    Worker &operator=(Worker &&other) noexcept
    {
        if (this != &other) {
            join();
            result_ = std::move(other.result_);
            thread_ = other.thread_;
            joinable_ = std::exchange(other.joinable_, false);
        }
        return *this;
    }
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;
    ~Worker() { join(); }

    bool valid() const { return result_.valid(); }
    // Safe from several threads at once.
    void wait() const { result_.wait(); }
    // What the work gave, or throws what it threw.
    decltype(auto) get() const { return result_.get(); }

private:
    void join()
    {
        if (std::exchange(joinable_, false))
            pthread_join(thread_, nullptr);
    }

    std::shared_future<R> result_;
    pthread_t thread_{};
    bool joinable_ = false;
};

template <class F>
Worker(F) -> Worker<std::invoke_result_t<F>>;
