#pragma once

namespace Utilities {

/// Marks what an authoring tool should draw as a button.
struct InspectorButtonAttribute {};

}  // namespace Utilities
