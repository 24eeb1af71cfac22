// The ads' way to the request layer: `AdsNet::Get()` is what the ads call (the calls of IAdsNet, declared
// with the request layer in framework/net/ad_requests.h); by default it is the framework's request
// layer, and tests (or a tool) put a recorder in its place with `AdsNet::Install`.
//
//   AdsNet::Get().SendEventShowing(3, EAdUnitType::_BANNER, 2, ruleId, "");
//   AdsNet::Install(&recorder);  ...  AdsNet::Install(nullptr);   // back to the request layer
//
// Every call is answered on the main thread, on a later frame; a request that fails gives its callback
// an empty text (texture: null). Main thread only.
#pragma once
#include "framework/net/ad_requests.h"

namespace Zelk::SDK::Ads {

using DL_OnAdsReceive = Net::DL_OnReceive;
using Net::DL_OnLoadTexture;
using Net::IAdsNet;

struct AdsNet {
  // The installed sender, or the request layer.
  static IAdsNet& Get();
  // `net` replaces the request layer until Install(nullptr); it must outlive its use.
  static void Install(IAdsNet* net);
};

}  // namespace Zelk::SDK::Ads
