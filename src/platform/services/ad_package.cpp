#include "platform/desktop_services.h"
#include "platform/log.h"
#include "platform/services.h"

namespace sb {

void DesktopAdPackage::Initialise() { LogDetail("ads: Initialise (no ad network on desktop)"); }
void DesktopAdPackage::ShowBanner() { LogDetail("ads: ShowBanner (top, smart size)"); }
void DesktopAdPackage::HideBanner() { LogDetail("ads: HideBanner"); }
void DesktopAdPackage::ShowInterstitial() { LogDetail("ads: ShowInterstitial"); }

}  // namespace sb
