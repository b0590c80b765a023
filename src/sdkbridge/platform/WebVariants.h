#pragma once
// The services as a web or desktop build answers them: the platform bases'
// defaults, nothing more.

#include "sdkbridge/platform/ADBase.h"
#include "sdkbridge/platform/CoreBase.h"
#include "sdkbridge/platform/PayBase.h"
#include "sdkbridge/platform/SocialBase.h"
#include "sdkbridge/platform/TjBase.h"

namespace Zg {

class ADWeb : public ADBase {};
class CoreWeb : public CoreBase {};
class TjWeb : public TjBase {};
class PayWeb : public PayBase {};
class SocialWeb : public SocialBase {};
class SocialPc : public SocialBase {};

// The other platforms' bridges, which this build never reaches.
class IosBridge {};
class MiniGameBridge {};

}  // namespace Zg
