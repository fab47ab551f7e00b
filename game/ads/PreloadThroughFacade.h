#pragma once
#include <exception>
#include <memory>
#include <string>

#include "kit/common/OskavelManager.h"
#include "platform/core/Log.h"

namespace game {

// Calls one preload of the kit's advertisement facade. A kit that could not start has
// no facade: then nothing is preloaded, and `who` says so in the log.
template <void (Oskavel::Ads::Api::IAdvertisement::*Preload)()>
void PreloadThroughFacade(const char* who) {
  std::shared_ptr<Oskavel::Ads::Api::IAdvertisement> ads;
  try {
    ads = Oskavel::OskavelManager::Advertisement();
  } catch (const std::exception& e) {
    platform::Log::Write(std::string(who) + ": no advertisement facade: " + e.what());
    return;
  }
  if (ads) ((*ads).*Preload)();
}

}  // namespace game
