#pragma once

#include <cstdint>
#include <string>

/// The helper class of the host system. While that cannot be found, each call looks for it again
/// and gives false or the empty text; the boot clock is then the engine's own.
namespace Utilities::Common::NativeBridge {

void config();
bool isAppInstalled(const std::string& package);
std::string getMarketLink(const std::string& package);
bool isOnline();
std::int64_t getMillisSinceBoot();
int getVersionCode();
void showToast(const std::string& message);

}  // namespace Utilities::Common::NativeBridge
