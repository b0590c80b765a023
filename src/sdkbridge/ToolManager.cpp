#include "sdkbridge/ToolManager.h"

#include <utility>

#include "sdkbridge/platform/ToolAndroid.h"

namespace Zg {

void ToolManager::init() {
    InitInterface<ToolAndroid>();
}

void ToolManager::ApplicationExit() {
    if (mInterface)
        mInterface->ApplicationExit();
}

void ToolManager::SetKeyEnable() {
    if (mInterface)
        mInterface->SetKeyEnable();
}

void ToolManager::ShockPhone() {
    if (mInterface)
        mInterface->ShockPhone();
}

void ToolManager::ShockPhoneTime(std::int64_t millseconds) {
    if (mInterface)
        mInterface->ShockPhoneTime(millseconds);
}

void ToolManager::ShowToast(const std::string& str) {
    if (mInterface)
        mInterface->ShowToast(str);
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams,
                              std::function<void(const std::string&)> onSuccess,
                              std::function<void(const std::string&)> onError) {
    engine::Routine routine = Request(url, requestParams, std::move(onSuccess), std::move(onError));
    if (routine.IsValid())
        StartRoutine(std::move(routine));
}

engine::Routine ToolManager::Request(const std::string& url, const std::string& requestParams,
                                     std::function<void(const std::string&)> onSuccess,
                                     std::function<void(const std::string&)> onError) {
    if (!mInterface)
        return {};
    return mInterface->Request(url, requestParams, std::move(onSuccess), std::move(onError));
}

std::string ToolManager::Md5(const std::string& str) {
    return mInterface ? mInterface->Md5(str) : std::string();
}

std::string ToolManager::HexUnicodeToStr(const std::string& strDecode) {
    return mInterface ? mInterface->HexUnicodeToStr(strDecode) : std::string();
}

std::string ToolManager::GenSign(const std::string& appKey, const android::JavaMap& dic) {
    return mInterface ? mInterface->GenSign(appKey, dic) : std::string();
}

std::string ToolManager::DictionaryToJson(const android::JavaMap& dict) {
    return mInterface ? mInterface->DictionaryToJson(dict) : std::string();
}

std::string ToolManager::Base64Encode(const std::string& plainText) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    const auto byte = [&plainText](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(plainText[at]));
    };
    for (; i + 2 < plainText.size(); i += 3) {
        const unsigned n = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += kDigits[(n >> 6) & 63];
        out += kDigits[n & 63];
    }
    const std::size_t left = plainText.size() - i;
    if (left == 1) {
        const unsigned n = byte(i) << 16;
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += "==";
    } else if (left == 2) {
        const unsigned n = (byte(i) << 16) | (byte(i + 1) << 8);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += kDigits[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

}  // namespace Zg
