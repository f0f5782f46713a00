// The editor's proof worker.
#include "editor/LiveProof.h"

#include <algorithm>

namespace bp::editor {

// Runs each proof on its own thread and keeps only the answer for the latest revision. Start and
// Cancel move the running job to retired_, where it stays until its thread has ended and can be
// joined without a wait. current_ and retired_ are used without the lock, so the public methods
// must all be called from one thread.
LiveProof::LiveProof(std::function<void()> notify, ProofLimits limits)
    : notify_(std::move(notify)), limits_(limits) {}

LiveProof::~LiveProof() {
    Cancel();
    JoinFinished(true);
}

void LiveProof::Start(const kernel::Board& board, std::uint64_t revision) {
    Cancel();
    JoinFinished(false);
    {
        const std::lock_guard lock(mutex_);
        wanted_ = revision;
        answer_.reset();
    }
    auto job = std::make_shared<Job>();
    // The thread gets its own copy of the board, and the raw job pointer stays valid because a job
    // is joined before it is dropped.
    job->thread = std::thread([this, raw = job.get(), board, revision] {
        LevelProof proof = ProveLevel(board, limits_, &raw->cancel);
        bool kept = false;
        {
            const std::lock_guard lock(mutex_);
            // Cancel sets the flag before it clears the answer under this lock, so a late answer
            // is either refused here or wiped there.
            if (!raw->cancel.load() && revision == wanted_) {
                answer_ = ProofAnswer{revision, std::move(proof)};
                kept = true;
            }
        }
        raw->done.store(true);
        if (kept) {
            notify_();
        }
    });
    current_ = std::move(job);
}

void LiveProof::Cancel() {
    if (current_) {
        current_->cancel.store(true);
        retired_.push_back(std::move(current_));
        current_.reset();
    }
    const std::lock_guard lock(mutex_);
    answer_.reset();
}

std::optional<ProofAnswer> LiveProof::Take() {
    JoinFinished(false);
    const std::lock_guard lock(mutex_);
    std::optional<ProofAnswer> answer = std::move(answer_);
    // A moved-from optional still holds a value; without the reset the next Take would return an
    // emptied answer.
    answer_.reset();
    return answer;
}

bool LiveProof::Idle() {
    JoinFinished(false);
    return retired_.empty() && (!current_ || current_->done.load());
}

void LiveProof::JoinFinished(bool all) {
    const auto finished = [all](const std::shared_ptr<Job>& job) {
        if (!all && !job->done.load()) {
            return false;
        }
        job->thread.join();
        return true;
    };
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), finished), retired_.end());
    if (all && current_) {
        current_->thread.join();
        current_.reset();
    }
}

}  // namespace bp::editor
