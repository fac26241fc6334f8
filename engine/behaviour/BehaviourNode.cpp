/*
 * Builds a behaviour tree from a file's source and runs it tick by tick. `Read` picks the kind of
 * node by the first key it finds, and lists and conditions call it again for what is below them. A
 * tick goes down to an action, and Running comes back up the same way while each list keeps its
 * place for the next tick. `Abort` goes down that way too and puts a running action back to idle.
 */
#include "engine/behaviour/BehaviourNode.h"

#include "engine/behaviour/BehaviourRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine {
namespace {

template <class Entry>
const Entry& Registered(const std::map<std::string, Entry>& entries, const Source& name) {
    const auto found = entries.find(name.Text());
    if (found == entries.end()) name.Fail("unknown name \"" + name.Text() + "\"");
    return found->second;
}

/// A sequence goes on to its next child after a success, a selector after a failure.
class ListNode final : public BehaviourNode {
public:
    ListNode(const Source& source, std::string_view key, Status goOn) : goOn_(goOn) {
        source.AllowKeys({key});
        const Source list = source[key];
        for (size_t i = 0; i < list.Size(); ++i) children_.push_back(Read(list.At(i)));
    }

    Status Tick(Component& tree) override {
        // An empty list ends with this: a sequence succeeds, a selector fails.
        Status status = goOn_;
        // Goes on at the child that was running. With the second of three running, the first is
        // not ticked again, so a condition there is not tested again until the list starts anew.
        for (; next_ < children_.size(); ++next_) {
            status = children_[next_]->Tick(tree);
            // A task may have switched the tree off, which has aborted this node already.
            if (status == Status::Running || !tree.IsLive()) return Status::Running;
            if (status != goOn_) break;
        }
        next_ = 0;
        return status;
    }

    void Abort() override {
        // The check is for an empty list. When nothing runs, this reaches the first child, where
        // an idle action ignores it.
        if (next_ < children_.size()) children_[std::exchange(next_, 0)]->Abort();
    }

private:
    std::vector<std::unique_ptr<BehaviourNode>> children_;
    Status goOn_;
    size_t next_ = 0;
};

class ConditionNode final : public BehaviourNode {
public:
    explicit ConditionNode(const Source& source)
        : test_(Registered(Service<BehaviourRegistry>().conditions, source["condition"])) {
        source.AllowKeys({"condition", "is", "guards"});
        if (source.Has("is")) wanted_ = source["is"].Bool();
        if (source.Has("guards")) guarded_ = Read(source["guards"]);
    }

    Status Tick(Component& tree) override {
        // Tested in each tick, also while the guarded node runs, so a change of the answer ends
        // that node.
        if (test_(tree.Object()) == wanted_) {
            return guarded_ ? guarded_->Tick(tree) : Status::Success;
        }
        Abort();
        return Status::Failure;
    }

    void Abort() override {
        if (guarded_) guarded_->Abort();
    }

private:
    BehaviourRegistry::Test test_;
    bool wanted_ = true;
    std::unique_ptr<BehaviourNode> guarded_;
};

}  // namespace

class ActionNode final : public BehaviourNode {
public:
    explicit ActionNode(const Source& source) {
        source.AllowKeys({"action", "with"});
        const auto make = Registered(Service<BehaviourRegistry>().tasks, source["action"]);
        const auto fields = source.Has("with") ? std::optional(source["with"]) : std::nullopt;
        task_ = make(fields ? &*fields : nullptr);
    }

    Status Tick(Component& tree) override {
        if (task_->state_ == State::Idle) Execute(tree.Object());
        if (task_->IsRunning()) return Status::Running;
        // The result is given out once; back at idle, the task executes anew on the next tick.
        const bool succeeded = std::exchange(task_->state_, State::Idle) == State::Succeeded;
        return succeeded ? Status::Success : Status::Failure;
    }

    void Abort() override {
        // Idle comes before `OnAborted`, so an `EndAction` called from there does nothing.
        if (std::exchange(task_->state_, State::Idle) == State::Running) task_->OnAborted();
    }

private:
    using State = ActionTask::State;

    void Execute(SceneObject& object) {
        task_->object_ = object;
        // Set before `OnExecute`, or an `EndAction` inside it would be ignored.
        task_->state_ = State::Running;
        try {
            task_->OnExecute();
        } catch (...) {
            // Left running, it would hold the tree up for good.
            task_->EndAction(false);
            Log::Failure(task_.get(), std::current_exception());
        }
    }

    std::unique_ptr<ActionTask> task_;
};

std::unique_ptr<BehaviourNode> BehaviourNode::Read(const Source& source) {
    if (source.Has("sequence")) {
        return std::make_unique<ListNode>(source, "sequence", Status::Success);
    }
    if (source.Has("selector")) {
        return std::make_unique<ListNode>(source, "selector", Status::Failure);
    }
    if (source.Has("condition")) return std::make_unique<ConditionNode>(source);
    if (source.Has("action")) return std::make_unique<ActionNode>(source);
    source.Fail("expected a sequence, a selector, a condition or an action");
}

}  // namespace Engine
