#pragma once

namespace qv {
class Random;
}

namespace qv::drive {

class Session;

/// One random change in the outside world: the network, the store, the ads, the focus, the window or the clock.
void ChangeWeather(Session& session, Random& random);

}  // namespace qv::drive
