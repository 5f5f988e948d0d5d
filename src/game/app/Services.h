#pragma once

#include "engine/scene/Routine.h"

namespace qv {

class Node;

// How start-up reaches the ad, analytics, cloud and store services.

/// Puts their components under the application root, while it is being built.
void AddServiceComponents(Node& root);
/// Just before the save is loaded. A weak device gets no ads.
void StartServices(bool isLowDevice);
void LogGameStart();
/// Whether the remote values have arrived, or have been given up on.
bool IsCloudReady();
/// Restarts the cloud every `timer` seconds until the remote values arrive; after three waits the built-in ones stand.
Routine ReloadCloud(float timer);
void SetTestDevice(bool isTester);
/// Logs the player's segment and the device's id.
void LogIdentity();

}  // namespace qv
