#pragma once
// Base of every interface screen. A screen is shown by the UiManager, which
// knows screen classes by their exact type and names them in its logs by the
// name each class declares in its public section:
//
//   class IngamePanel : public Tavrel::Base::BasePanel {
//   public:
//       TAVREL_PANEL_TYPE(IngamePanel, "IngamePanel");
//       ...
//
// The name is the class's name qualified by its namespace, written the C++
// way ("Tavrel::Base::ConfirmOverlay"); the game's own screens live in the
// global namespace, so theirs is the bare class name.

#include <concepts>
#include <string_view>

#include "engine/core/Component.h"

namespace Tavrel::Base {

class BasePanel : public engine::Component {
  public:
    // Overrides refresh their content and call the base first.
    virtual void Show();
    virtual void Hide();

    // The declared name of the screen's class.
    virtual std::string_view PanelTypeName() const = 0;
};

// A screen class that declares its own name (not one inherited from a base).
template <class T>
concept PanelType = std::derived_from<T, BasePanel> && std::same_as<typename T::PanelSelf, T>;

}  // namespace Tavrel::Base

#define TAVREL_PANEL_TYPE(Self, FullName)             \
    std::string_view PanelTypeName() const override { \
        return FullName;                              \
    }                                                 \
    using PanelSelf = Self;                           \
    static constexpr std::string_view kPanelTypeName = FullName
