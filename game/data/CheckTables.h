#pragma once

namespace Velt {

/// Reads the catalog and all tables, and throws a `ContentError` that names the first thing in them
/// with which a level could not be played. The game itself reads them only once a level runs.
void CheckTables();

}  // namespace Velt
