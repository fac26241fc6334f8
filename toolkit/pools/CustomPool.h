#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/helpers/ComponentExtension.h"

namespace Utilities::Common {

/// The copies of one template: those handed out, and hidden ones that are ready for use. Copies
/// that are destroyed from outside are forgotten.
template <class T>
class CustomPool {
public:
    using List = std::vector<Ref<T>>;

    /// An empty name is the template's, and without a parent it makes one. A template that is part
    /// of a scene is hidden under the parent.
    CustomPool(T& original, int initialCount, SceneObject* parent, std::string name = "",
               bool autoRelocate = true)
        : CustomPool(original, initialCount, parent, !original.Object().IsTemplate(),
                     std::move(name), autoRelocate) {}
    /// Here it is `builtIn` that has the template hidden under the parent.
    CustomPool(SceneObject& original, int initialCount, SceneObject* parent, bool builtIn,
               std::string name, bool autoRelocate)
        : CustomPool(original.Require<T>(), initialCount, parent, builtIn, std::move(name),
                     autoRelocate) {}

    T& Template() const { return *mTemplate; }
    SceneObject* Parent() const { return mParent.Get(); }
    SceneObject* parent() const { return Parent(); }
    const std::string& Name() const { return mName; }
    const List& ActiveList() const { return mActiveList; }
    const List& InactiveList() const { return mInactiveList; }
    /// These two hold for the copies made from now on.
    void SetParent(SceneObject* parent) { mParent = parent; }
    void SetName(std::string name) { mName = std::move(name); }

    /// Adds that many copies, unless as many are ready.
    void Prepare(int count) {
        ForgetDestroyed();
        if (std::ssize(mInactiveList) >= count) return;
        ComponentExtension::Prepare(mInactiveList, *mTemplate, Parent(), count,
                                    mTemplate->Object().Name());
    }

    /// At the origin of its parent.
    T& Spawn() { return Spawn({}, false); }
    T& Spawn(const SceneObject& point) { return Spawn(point.Position(), true); }
    T& Spawn(const Vec3& position, bool world) {
        bool reused = false;
        return Spawn(position, world, reused);
    }
    T& Spawn(const Vec3& position, bool world, bool& reused) {
        ForgetDestroyed();
        if (limitNumber > 0 && std::ssize(mActiveList) == limitNumber) {
            mInactiveList.push_back(mActiveList.front());
            mActiveList.erase(mActiveList.begin());
        }
        reused = !mInactiveList.empty();
        if (!reused) {
            if (mAutoRelocate) RelocateInactive();
            mInactiveList.emplace_back(Engine::Clone(*mTemplate, Parent()))
                ->Object()
                .SetName(mName);
        }

        T& item = *mInactiveList.back();
        if (world) {
            item.Object().SetPosition(position);
        } else {
            item.Object().SetLocalPosition(position);
        }
        Active(item, true, static_cast<int>(mInactiveList.size()) - 1);
        onSpawn(item);
        if (pushToLastSibling && item.Alive()) item.Object().MoveToLastSibling();
        return item;
    }

    /// Moves an item to the end of the active or the inactive list, and shows or hides it. `index`
    /// is its place in the other list, or -1; a wrong one throws.
    void Active(T& item, bool value, int index = -1) {
        List& from = value ? mInactiveList : mActiveList;
        List& to = value ? mActiveList : mInactiveList;
        if (index == -1) {
            std::erase(from, &item);
            std::erase(to, &item);
        } else {
            if (from.at(index) != &item) throw std::out_of_range("the pool has another item there");
            from.erase(from.begin() + index);
        }
        to.emplace_back(item);
        ComponentExtension::SetActive(item, value);
    }

    /// Adopts an object that was placed by hand.
    void AddOutsider(T& item) {
        if (Holds(item)) return;
        (item.Object().IsActive() ? mActiveList : mInactiveList).emplace_back(item);
        ComponentExtension::SetParent(item, Parent());
    }
    /// The last first.
    void AddOutsiders(const List& items) {
        for (size_t i = items.size(); i-- > 0;) AddOutsider(*items[i]);
    }
    /// Lists the other's objects here too, and leaves them where they are.
    void Merge(const CustomPool& other) {
        for (const auto list : {&CustomPool::mActiveList, &CustomPool::mInactiveList}) {
            for (const Ref<T>& item : other.*list) {
                if (item && !Holds(*item)) (this->*list).push_back(item);
            }
        }
    }

    /// What is not handed out is ignored.
    void Release(T& item) {
        if (FindFromActive(item)) Active(item, false);
    }
    void Release(const SceneObject& object) {
        if (T* item = FindIn(mActiveList, object)) Active(*item, false);
    }
    void ReleaseAll() {
        for (const Ref<T>& item : List(mActiveList)) {
            if (item) Release(*item);
        }
    }
    /// Takes back what was hidden from outside, the last first.
    void RelocateInactive() {
        for (const Ref<T>& item : List(mActiveList.rbegin(), mActiveList.rend())) {
            if (item && !item->Object().IsActive()) Release(*item);
        }
    }

    void Destroy(T& item) {
        std::erase(mActiveList, &item);
        std::erase(mInactiveList, &item);
        item.Object().Destroy();
    }
    void DestroyAll() {
        for (List* list : {&mActiveList, &mInactiveList}) {
            while (!list->empty()) {
                const Ref<T> item = list->back();
                list->pop_back();
                if (item) item->Object().Destroy();
            }
        }
    }

    /// Each gives null when there is none.
    T* FindFromActive(T& item) const { return Lists(mActiveList, item) ? &item : nullptr; }
    T* FindFromInactive(T& item) const { return Lists(mInactiveList, item) ? &item : nullptr; }
    T* FindComponent(const SceneObject& object) const {
        T* active = FindIn(mActiveList, object);
        return active ? active : FindIn(mInactiveList, object);
    }
    T* GetFromActive(int index) const {
        return index >= 0 && index < std::ssize(mActiveList) ? mActiveList[index].Get() : nullptr;
    }

    Engine::Callback<void(T&)> onSpawn;
    bool pushToLastSibling = false;
    /// Above 0, the oldest is handed out again once that many are out.
    int limitNumber = 0;

private:
    CustomPool(T& original, int initialCount, SceneObject* parent, bool hideTemplate,
               std::string name, bool autoRelocate)
        : mTemplate(original),
          mName(name.empty() ? original.Object().Name() : std::move(name)),
          mParent(parent ? parent : &SceneObject::Create("Pool_" + mName)),
          mAutoRelocate(autoRelocate) {
        Prepare(initialCount);
        // A stored template is shared by all scenes, and would be destroyed with this one.
        if (!hideTemplate || original.Object().IsTemplate()) return;
        ComponentExtension::SetParent(original, Parent());
        original.Object().MoveToLastSibling();
        original.Object().SetActive(false);
    }

    static bool Lists(const List& list, const T& item) {
        return std::find(list.begin(), list.end(), &item) != list.end();
    }
    static T* FindIn(const List& list, const SceneObject& object) {
        for (const Ref<T>& item : list) {
            if (item && &item->Object() == &object) return item.Get();
        }
        return nullptr;
    }
    bool Holds(const T& item) const {
        return Lists(mActiveList, item) || Lists(mInactiveList, item);
    }
    void ForgetDestroyed() {
        std::erase(mActiveList, nullptr);
        std::erase(mInactiveList, nullptr);
    }

    Ref<T> mTemplate;
    std::string mName;
    Ref<SceneObject> mParent;
    bool mAutoRelocate;
    List mActiveList;
    List mInactiveList;
};

}  // namespace Utilities::Common
