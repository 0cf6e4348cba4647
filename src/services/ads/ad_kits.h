// What the game asks of the ad network's kit and of the offer wall's. Whoever ports the game installs both; they report
// on the main thread, and never from inside the call that they answer.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/callback.h"
#include "core/run_state.h"
#include "core/signal.h"

enum class AdFormat { Interstitial, Rewarded };

struct AdEvents {
  Callback<> loaded;
  Callback<const std::string&> failedToLoad;
  /// Every showing ends in one of these two.
  Callback<> closed;
  Callback<> failedToShow;
  /// Once, when a rewarded ad has been watched in full.
  Callback<> rewardEarned;
};

/// One ad, good for one showing. Destroying it abandons a load, but a showing goes on and still reports.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load() = 0;
  /// False again once it has been shown.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdKit {
 public:
  virtual ~AdKit() = default;

  virtual void Start(Callback<> onReady) = 0;
  virtual std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId, AdEvents events) = 0;
};

struct OfferwallPrivacy {
  bool subjectToGdpr = false;
  std::string userConsent;
  bool belowConsentAge = false;
  std::string usPrivacy;

  bool operator==(const OfferwallPrivacy&) const = default;
};

class OfferwallKit {
 public:
  using Flags = std::map<std::string, std::string>;

  virtual ~OfferwallKit() = default;

  virtual void Connect(const std::string& sdkKey, const Flags& flags) = 0;
  virtual bool IsConnected() const = 0;
  virtual void SetPrivacy(const OfferwallPrivacy& privacy) = 0;
  virtual std::string Version() const = 0;

  Signal<> onConnectSuccess;
  Signal<> onConnectFailure;
};

/// Without a kit no ad ever loads, and nothing connects.
struct AdKits {
  static AdKits& I() { return RunState<AdKits>(); }

  std::shared_ptr<AdKit> ads;
  std::shared_ptr<OfferwallKit> offerwall;
};
