#pragma once

#include "engine/scene/Routine.h"

namespace qv {

class Node;

/// Puts the ad, analytics, cloud and store components under the application root, while it is being built.
void AddServiceComponents(Node& root);
/// Just before the save is loaded. A weak device gets no ads.
void StartServices(bool isLowDevice);
/// Restarts the cloud every `timer` seconds until the remote values arrive; after three waits the built-in ones stand.
Routine ReloadCloud(float timer);
/// Logs the player's segment and the device's id.
void LogIdentity();

}  // namespace qv
