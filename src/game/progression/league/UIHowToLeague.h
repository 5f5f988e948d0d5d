/*
 * Declares the league rules popup and the function that builds its view.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;

/// The league's rules.
class UIHowToLeague : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
};

NodeSpec HowToLeagueView(UIHowToLeague& ui);

}  // namespace qv
