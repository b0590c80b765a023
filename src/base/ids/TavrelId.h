#pragma once
// A string that names one entity of type T. Typing the id by its entity keeps an
// item id from being passed where a room id is wanted, while it still behaves as
// its text for lookups, maps and the save.
//
// There is no "none" id: where a caller needs "no id at all" it holds a
// std::optional<Id> (or a pointer); `IsNullOrEmpty` accepts both.

#include <concepts>
#include <cstddef>
#include <functional>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tavrel::Base {

namespace detail {

// The user's locale when the environment names a usable one, else the classic one.
inline const std::locale& CollationLocale() {
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

inline int CollateCompare(const std::string& a, const std::string& b) {
    const auto& collate = std::use_facet<std::collate<char>>(CollationLocale());
    return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

}  // namespace detail

template <typename T>
class TavrelId {
  public:
    // The empty id "" (an id, not the absence of one).
    TavrelId() = default;
    // Kept as given; explicit so that a plain string never passes for an id.
    explicit TavrelId(std::string id) : id_(std::move(id)) {}

    const std::string& Id() const { return id_; }
    const std::string& ToString() const { return id_; }
    operator const std::string&() const { return id_; }  // ids read as their text

    bool IsEmpty() const { return id_.empty(); }
    static bool IsNullOrEmpty(const TavrelId* id) { return id == nullptr || id->IsEmpty(); }
    template <std::derived_from<TavrelId> D>
    static bool IsNullOrEmpty(const std::optional<D>& id) {
        return !id.has_value() || id->IsEmpty();
    }

    // Ordinal, case-sensitive; any two ids of the same entity type compare, whatever
    // their subclasses. Ids of different entity types do not compare at all.
    friend bool operator==(const TavrelId& a, const TavrelId& b) { return a.id_ == b.id_; }

    // The user's locale's text ordering: two ids that compare as 0 need not be equal.
    // Returns a negative number, 0 or a positive number.
    int CompareTo(const TavrelId& other) const { return detail::CollateCompare(id_, other.id_); }

    template <typename D>
    requires std::derived_from<D, TavrelId> && std::default_initializable<D>
    static D Empty() { return D(); }

    template <typename D>
    requires std::derived_from<D, TavrelId> && std::default_initializable<D>
    static D Create(std::string id) {
        D made = Empty<D>();
        static_cast<TavrelId&>(made).id_ = std::move(id);
        return made;
    }

  private:
    std::string id_;
};

// Hashes as the text itself, so an id lands in the same bucket as its string.
template <typename T>
struct TavrelIdHash {
    std::size_t operator()(const TavrelId<T>& id) const noexcept {
        return std::hash<std::string>{}(id.Id());
    }
};

}  // namespace Tavrel::Base

template <typename T>
struct std::hash<Tavrel::Base::TavrelId<T>> : Tavrel::Base::TavrelIdHash<T> {};
