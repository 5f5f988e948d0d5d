#pragma once

namespace qv {

class Node;
namespace Core {
class AdsManager;
}

/// Adds the layer on which the local ad network and the test store are drawn, above all of the game's own screens.
void AddStandIns(Node& root, Core::AdsManager& ads);
/// The screens that ads and payments open in either scene.
void RegisterPaymentScreens();

}  // namespace qv
