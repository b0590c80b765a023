#pragma once
// The app's packaged resources: shared assets registered by path when the
// content is built, and read back by path and type.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// One asynchronous load: done in the frame after it was asked for.
class ResourceRequest {
  public:
    ResourceRequest(std::shared_ptr<void> asset, std::type_index type, std::int64_t askedInFrame)
        : asset_(std::move(asset)), type_(type), askedInFrame_(askedInFrame) {}
    bool isDone() const;
    // The asset as an M, null when missing, not an M or not done yet.
    template <class M>
    std::shared_ptr<M> As() const {
        if (!isDone() || !asset_ || type_ != std::type_index(typeid(M)))
            return nullptr;
        return std::static_pointer_cast<M>(asset_);
    }

  private:
    std::shared_ptr<void> asset_;
    std::type_index type_;
    std::int64_t askedInFrame_;
};

class Resources {
  public:
    Resources() = delete;

    template <class M>
    static void Add(const std::string& path, std::shared_ptr<M> asset) {
        Table()[path] = Entry{std::move(asset), std::type_index(typeid(M))};
    }
    // Null when nothing is registered at `path` or it is not an M.
    template <class M>
    static std::shared_ptr<M> Load(std::string_view path) {
        const auto found = Table().find(std::string(path));
        if (found == Table().end() || found->second.type != std::type_index(typeid(M)))
            return nullptr;
        return std::static_pointer_cast<M>(found->second.asset);
    }
    static bool Has(std::string_view path) { return Table().contains(std::string(path)); }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    static void Clear() { Table().clear(); }

  private:
    struct Entry {
        std::shared_ptr<void> asset;
        std::type_index type = std::type_index(typeid(void));
    };
    static std::map<std::string, Entry>& Table();
};

}  // namespace engine
