#include "toolkit/saving/DataGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "toolkit/routines/RoutineUtil.h"
#include "toolkit/saving/DataSaver.h"

namespace Utilities {

using namespace Engine;

void DataGroup::Add(std::shared_ptr<FunData> child) {
    if (!child) throw std::invalid_argument("there is no child to add");
    if (!CheckExistedID(child->Id())) mChildren.push_back(std::move(child));
}

FunData* DataGroup::ChildWithId(int id) const {
    const auto found = std::ranges::find(mChildren, id, &FunData::Id);
    return found == mChildren.end() ? nullptr : found->get();
}

FunData& DataGroup::RandomChild() const {
    return *mChildren.at(Random::Range(0, ChildCount()));
}

bool DataGroup::CheckExistedID(int id) const {
    if (!ChildWithId(id)) return false;
    Log::Error("ID {} is aldready exited!", id);
    return true;
}

void DataGroup::RemoveData(int id) {
    mChanged |= std::erase_if(mChildren, [id](const auto& child) { return child->Id() == id; }) > 0;
}

std::vector<Ref<FunData>> DataGroup::GetDescendant(FunData& root) {
    if (root.Children().empty()) return {root};
    std::vector<Ref<FunData>> leaves;
    for (const auto& child : root.Children()) {
        std::ranges::copy(GetDescendant(*child), std::back_inserter(leaves));
    }
    return leaves;
}

void DataGroup::Save(bool force) {
    if (Stage() || force) DataSaver().Save(force);
}

void DataGroup::SaveAsync(Action completion) {
    StageAsync({this, [this, completion] {
                    DataSaver().Save(false);
                    completion();
                }});
}

void DataGroup::StageAsync(Action completion) {
    if (!mIsStagging) RoutineUtil::StartRoutine(IEStageAsync(GetDescendant(), completion));
}

Routine DataGroup::IEStageAsync(std::vector<Ref<FunData>> leaves, Action completion) {
    mIsStagging = true;
    for (const Ref<FunData>& leaf : leaves) {
        // A failure must not end the routine, which would leave the group staging for ever.
        if (leaf) Log::Guard(nullptr, [&] { leaf->Stage(); });
        co_await NextFrame{};
    }
    const Ref<DataGroup> self = this;
    Log::Guard(nullptr, completion);
    if (self) mIsStagging = false;
}

void DataGroup::CleanData() {
    const std::vector<int> positions = GetCleanableIndexes();
    if (positions.empty()) return;
    DataSaver().RemoveKeys(positions);
    ClearIndex();
}

std::vector<int> DataGroup::GetCleanableIndexes() const {
    std::vector<int> positions;
    for (const auto& child : mChildren) {
        if (child->Cleanable() && child->Index() >= 0) positions.push_back(child->Index());
    }
    return positions;
}

std::string DataGroup::GetJsonData() const {
    return DataSaver().GetCurrentData();
}

std::string DataGroup::GetSavedData() const {
    return DataSaver().GetSavedData();
}

void DataGroup::Load(const std::string& baseKey, const std::string& saverId) {
    FunData::Load(baseKey, saverId);
    for (const auto& child : mChildren) child->Load(Key(), saverId);
}

void DataGroup::PostLoad() {
    for (const auto& child : mChildren) child->PostLoad();
}

void DataGroup::ClearIndex() {
    for (const auto& child : mChildren) child->ClearIndex();
}

void DataGroup::HandlePause(bool paused) {
    for (const auto& child : mChildren) child->HandlePause(paused);
}

void DataGroup::HandleQuit() {
    for (const auto& child : mChildren) child->HandleQuit();
}

void DataGroup::Reload(bool clearIndex) {
    FunData::Reload(clearIndex);
    for (const auto& child : mChildren) child->Reload(clearIndex);
}

void DataGroup::Reset() {
    for (const auto& child : mChildren) child->Reset();
}

bool DataGroup::Stage() {
    bool staged = std::exchange(mChanged, false);
    for (const auto& child : mChildren) staged |= child->Stage();
    return staged;
}

bool DataGroup::Cleanable() {
    return std::ranges::any_of(mChildren, &FunData::Cleanable);
}

}  // namespace Utilities
