#pragma once

namespace qv {

/// Wakes the components that start by themselves and last for the whole run: the first analytics service, attribution,
/// the cloud start-up, the ad components and the purchase hub. None of them needs the save yet.
void WakeOutsideServices();

}  // namespace qv
