#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace qv {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

struct AdInfo {
  /// In dollars.
  double revenue = 0;
  std::string networkName;
  std::string placement;
};

/// What happens to the ads of one format.
struct AdEvents {
  Action onLoaded;
  Callback<std::string> onLoadFailed;
  Action onDisplayed;
  Action onDisplayFailed;
  Action onClicked;
  /// Comes before `onHidden`.
  Action onRewarded;
  Action onHidden;
  Callback<const AdInfo&> onRevenue;
};

/// The ad mediation service and its consent forms. Every event comes on the main thread, in a later frame.
class AdNetwork {
 public:
  /// With an error's message, or an empty text.
  using ConsentDone = Callback<std::string>;

  virtual ~AdNetwork() = default;

  virtual void Initialize(std::string_view sdkKey, Action onInitialized) = 0;
  virtual void Subscribe(AdFormat format, AdEvents events) = 0;

  virtual void Load(AdFormat format, std::string_view unitId) = 0;
  virtual bool IsLoaded(AdFormat format) const = 0;
  /// Uses up the loaded full-screen ad.
  virtual void Show(AdFormat format) = 0;
  /// A loaded banner lies at the bottom centre of the screen.
  virtual void SetBannerShown(bool isShown) = 0;
  virtual void ShowDebugger() = 0;

  virtual void UpdateConsentInfo(bool isUnderAgeOfConsent, ConsentDone done) = 0;
  virtual void ShowConsentFormIfRequired(ConsentDone done) = 0;
  virtual void ShowPrivacyOptionsForm(ConsentDone done) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace qv
