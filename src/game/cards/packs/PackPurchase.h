#pragma once

#include "engine/core/Callback.h"

// What the shop's cell and the confirmation share. A payment is written by the opening's own save, together with the
// cards, so that no kill can come between the two.

namespace qv {

class Label;
class Node;
struct PackGachaData;
struct UIPackConfirmationParam;

/// Pays in gems and opens the pack. With too few it says so, and calls `onShortage` when that is confirmed.
void BuyPack(const UIPackConfirmationParam& order, Action onShortage);
/// Opens one that the player holds; does nothing without one.
void OpenOwnedPack(const UIPackConfirmationParam& order);
void ScrollShopToGems();

/// Shows the control that opens a pack, with its count, while the player holds any.
void ShowOwnedPacks(const PackGachaData& pack, Node& goOpen, Label& txtNumber);

}  // namespace qv
