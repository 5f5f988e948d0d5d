#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/shop/offers/OfferPopup.h"

namespace qv {

class AdTicketOfferItem;
class Image;
class NodeSpec;
class Slider;
class TrailOfferIconItem;
class TrailStep;
struct TrailOfferConfigData;

/// A ladder of rewards, which are claimed strictly in order. Link i joins step i to the next.
class TrailPopup : public OfferPopup {
 public:
  void OnSetUp(const UIParamRef& param) override;
  /// The save's counter: the position of the next step to claim.
  virtual int& StoredProgress() const = 0;
  bool IsLastStep(int step) const { return step + 1 >= stepCount_; }
  /// After a claim: opens the next step, or ends the offer. The caller writes the save.
  void UpdateProgress();

  std::vector<Ref<TrailStep>> lsSteps;
  std::vector<Ref<Node>> lsGoLinks;

 protected:
  virtual const std::vector<TrailOfferConfigData>& Steps(TrailOfferType type) const = 0;
  virtual void ShowLink(int link, bool isPassed) = 0;
  /// Shows the link as passed and the step behind it as open.
  virtual void PassLink(int link);

 private:
  void ShowSteps(const std::vector<TrailOfferConfigData>& steps);
  void EndLadder();

  int stepCount_ = 0;
  Ref<TrailOfferIconItem> trailOfferIconItem;
};

class UIOfferAdTrail : public TrailPopup {
 public:
  void OnShow() override;
  int& StoredProgress() const override;

  std::vector<Ref<Slider>> lsProgressAds;
  std::vector<Ref<Node>> lsGoArrows;
  Ref<AdTicketOfferItem> shopAdTicketItem;

 private:
  const std::vector<TrailOfferConfigData>& Steps(TrailOfferType type) const override;
  void ShowLink(int link, bool isPassed) override;
  void PassLink(int link) override { StartRoutine(FillLink(link)); }
  Routine FillLink(int link);
};

/// The hybrid ladder and the purchase ladder.
class UIOfferIAPTrail : public TrailPopup {
 public:
  int& StoredProgress() const override;

  std::vector<Ref<Image>> lsImgProgresses;
  Color colorActive = kWhite;
  Color colorDeactive = kWhite;

 private:
  const std::vector<TrailOfferConfigData>& Steps(TrailOfferType type) const override;
  void ShowLink(int link, bool isPassed) override;
};

NodeSpec AdTrailView(UIOfferAdTrail& ui);
NodeSpec IAPTrailView(UIOfferIAPTrail& ui);

}  // namespace qv
