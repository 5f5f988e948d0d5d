#pragma once

#include <memory>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
struct SongBundleData;
struct UILoadingParam;

/// Moves the player between the menu and the match, fetching the song on the way when it comes in a bundle.
class UILoading : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  /// Restarts the time allowed for the download.
  void CountdownDownloadContent();
  void OnCancelClicked();
  void ShowErrorDownloadContent();

  Ref<Label> txtLoading;
  /// Grow beside `txtLoading`.
  Ref<Label> txtLoadingDots;
  Ref<Image> imgLoading;
  Ref<Node> goBtnCancel;
  /// In seconds.
  float countdownTime = 60;

 private:
  void FetchSong(const SongBundleData& bundle);
  Routine CountDown();
  Routine LoadScene();
  void ShowSceneProgress(float amount);

  std::shared_ptr<UILoadingParam> uiLoadingParam;
  bool isDownloadedSong = false;
  bool isAssetBundleSong = false;
  float currentTime = 0;
  RoutineHandle countdown_;
};

NodeSpec LoadingView(UILoading& ui);

/// From the match scene, through the loading screen.
void LeaveForMenu();

}  // namespace qv
