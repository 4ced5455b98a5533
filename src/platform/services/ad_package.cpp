#include "platform/log.h"
#include "platform/services.h"

namespace sb {

void DesktopAdPackage::Initialise() { LogLine("ads: Initialise (no ad network on desktop)"); }
void DesktopAdPackage::ShowBanner() { LogLine("ads: ShowBanner (top, smart size)"); }
void DesktopAdPackage::HideBanner() { LogLine("ads: HideBanner"); }
void DesktopAdPackage::ShowInterstitial() { LogLine("ads: ShowInterstitial"); }

}  // namespace sb
