#pragma once

#include <string>
#include <vector>

#include "game/theme/Marks.h"

// The pieces that the three result screens are made of.

namespace qv {

class Label;
class ResultScreen;
class RewardedResultScreen;

/// A page whose top belongs to the dancers, under `headline`. They get the height that `content` leaves.
NodeSpec ResultPage(ResultScreen& ui, NodeSpecs headline, NodeSpecs content);
/// The big word at the top of the page.
NodeSpec Headline(std::string text, Hue hue);
/// The song's cover, name and artist, followed by what it earned.
NodeSpec SongStrip(ResultScreen& ui, NodeSpecs prizes);
/// One of those; it pops in after `delay`.
NodeSpec Prize(Artwork picture, Ref<Label>& amount, float delay);
/// Lands on the page like a stamp.
NodeSpec RankMedal(Artwork medal, float side);

// The four counts with their names. `labels` gets them in the order of a result record, Miss first.
NodeSpec CountTiles(std::vector<Ref<Label>>& labels);
NodeSpec CountTable(std::vector<Ref<Label>>& labels);

NodeSpec DoubleCoinsButton(RewardedResultScreen& ui);
NodeSpec TicketOffer(RewardedResultScreen& ui);

}  // namespace qv
