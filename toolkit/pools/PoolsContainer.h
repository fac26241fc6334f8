#pragma once

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "toolkit/pools/CustomPool.h"

namespace Utilities::Common {

/// A pool for each template. It remembers where each copy came from, so that one can be given
/// back without naming its template.
template <class T>
class PoolsContainer {
public:
    using Pool = CustomPool<T>;

    explicit PoolsContainer(SceneObject* parentOfCopies) : container(parentOfCopies) {}
    PoolsContainer(std::string containerName, int initialNumber, SceneObject* parent)
        : container(SceneObject::Create(std::move(containerName), parent)),
          mInitialNumber(initialNumber) {
        container->SetRotation({});
    }

    /// Makes the template's pool when there is none.
    Pool& Get(T& original) {
        if (Pool* pool = PoolOf(IdOf(original))) return *pool;
        Add(std::make_shared<Pool>(original, mInitialNumber, container.Get()));
        return *poolDict.back().second;
    }
    Pool& Add(T& original) {
        if (PoolOf(IdOf(original))) {
            Engine::Log::Info("A pool for {} already exists", original.Object().Name());
        }
        return Get(original);
    }
    /// When its template has a pool, that one takes in its objects instead.
    void Add(std::shared_ptr<Pool> pool) {
        if (!pool) throw std::invalid_argument("there is no pool to add");
        const int id = IdOf(pool->Template());
        if (Pool* existing = PoolOf(id)) return existing->Merge(*pool);
        poolDict.emplace_back(id, std::move(pool));
    }
    void CreatePool(T& original, const std::vector<Ref<T>>& placed) {
        Get(original).AddOutsiders(placed);
    }

    /// The position is in the world.
    T& Spawn(T& original, const Vec3& position = {}) {
        T& item = Get(original).Spawn(position, true);
        idOfAllClones.emplace(IdOf(item), IdOf(original));
        return item;
    }
    T& Spawn(T& original, const SceneObject& point) { return Spawn(original, point.Position()); }

    std::vector<Ref<T>> GetActiveList() const {
        std::vector<Ref<T>> all;
        for (const auto& entry : poolDict) {
            for (const Ref<T>& item : entry.second->ActiveList()) {
                if (item) all.push_back(item);
            }
        }
        return all;
    }
    /// Null when no pool has it.
    T* FindComponent(const SceneObject& object) const {
        for (const auto& entry : poolDict) {
            if (T* found = entry.second->FindComponent(object)) return found;
        }
        return nullptr;
    }

    void Release(T& item) {
        const auto known = idOfAllClones.find(IdOf(item));
        Release(known == idOfAllClones.end() ? kNoId : known->second, item);
    }
    void Release(T& original, T& item) { Release(IdOf(original), item); }
    /// Every pool is asked when that template has none.
    void Release(int templateId, T& item) {
        if (Pool* pool = PoolOf(templateId)) return pool->Release(item);
        ForEachPool([&](Pool& pool) { pool.Release(item); });
    }
    void Release(const SceneObject& object) {
        ForEachPool([&](Pool& pool) { pool.Release(object); });
    }
    void ReleaseAll() {
        ForEachPool([](Pool& pool) { pool.ReleaseAll(); });
    }

    /// By the template's object id, the oldest first.
    std::vector<std::pair<int, std::shared_ptr<Pool>>> poolDict;
    Ref<SceneObject> container;

private:
    static constexpr int kNoId = -1;

    static int IdOf(const T& item) { return ComponentExtension::ObjectId(item); }
    Pool* PoolOf(int templateId) const {
        for (const auto& [id, pool] : poolDict) {
            if (id == templateId) return pool.get();
        }
        return nullptr;
    }
    template <class Visit>
    void ForEachPool(Visit visit) {
        // By index: an object that is being hidden may spawn from a template that is new here.
        for (size_t i = 0; i < poolDict.size(); ++i) visit(*poolDict[i].second);
    }

    int mInitialNumber = 0;
    std::map<int, int> idOfAllClones;
};

}  // namespace Utilities::Common
