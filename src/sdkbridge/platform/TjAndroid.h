#pragma once
// The Tj service on Android: each request is a static call of the SDK's
// Java bridge class.

#include "sdkbridge/platform/TjBase.h"

namespace Zg {

class TjAndroid : public TjBase {
  public:
    void FinishLevel(const std::string& level, const std::string& score) override;
    void StartLevel(const std::string& level) override;
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void TJCustomEvent(const std::string& eventId, const android::JavaMap& attributes) override;
    void FailLevel(const std::string& level, const std::string& score) override;
    void onPageEnd(const std::string& sid) override;
    void onPageStart(const std::string& sid) override;
    void SetTjParameter(const std::string& json) override;
    void SetTjArtifact(const std::string& json) override;
    void TJEventValue(const std::string& eventId, const android::JavaMap& attributes,
                      int duration) override;
};

}  // namespace Zg
