#pragma once
// The AD service on Android: each request is a static call of the SDK's
// Java bridge class.

#include "sdkbridge/platform/ADBase.h"

namespace Zg {

class ADAndroid : public ADBase {
  public:
    void CloseAd(const std::string& adName) override;
    bool IsAdReady(const std::string& adName) override;
    void OpenAd(const std::string& adName) override;
    void CloseAutoPos(const std::string& pos) override;
    void CloseMSGAD(const std::string& posName) override;
    std::string GetAdPositionParam(const std::string& adName, const std::string& param) override;
    int GetBannerHeight(const std::string& pos) override;
    bool GetHideAdFlag() override;
    std::string GetNativeData(const std::string& posName) override;
    int GetVideoLimitOpenNum() override;
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
    bool IsAdTypeExist(const std::string& adName) override;
    void OpenAutoPos(const std::string& pos) override;
    void SetHideAdFlag(bool isHide) override;
    void ShowMsgAD(const std::string& posName, const std::string& rectInfo) override;
};

}  // namespace Zg
