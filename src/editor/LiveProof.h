// The editor's proof on a worker thread: every edit starts a new one and cancels the one still
// running, so the answer shown is always about the board on screen. The worker only calls `notify`;
// the window thread then takes the answer.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "editor/LevelProof.h"

namespace bp::editor {

struct ProofAnswer {
    std::uint64_t revision = 0;  // of the drawing it is about
    LevelProof proof;
};

class LiveProof {
  public:
    // `notify` is called on the worker thread when an answer is ready to take.
    explicit LiveProof(std::function<void()> notify, ProofLimits limits = {});
    ~LiveProof();  // cancels every check and waits for its thread
    LiveProof(const LiveProof&) = delete;
    LiveProof& operator=(const LiveProof&) = delete;

    // Proves this board from now on; a check still running is cancelled and no answer of it is given.
    void Start(const kernel::Board& board, std::uint64_t revision);
    // Stops the running check; nothing more is answered until the next Start.
    void Cancel();
    // The answer about the latest board, once; nothing while it is still being worked out.
    std::optional<ProofAnswer> Take();
    // No check is running, the cancelled ones included.
    bool Idle();

  private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::thread thread;
    };
    void JoinFinished(bool all);

    std::function<void()> notify_;
    ProofLimits limits_;
    std::shared_ptr<Job> current_;
    std::vector<std::shared_ptr<Job>> retired_;
    std::mutex mutex_;
    std::optional<ProofAnswer> answer_;  // guarded by mutex_
    std::uint64_t wanted_ = 0;           // guarded by mutex_: the revision whose answer is kept
};

}  // namespace bp::editor
