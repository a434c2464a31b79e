#pragma once

#include <array>
#include <string_view>

namespace game {

// The classes the game names in text: panels, which the panel manager shows
// by class name, and the scripts that are called by class name so that their
// callers need not depend on them (views and facades of other folders, or not
// in this build). Only the lists below make these names, so a misspelt one
// does not compile, and class_names_test checks that each names a registered
// class or one still to be built.

// A class name that only the list `List` can make.
template <class List>
class ListedName {
public:
    constexpr std::string_view str() const { return name_; }
    constexpr bool operator==(const ListedName&) const = default;

private:
    friend List;
    consteval explicit ListedName(std::string_view name) : name_(name) {}
    std::string_view name_;
};

// A panel class by its simple name: the panel manager's key; its template is
// "UI/" + name.
using PanelName = ListedName<struct Panels>;
// A component class called by its name (see forward()).
using ClassName = ListedName<struct Called>;

// Every panel the game shows or fetches by name.
struct Panels {
    static constexpr PanelName StartPanel{"StartPanel"};
    static constexpr PanelName LoadPanel{"LoadPanel"};
    static constexpr PanelName MainPanel{"MainPanel"};
    static constexpr PanelName LevelPanel{"LevelPanel"};
    static constexpr PanelName BrawnPanel{"BrawnPanel"};
    static constexpr PanelName GamePanel{"GamePanel"};
    static constexpr PanelName PausePanel{"PausePanel"};
    static constexpr PanelName WinPanel{"WinPanel"};
    static constexpr PanelName LostPanel{"LostPanel"};
    static constexpr PanelName SettingPanel{"SettingPanel"};
    static constexpr PanelName ExitPanel{"ExitPanel"};
    static constexpr PanelName LogoutPanel{"LogoutPanel"};
    static constexpr PanelName SignPanel{"SignPanel"};
    static constexpr PanelName FDPanel{"FDPanel"};
    static constexpr PanelName FDYPanel{"FDYPanel"};
    static constexpr PanelName TipsPanel{"TipsPanel"};
    static constexpr PanelName ShopPanel{"ShopPanel"};
    static constexpr PanelName TurnPanel_New{"TurnPanel_New"};
    static constexpr PanelName GetCoinsPanel{"GetCoinsPanel"};
    static constexpr PanelName SummaGiftPanel{"SummaGiftPanel"};
    static constexpr PanelName GirdPanel{"GirdPanel"};

    static constexpr std::array all = {
        StartPanel,    LoadPanel,      MainPanel, LevelPanel,   BrawnPanel, GamePanel,
        PausePanel,    WinPanel,       LostPanel, SettingPanel, ExitPanel,  LogoutPanel,
        SignPanel,     FDPanel,        FDYPanel,  TipsPanel,    ShopPanel,  TurnPanel_New,
        GetCoinsPanel, SummaGiftPanel, GirdPanel};
};

// Every class the game calls by name.
struct Called {
    static constexpr ClassName JPrivacyPolicy{"JPrivacyPolicy"};
    static constexpr ClassName JADMask{"JADMask"};
    static constexpr ClassName JOperateFunction{"JOperateFunction"};
    static constexpr ClassName gameConfigs{"gameConfigs"};
    static constexpr ClassName PlusButtonsAPIExample{"PlusButtonsAPIExample"};
    static constexpr ClassName Menu{"Menu"};  // the classic menu

    static constexpr std::array all = {
        JPrivacyPolicy, JADMask, JOperateFunction, gameConfigs, PlusButtonsAPIExample, Menu};
};

}  // namespace game
