#pragma once

namespace Kavo {

/// Holds the place of a connection to a server, of which there is none.
class ManagerConnection {};

}  // namespace Kavo
