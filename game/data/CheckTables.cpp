/*
 * Reads the item, level, mission and routine tables and checks the references between them,
 * stopping at the first problem with an error that names its place. `Table` does the loading, so
 * the checks after it can count on decoded, non-empty rows. Its `Read().Fail` blames the whole
 * file, while `Fail` with a row blames that row.
 */
#include "game/data/CheckTables.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Catalog.h"
#include "game/data/DataItem.h"
#include "game/data/DataLevel.h"
#include "game/data/DataMission.h"
#include "game/data/GameData.h"
#include "game/humans/DataBuild.h"

using namespace Engine;
using namespace Pirra;

namespace Velt {
namespace {

template <class Row>
struct Table {
    // Without a path the catalog finds the file by the row type's key; the routine tables pass
    // their own path. An empty table fails here, so constructing a `Table` is already a check.
    explicit Table(const std::string& path = Service<Catalog>().PathOf(Row::kKey))
        : file(Service<Assets>().ReadJson(path)), rows(ReadValue<std::vector<Row>>(Read())) {
        if (rows.empty()) Read().Fail("there are no rows");
    }

    Source Read() const { return file.Read(false); }
    bool Has(int id) const { return std::ranges::count(rows, id, &Row::ID) > 0; }
    // The index is worked out from the row's address, so `row` must be an element of `rows` and
    // not a copy.
    [[noreturn]] void Fail(const Row& row, std::string_view problem) const {
        Read().At(static_cast<size_t>(&row - rows.data())).Fail(problem);
    }

    // Must stay above `rows`: members are initialised in the order of declaration, and `rows` is
    // read out of `file`.
    Document file;
    std::vector<Row> rows;
};

void CheckLevels() {
    const Table<DataLevel> levels;
    const Table<DataMission> missions;
    // Each id from 1 to `kLevelCount` needs a row. Rows with other ids are allowed, but the loop
    // below checks their missions too.
    for (int id = 1; id <= GameData::kLevelCount; ++id) {
        if (!levels.Has(id)) levels.Read().Fail(fmt::format("there is no level {}", id));
    }
    for (const DataLevel& level : levels.rows) {
        if (level.ListMission.empty()) levels.Fail(level, "ListMission: there are no missions");
        for (const int id : level.ListMission) {
            if (missions.Has(id)) continue;
            levels.Fail(level, fmt::format("ListMission: {} has no mission {}",
                                           missions.Read().Place(), id));
        }
        // Surplus values pass; two missions with a single value do not.
        if (level.ListValue.size() < level.ListMission.size()) {
            levels.Fail(level, "ListValue: expected a value for each mission");
        }
    }
}

void CheckRoutines() {
    const Table<ActionDifinite> steps(ActionDifinite::kPath);
    const Table<NPCActionDefinite> routines(NPCActionDefinite::kPath);
    if (routines.rows.size() < GameData::kLevelCount) {
        routines.Read().Fail("expected a row for each level");
    }
    for (const NPCActionDefinite& routine : routines.rows) {
        for (const int number : routine.idAction) {
            // These numbers are row positions counted from 1, not ids: with 12 steps, 1 and 12 are
            // valid, while 0 and 13 fail.
            if (number >= 1 && number <= std::ssize(steps.rows)) continue;
            routines.Fail(routine,
                          fmt::format("idAction: {} has no row {}", ActionDifinite::kPath, number));
        }
    }
}

}  // namespace

void CheckTables() {
    // Its construction is the whole check for items: the table can be read and has rows.
    const Table<DataItem> items;
    CheckLevels();
    CheckRoutines();
}

}  // namespace Velt
