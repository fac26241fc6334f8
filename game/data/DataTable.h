#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "engine/core/Task.h"
#include "framework/assets/JsonHelper.h"
#include "framework/assets/ManagerAsset.h"

namespace Pirra {

/// The rows of the text asset `Row::kKey`, loaded at their first use and kept while the
/// application runs. A failed load fails the task, and the next use tries again.
template <class Row>
class DataTable {
public:
    static std::vector<Row>& listData() { return Engine::Service<Cache>().rows; }

    static Task<const std::vector<Row>*> GetListData() {
        if (listData().empty()) {
            const auto asset =
                co_await Kavo::ManagerAsset::LoadAssetAsync<Engine::TextAsset>(Row::kKey);
            auto rows = asset ? Kavo::JsonHelper::GetJsonList<Row>(asset->text) : std::nullopt;
            if (!rows) {
                throw Engine::ContentError(std::string(Row::kKey) + ": the table cannot be read");
            }
            // Another load may have ended meanwhile, and its rows are already in use.
            if (listData().empty()) listData() = std::move(*rows);
        }
        co_return &listData();
    }

    /// The first row with that id; null when there is none.
    static Task<const Row*> GetDataByID(int id) {
        const std::vector<Row>* rows = co_await GetListData();
        for (const Row& row : *rows) {
            if (row.ID == id) co_return &row;
        }
        co_return nullptr;
    }

    /// The same for callers that cannot go on without the row: the task then fails.
    static Task<const Row*> Require(int id) {
        const Row* row = co_await GetDataByID(id);
        if (!row) {
            throw Engine::ContentError(std::string(Row::kKey) + ": no row " + std::to_string(id));
        }
        co_return row;
    }

private:
    struct Cache {
        std::vector<Row> rows;
    };
};

}  // namespace Pirra
