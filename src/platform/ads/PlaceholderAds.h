#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace qv {

class Network;

/// The local ad network. It has no picture of its own: the game draws what it asks for, and calls `Close`. As a real
/// network's, its ads need the internet: offline, none loads, and one loaded before cannot be shown.
class PlaceholderAds final : public AdNetwork, public Object {
 public:
  enum class Mode {
    /// The ad stays until the player closes it.
    Ask,
    /// These two end it unseen, at its end or early.
    Watch,
    Close,
    /// There are no ads to load.
    None,
  };

  Callback<AdFormat> onAdWanted;
  Callback<bool> onBannerWanted;
  /// A text that stands for one of the service's own forms.
  Callback<std::string> onNoticeWanted;

  explicit PlaceholderAds(const Network& network) : network_(network) {}

  void SetMode(Mode mode);
  /// The full-screen ad that is up.
  std::optional<AdFormat> Showing() const { return showing_; }
  /// Only a rewarded ad that was watched to its end pays.
  void Close(bool wasWatched);

  void Initialize(std::string_view sdkKey, Action onInitialized) override;
  void Subscribe(AdFormat format, AdEvents events) override;
  void Load(AdFormat format, std::string_view unitId) override;
  bool IsLoaded(AdFormat format) const override;
  void Show(AdFormat format) override;
  void SetBannerShown(bool isShown) override;
  void ShowDebugger() override;
  void UpdateConsentInfo(bool isUnderAgeOfConsent, ConsentDone done) override;
  void ShowConsentFormIfRequired(ConsentDone done) override;
  void ShowPrivacyOptionsForm(ConsentDone done) override;
  bool CanRequestAds() const override { return true; }

 private:
  enum class Stock { Empty, Loaded, Failed };
  struct Slot {
    AdEvents events;
    Stock stock = Stock::Empty;
  };

  void FinishLoad(AdFormat format);
  void Display(AdFormat format);
  void Later(std::function<void()> call);

  bool HasFill() const;

  const Network& network_;
  Mode mode_ = Mode::Ask;
  std::map<AdFormat, Slot> slots_;
  std::optional<AdFormat> showing_;
};

}  // namespace qv
