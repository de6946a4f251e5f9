/*
 * Splits each piece of work into a Job, which the background threads see, and a Report, which
 * holds the callback and stays on the frame thread. run queues the job and keeps the report, a
 * thread does the work and raises a flag, and poll calls back for the flagged reports. The mutex
 * guards only the queue and the job's flags are atomic; the list of reports has no lock, so the
 * public methods belong on one thread.
 */
#include "host/work_queue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"

namespace tavo {
namespace {

constexpr size_t kThreads = 2;

// The side of a job that the threads see. Its callback stays on the frame thread.
struct Job {
  std::function<void()> work;
  std::atomic<bool> wanted = true;
  std::atomic<bool> finished = false;
};

struct Report : Callback<> {
  using Callback::Callback;

  void OnCancel() override {
    // A job that has not started is then skipped by serve; one that is running goes on to its end.
    job->wanted = false;
    Callback::OnCancel();
  }

  std::shared_ptr<Job> job = std::make_shared<Job>();
};

}  // namespace

struct WorkQueue::State {
  std::shared_ptr<Job> waitForJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // False only when a stop is requested and the queue is empty, so jobs still queued at shutdown
    // are taken out first.
    if (!queued.wait(lock, stop, [this] { return !queue.empty(); })) return nullptr;
    auto job = std::move(queue.front());
    queue.pop_front();
    return job;
  }

  void serve(const std::stop_token& stop) {
    while (const auto job = waitForJob(stop)) {
      try {
        // Moving the function out destroys it, with all it captured, on this thread and before the
        // job counts as finished.
        if (job->wanted) std::exchange(job->work, nullptr)();
      } catch (const std::exception& error) {
        ErrorLog("background work failed: {}", error.what());
      }
      // Raised after failed work too, so `done` still runs and must tell from its own data whether
      // there is a result.
      job->finished = true;
    }
  }

  std::vector<std::shared_ptr<Report>> reports;
  std::mutex mutex;
  std::condition_variable_any queued;
  std::deque<std::shared_ptr<Job>> queue;
  // Declared last and so destroyed first: each thread is stopped and joined while the mutex and
  // the queue it uses still exist.
  std::vector<std::jthread> threads;
};

WorkQueue::WorkQueue() : state_(std::make_unique<State>()) {}

WorkQueue::~WorkQueue() { clear(); }

Handle WorkQueue::run(std::function<void()> work, std::function<void()> done) {
  const auto report = std::make_shared<Report>(std::move(done));
  report->job->work = std::move(work);
  state_->reports.push_back(report);
  {
    const std::lock_guard lock(state_->mutex);
    state_->queue.push_back(report->job);
  }
  state_->queued.notify_one();
  if (state_->threads.size() < kThreads) {
    state_->threads.emplace_back([state = state_.get()](std::stop_token stop) { state->serve(stop); });
  }
  return Handle(report);
}

void WorkQueue::poll() {
  std::vector<std::shared_ptr<Report>> finished;
  std::ranges::copy_if(state_->reports, std::back_inserter(finished),
                       [](const auto& report) { return report->job->finished.load(); });
  // Each leaves the list only when its turn has come, so that a callback that throws loses none of the others.
  for (const auto& report : finished) {
    std::erase(state_->reports, report);
    report->CallOnce();
  }
}

bool WorkQueue::isBusy() const {
  return std::ranges::any_of(state_->reports, [](const auto& report) { return !report->job->finished; });
}

void WorkQueue::clear() {
  for (const auto& report : std::exchange(state_->reports, {})) report->Cancel();
}

}  // namespace tavo
