#pragma once

#include "framework/assets/JsonHelper.h"

/// Saved lists are bare JSON arrays, just as the framework's tables are.
namespace Utilities::JsonHelper {

using Kavo::JsonHelper::ArrayToJson;
using Kavo::JsonHelper::GetJsonArray;
using Kavo::JsonHelper::GetJsonList;
using Kavo::JsonHelper::ListToJson;

}  // namespace Utilities::JsonHelper
