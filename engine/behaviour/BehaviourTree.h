#pragma once

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {

class BehaviourNode;

/// A tree's JSON file, checked against the registry; see docs/physics.md.
struct BehaviourFile {
    static std::shared_ptr<BehaviourFile> Load(const std::string& path);
    Document document;
};

/// Runs a behaviour tree for its object, over and over, at most one pass a frame.
class BehaviourTree : public Component {
public:
    static void Describe(TypeBuilder<BehaviourTree>& type);
    BehaviourTree();
    ~BehaviourTree() override;

    Asset<BehaviourFile> tree;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

    std::unique_ptr<BehaviourNode> root_;
};

}  // namespace Engine
