#include "engine/behaviour/BehaviourTree.h"

#include "engine/behaviour/BehaviourNode.h"

namespace Engine {

std::shared_ptr<BehaviourFile> BehaviourFile::Load(const std::string& path) {
    auto file = std::make_shared<BehaviourFile>();
    file->document = Service<Assets>().ReadJson(path);
    // Built once for nothing, so that a mistake in it fails the load of the scene.
    BehaviourNode::Read(file->document.Read());
    return file;
}

void BehaviourTree::Describe(TypeBuilder<BehaviourTree>& type) {
    type.Field("tree", &BehaviourTree::tree);
}

BehaviourTree::BehaviourTree() = default;
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::OnStarted() {
    if (tree) root_ = BehaviourNode::Read(tree->document.Read());
}

void BehaviourTree::OnFrame() {
    if (root_) root_->Tick(*this);
}

void BehaviourTree::OnDeactivated() {
    if (root_) root_->Abort();
}

}  // namespace Engine
